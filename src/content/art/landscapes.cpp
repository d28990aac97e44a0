/*
 * Paints small flat views out of two-dimensional shapes and keeps each finished one for reuse. A
 * request is looked up by all its arguments; on a miss it becomes an Art whose paint function
 * draws the view later. That function lays down sky, sun, clouds and hills, then the landmarks
 * listed for the view, then the caller's subjects in front. Later fills cover earlier ones, so the
 * order of calls is the depth order. Landmark painters draw around their own origin and leave
 * position and scale to the table.
 */
#include "content/art/landscapes.h"

#include <tuple>

#include "engine/widgets/painter.h"

namespace wf::art {
namespace {

using namespace shape;

// A view is 2 high, from -1 to 1. A landmark stands on its origin and is about 1 high.

constexpr Color kTimber = rgb(0x7d5233), kWhitewash = rgb(0xfff4dc), kRoofRed = rgb(0xd9483b);
constexpr Color kSand = rgb(0xf3d29a), kFreshSnow = rgb(0xf7f9ff), kLamp = rgb(0xffd579);

/// Lit from the left.
void lit(Painter& p, const Shape& part, Color color) {
  p.fill(part, color);
  // The box is 4 wide around x = 2.06, so its left edge lies at 0.06. Intersecting it with the
  // part darkens only what is right of that, and the shade never spills past the outline.
  p.fill(part & box({2.06f, 0}, {4, 8}), rgb(0x201040, 0.16f));
}

// `base` and `top` are heights and the tip is always over x = 0. Stacked calls with a rising base
// make tiers.
Shape peak(float base, float halfWidth, float top) {
  return polygon({{-halfWidth, base}, {0, top}, {halfWidth, base}});
}

// `x` is the middle of the box. Raising the centre by half the height puts the foot at y = 0,
// where landmarks stand.
Shape upright(float x, Vec2 size) { return box({x, size.y / 2}, size); }

void tree(Painter& p) {
  p.fill(upright(0, {0.12f, 0.45f}), kTimber);
  lit(p, circle({0, 0.72f}, 0.3f) | circle({-0.22f, 0.54f}, 0.22f) | circle({0.22f, 0.54f}, 0.22f),
      rgb(0x3fa13c));
  for (const Vec2& fruit :
       {Vec2(-0.24f, 0.52f), Vec2(-0.06f, 0.8f), Vec2(0.2f, 0.62f), Vec2(0.02f, 0.52f)}) {
    p.fill(circle(fruit, 0.05f), rgb(0xff5a3c));
  }
}

void stall(Painter& p) {
  p.fill(upright(-0.4f, {0.05f, 0.7f}) | upright(0.4f, {0.05f, 0.7f}) | upright(0, {0.9f, 0.28f}),
         kTimber);
  const Shape awning = polygon({{-0.54f, 0.6f}, {-0.4f, 0.92f}, {0.4f, 0.92f}, {0.54f, 0.6f}});
  p.fill(awning, kWhitewash);
  for (const float x : {-0.42f, -0.14f, 0.14f, 0.42f}) {
    // Red stripes 0.14 wide stand 0.28 apart, which leaves white gaps of the same width. The
    // intersection trims them to the slanted ends of the awning.
    p.fill(awning & upright(x, {0.14f, 1}), kRoofRed);
    // The factor 0.65 draws the goods closer together than the stripes: -0.42 becomes -0.273.
    // Their lower edge, 0.26, dips just under the counter's top at 0.28.
    p.fill(circle({x * 0.65f, 0.34f}, 0.08f), x < 0 ? rgb(0x62c23e) : rgb(0xffa726));
  }
}

void windmill(Painter& p) {
  lit(p, polygon({{-0.24f, 0}, {-0.14f, 0.62f}, {0.14f, 0.62f}, {0.24f, 0}}), kWhitewash);
  lit(p, peak(0.6f, 0.2f, 0.82f), kRoofRed);
  p.fill(upright(0, {0.1f, 0.17f}), kTimber);
  // Quarter turns that start at 25 degrees, so that the cross stands tilted.
  for (const float angle : {25.f, 115.f, 205.f, 295.f}) {
    const Shape sail = box({0.28f, 0.04f}, {0.34f, 0.1f}) | line({}, {0.44f, 0}, 0.01f);
    // Turn first, then move: the sail turns about its inner end at the origin, and only then goes
    // up to the hub. In the other order it would swing around the foot of the mill.
    p.outlined(sail.turned(angle).moved({0, 0.64f}), kWhitewash, kTimber, 0.014f);
  }
}

void barn(Painter& p) {
  // The same points give the filled gable and the white trim along it, so the two cannot drift
  // apart.
  const std::vector<Vec2> roof{
      {-0.54f, 0.44f}, {-0.36f, 0.76f}, {0, 0.94f}, {0.36f, 0.76f}, {0.54f, 0.44f}};
  lit(p, upright(0, {0.96f, 0.5f}) | polygon(roof), kRoofRed);
  p.fill(path(roof, 0.07f) | circle({0, 0.66f}, 0.07f), kWhitewash);
  const Shape brace = line({-0.2f, 0.02f}, {0.2f, 0.42f}, 0.035f);
  p.fill(box({0, 0.22f}, Vec2(0.4f)).edge(0.04f) | brace | brace.mirrored(), kWhitewash);
}

void fence(Painter& p) {
  p.fill(box({0, 0.1f}, {1.1f, 0.04f}) | box({0, 0.2f}, {1.1f, 0.04f}), kWhitewash);
  for (const float x : {-0.48f, -0.16f, 0.16f, 0.48f})
    p.fill(upright(x, {0.055f, 0.28f}), kWhitewash);
}

void pond(Painter& p) {
  p.outlined(ellipse({}, {0.9f, 0.17f}), Paint::vertical(0.2f, rgb(0x8fdcf7), -0.2f, rgb(0x2f9be0)),
             rgb(0xffffff, 0.5f), 0.02f);
  p.fill(
      line({-0.45f, 0.03f}, {-0.15f, 0.03f}, 0.02f) | line({0.1f, -0.05f}, {0.5f, -0.05f}, 0.02f),
      rgb(0xffffff, 0.7f));
}

void palm(Painter& p) {
  p.fill(curve({}, {-0.04f, 0.45f}, {0.12f, 0.82f}, 0.075f), kTimber);
  // A larger, lower circle is cut from a smaller one, which leaves a drooping crescent. Above the
  // centre it reaches from 0.04 to 0.14.
  const Shape frond = circle({0.2f, -0.12f}, 0.26f) - circle({0.2f, -0.3f}, 0.34f);
  for (const float angle : {-28.f, 8.f, 46.f}) {
    // Each angle gives a frond and its mirror image, so three angles make six fronds. The
    // mirroring comes before the move to the top of the trunk because it works about x = 0.
    const Shape pair = frond.turned(angle) | frond.turned(angle).mirrored();
    p.fill(pair.moved({0.12f, 0.82f}), angle == 8 ? rgb(0x54b948) : rgb(0x2f9447));
  }
}

void dome(Painter& p) {
  // The dome is a full circle centred at the height of the walls. The walls must come second to
  // hide its lower half.
  lit(p, circle({0, 0.55f}, 0.29f) | peak(0.8f, 0.06f, 1.02f), rgb(0x23b3b0));
  lit(p, upright(0, {0.8f, 0.55f}), kWhitewash);
  p.fill(upright(0, {0.22f, 0.24f}) | circle({0, 0.24f}, 0.11f), kTimber);
}

void mesa(Painter& p) {
  const Shape rock =
      polygon({{-0.55f, 0}, {-0.34f, 0.3f}, {-0.28f, 0.95f}, {0.2f, 1}, {0.3f, 0.34f}, {0.55f, 0}});
  lit(p, rock, rgb(0xd6733e));
  // The bands are wider than the rock and are cut to its outline.
  p.fill(rock & (box({0, 0.48f}, {2, 0.07f}) | box({0, 0.76f}, {2, 0.11f})), rgb(0xf5b877, 0.6f));
}

void cactus(Painter& p) {
  lit(p,
      line({0, 0.05f}, {0, 0.9f}, 0.2f) |
          path({{-0.28f, 0.66f}, {-0.26f, 0.42f}, {0.26f, 0.34f}, {0.28f, 0.56f}}, 0.14f),
      rgb(0x3f9e55));
}

void columns(Painter& p) {
  // The third column is a broken one. The beam above ends at x = 0.18, so it rests on the first
  // two only.
  for (const auto& [x, height] :
       {std::pair{-0.42f, 0.82f}, std::pair{0.f, 0.82f}, std::pair{0.42f, 0.46f}}) {
    p.fill(upright(x, {0.17f, height}), kWhitewash);
    p.fill(upright(x + 0.055f, {0.06f, height}), shade(kSand, 0.9f));
  }
  p.outlined(box({-0.2f, 0.88f}, {0.76f, 0.13f}) | upright(0, {1.2f, 0.08f}), kWhitewash,
             shade(kSand, 0.75f), 0.012f);
}

void pine(Painter& p) {
  p.fill(upright(0, {0.08f, 0.2f}), kTimber);
  lit(p, peak(0.12f, 0.34f, 0.62f) | peak(0.38f, 0.27f, 0.82f) | peak(0.62f, 0.19f, 1),
      rgb(0x23745a));
  // At 0.8 the top tier is 0.1 to each side. The cap is a little wider and 0.01 taller, so no
  // green shows around it.
  lit(p, peak(0.8f, 0.105f, 1.01f), kFreshSnow);
}

void tent(Painter& p) {
  lit(p, peak(0, 0.6f, 0.8f), rgb(0xff8f33));
  p.fill(peak(0, 0.18f, 0.5f), kLamp);
}

void cottage(Painter& p) {
  // Drawn first, so that the house and its roof cover all but the upper end.
  p.fill(upright(0.24f, {0.11f, 0.9f}), rgb(0x6d6f7d));
  lit(p, upright(0, {0.8f, 0.5f}) | peak(0.48f, 0.4f, 0.84f), rgb(0xa8673a));
  p.fill(path({{-0.48f, 0.46f}, {0, 0.87f}, {0.48f, 0.46f}}, 0.12f), kFreshSnow);
  p.fill(box({-0.18f, 0.28f}, Vec2(0.17f)) | box({0.18f, 0.28f}, Vec2(0.17f)), kLamp);
}

void fort(Painter& p) {
  // The notch reaches from 0.72 to 0.88 while the tower ends at 0.8, so it cuts 0.08 deep and
  // leaves two teeth.
  const Shape tower = upright(0.48f, {0.32f, 0.8f}) - box({0.48f, 0.8f}, {0.1f, 0.16f});
  p.fill(upright(0, {0.8f, 0.52f}), rgb(0x7c7f96));
  lit(p, tower | tower.mirrored(), rgb(0x9ca0b8));
  p.fill(upright(0, {0.24f, 0.22f}) | circle({0, 0.22f}, 0.12f), kLamp);
  p.fill(line({0, 0.52f}, {0, 0.95f}, 0.025f), kTimber);
  p.fill(polygon({{0, 0.95f}, {0.26f, 0.86f}, {0, 0.77f}}), kRoofRed);
}

void terrace(Painter& p) {
  constexpr std::array kWalls{rgb(0xf7b52e), rgb(0xe8705a), rgb(0x6db6e8)};
  for (int house = 0; house < 3; ++house) {
    // The step between houses equals their width, so the walls touch: they stand at -0.42, 0 and
    // 0.42.
    const float x = 0.42f * (house - 1), height = house == 1 ? 0.92f : 0.68f;
    p.fill(upright(x, {0.42f, height}), kWalls[house]);
    p.fill(box({x, height}, {0.46f, 0.06f}), kTimber);
    // Rows start at 0.2, 0.46 and 0.72. The low houses stop before 0.58 and get two, the tall one
    // stops before 0.82 and gets three.
    for (float y = 0.2f; y < height - 0.1f; y += 0.26f) {
      p.fill(box({x - 0.09f, y}, {0.1f, 0.14f}) | box({x + 0.09f, y}, {0.1f, 0.14f}), kWhitewash);
    }
  }
}

void crane(Painter& p) {
  p.fill(line({0.62f, 0.85f}, {0.62f, 0.5f}, 0.015f), kTimber);
  // The load's top is at 0.51, just above the rope's end at 0.5, so it must be painted after the
  // rope to hide the end.
  p.fill(box({0.62f, 0.42f}, Vec2(0.18f)) | box({-0.24f, 0.8f}, {0.16f, 0.12f}), kRoofRed);
  p.fill(upright(0, {0.08f, 1}) | box({0.2f, 0.86f}, {1.05f, 0.06f}) |
             path({{-0.3f, 0.86f}, {0, 1}, {0.6f, 0.87f}}, 0.02f),
         rgb(0xffb81f));
}

void lighthouse(Painter& p) {
  const Shape tower = polygon({{-0.17f, 0}, {-0.1f, 0.72f}, {0.1f, 0.72f}, {0.17f, 0}});
  lit(p, tower, kWhitewash);
  p.fill(box({0, 0.78f}, {0.14f, 0.12f}), kLamp);
  p.fill((tower & (box({0, 0.24f}, {1, 0.15f}) | box({0, 0.54f}, {1, 0.15f}))) |
             peak(0.84f, 0.14f, 0.98f),
         kRoofRed);
  // Painted last, to cover the foot of the tower.
  lit(p, ellipse({}, {0.42f, 0.09f}), kSand);
}

// Unlike the standing landmarks it is centred on its origin. It is 9 long so that its ends stay
// outside the picture at usual proportions.
void road(Painter& p) {
  p.outlined(box({}, {9, 0.4f}), rgb(0x5d6373), rgb(0xd9dde3), 0.035f);
  for (int dash = -4; dash <= 4; ++dash) p.fill(box({0.5f * dash, 0}, {0.26f, 0.035f}), kWhitewash);
}

void sea(Painter& p) {
  // The top edge is at y = 0, so the landmark's position sets the waterline.
  p.fill(box({0, -1}, {9, 2}), Paint::vertical(0, rgb(0x7fd6f5), -0.9f, rgb(0x1f86d6)));
  for (int wave = 0; wave < 9; ++wave) {
    // Glints step down evenly from -0.1 to -0.78, while the sine scatters them sideways within 1.4
    // of the middle.
    p.fill(ellipse({1.4f * std::sin(wave * 2.4f), -0.1f - 0.085f * wave}, {0.16f, 0.012f}),
           withAlpha(kWhite, 0.7f));
  }
}

// `at` is written for a view 1.2 to each side; `paintView` stretches or flips its x.
struct Landmark {
  void (*paint)(Painter&);
  Vec2 at;
  float scale;
};

// The order of the colours matters, since the countries below fill them by position. `jagged`
// turns the far hills into zigzag peaks with snow on them.
struct Country {
  Color zenith, horizon, sun, farHills, nearHills, ground, foreground;
  bool jagged = false;
};
constexpr Country kFarmland{rgb(0x3d9bee), rgb(0xd2f0ff), rgb(0xfff6b8), rgb(0x8ccbb0),
                            rgb(0x6fc04f), rgb(0x9ada55), rgb(0x55ab35)};
constexpr Country kDesert{rgb(0x4aa8e0), rgb(0xffe3a3), rgb(0xfffbe0), rgb(0xeab88c),
                          rgb(0xe9ab5a), rgb(0xf9d68a), rgb(0xe5a94f)};
constexpr Country kMountains{rgb(0x3c3f96), rgb(0xffad94), rgb(0xffe9c9), rgb(0x7f79bd),
                             rgb(0xbcc3ee), rgb(0xf4f5ff), rgb(0xbfcaf2), true};

struct Composition {
  Country country;
  std::vector<Landmark> landmarks;  ///< From back to front.
};

/// By View.
const std::vector<Composition> kCompositions{
    {kFarmland,
     {{tree, {0.1f, -0.2f}, 0.6f}, {tree, {0.75f, -0.35f}, 0.9f}, {tree, {-0.62f, -0.45f}, 1.15f}}},
    {kFarmland,
     {{tree, {0.05f, -0.15f}, 0.7f}, {stall, {0.68f, -0.3f}, 0.7f}, {stall, {-0.52f, -0.45f}, 1}}},
    {kFarmland,
     {{windmill, {-0.55f, -0.3f}, 1.1f},
      {tree, {0.75f, -0.22f}, 0.65f},
      {pond, {0.2f, -0.48f}, 1}}},
    {kFarmland,
     {{tree, {0.7f, -0.25f}, 0.75f}, {barn, {-0.45f, -0.4f}, 1.05f}, {fence, {0.62f, -0.45f}, 1}}},
    {kDesert,
     {{palm, {0.55f, -0.28f}, 0.85f}, {pond, {0, -0.45f}, 1}, {palm, {-0.75f, -0.45f}, 1.2f}}},
    {kDesert,
     {{dome, {0.45f, -0.28f}, 1}, {palm, {-0.85f, -0.25f}, 0.9f}, {stall, {-0.45f, -0.48f}, 0.8f}}},
    {kDesert,
     {{mesa, {0.65f, -0.28f}, 0.8f},
      {mesa, {-0.6f, -0.4f}, 1.15f},
      {cactus, {0.1f, -0.35f}, 0.42f}}},
    {kDesert, {{palm, {0.7f, -0.28f}, 0.8f}, {columns, {-0.35f, -0.42f}, 1.1f}}},
    {kMountains,
     {{pine, {0.3f, -0.22f}, 0.7f},
      {pine, {0.78f, -0.35f}, 1.05f},
      {tent, {-0.5f, -0.45f}, 0.85f}}},
    {kMountains,
     {{pine, {0.75f, -0.25f}, 0.7f}, {pine, {-0.8f, -0.3f}, 0.95f}, {pond, {0, -0.5f}, 1.25f}}},
    {kMountains,
     {{pine, {0.1f, -0.2f}, 0.7f},
      {cottage, {0.68f, -0.3f}, 0.7f},
      {cottage, {-0.52f, -0.45f}, 1}}},
    {kMountains, {{pine, {0.85f, -0.3f}, 0.75f}, {fort, {-0.2f, -0.38f}, 1.1f}}},
    {kFarmland,
     {{terrace, {-0.45f, -0.45f}, 1}, {tree, {0.7f, -0.45f}, 0.85f}, {road, {0, -0.72f}, 1}}},
    {kFarmland,
     {{windmill, {-0.55f, -0.3f}, 1}, {tree, {0.7f, -0.4f}, 0.8f}, {road, {0, -0.72f}, 1}}},
    {kDesert,
     {{mesa, {-0.55f, -0.35f}, 1.05f}, {cactus, {0.7f, -0.42f}, 0.55f}, {road, {0, -0.72f}, 1}}},
    {kDesert, {{terrace, {0.62f, -0.25f}, 0.6f}, {crane, {-0.7f, -0.45f}, 1.25f}}},
    {kFarmland, {{sea, {0, -0.12f}, 1}, {lighthouse, {-0.65f, -0.3f}, 1.05f}}},
};

/// Everything under a wavy or a zigzag line.
Shape ridge(float level, float height, float frequency, float phase, bool jagged = false) {
  // Negative below the line and positive above it. The values are captured by copy because the
  // shape outlives this call.
  return {[=](Vec2 p) {
    const float wave = std::sin(p.x * frequency + phase);
    // The arcsine of a sine is a triangle wave; dividing by half of pi brings it back to -1 to 1.
    // With level 0.26 and height 0.24 the peaks reach 0.5 and the valleys 0.02.
    const float top = level + height * (jagged ? std::asin(wave) / (kPi / 2) : wave);
    // Height times frequency is the steepest slope of the sine. Dividing by the matching length
    // keeps the result from exceeding the true distance on steep flanks, which would distort soft
    // edges.
    return (p.y - top) / std::hypot(1.f, height * frequency);
  }};
}

void paintCountry(Painter& p, const Country& country, float phase) {
  p.fill(everywhere(), Paint::vertical(1, country.zenith, -0.1f, country.horizon));
  // The sun stays between 0.52 and 0.72 high and moves up to 0.75 to either side. Phase 0 puts it
  // at (0.75, 0.62).
  const Vec2 sun(0.75f * std::cos(phase), 0.62f + 0.1f * std::sin(phase));
  p.fill(circle(sun, 0.3f), withAlpha(country.sun, 0.45f), 0.35f);
  p.fill(circle(sun, 0.16f), country.sun);
  const Shape cloud = box({}, {0.6f, 0.13f}, 0.065f) | circle({-0.07f, 0.08f}, 0.12f) |
                      circle({0.1f, 0.05f}, 0.09f);
  // The large cloud takes the side opposite the sun. The small one is scaled before it is moved,
  // so its position is not scaled too.
  p.fill(cloud.moved({-sun.x, 0.72f}) | cloud.scaled(0.6f).moved({sun.x + 0.6f, 0.45f}),
         withAlpha(kWhite, 0.85f));

  const Shape far =
      country.jagged ? ridge(0.26f, 0.24f, 5.5f, phase, true) : ridge(0.1f, 0.11f, 3.4f, phase);
  p.fill(far, country.farHills);
  // Taking away all that lies under a fine zigzag near 0.3 leaves only the tips of the peaks, with
  // a ragged snow line.
  if (country.jagged) p.fill(far - ridge(0.3f, 0.03f, 26, 0, true), kFreshSnow);
  // Nearer hills take multiples of the phase, so the layers shift against each other from one
  // variant to the next.
  p.fill(ridge(-0.06f, 0.08f, 2.4f, 2 * phase), country.nearHills);
  p.fill(ridge(-0.18f, 0.03f, 1.8f, 3 * phase),
         Paint::vertical(-0.2f, country.ground, -1, country.foreground));
}

void paintView(Painter& p, View view, int variant, float halfWidth,
               const std::vector<ArtPtr>& subjects) {
  // The index is not checked. The table must hold one entry per View, in the order of the enum, so
  // a new View needs its entry at the same place.
  const Composition& composition = kCompositions[static_cast<int>(view)];
  paintCountry(p, composition.country, 2.4f * variant);
  // Odd variants keep the table's sides and even ones swap them. With a half width of 1.5 and
  // variant 0, x = -0.62 lands at 0.775. Only positions flip; the landmarks themselves are not
  // mirrored.
  const Vec2 spread((variant % 2 ? 1 : -1) * halfWidth / 1.2f, 1);
  for (const Landmark& landmark : composition.landmarks)
    p.placed(landmark.at * spread, landmark.scale, landmark.paint);

  const float size = subjects.size() == 1 ? 0.42f : 0.29f;
  // Centres the row on 0.3 of the spread: two subjects stand 0.29 to each side of it. Subtracting
  // a float keeps an empty list from wrapping around; the loop then does nothing.
  float x = spread.x * 0.3f - size * (subjects.size() - 1.f);
  for (const ArtPtr& subject : subjects) {
    p.shadow(ellipse({x, -0.88f}, {size * 0.8f, 0.05f}), {}, 0.05f, 0.25f);
    // `size` is half the subject's height, so its lower edge rests at -0.92 whatever the size.
    // Subjects must not be null.
    p.placed({x, -0.92f + size}, size, subject->paint);
    x += 2 * size;
  }
}

}  // namespace

ArtPtr landscape(View view, int variant, Vec2 size, const std::vector<ArtPtr>& subjects) {
  // No entry is ever removed. Sizes are compared exactly, so a slightly different size makes a new
  // picture.
  static std::map<std::tuple<View, int, float, float, std::vector<ArtPtr>>, ArtPtr> made;
  // A miss inserts an empty entry, filled below. Map entries do not move, so the reference stays
  // valid.
  ArtPtr& art = made[{view, variant, size.x, size.y, subjects}];
  // Captures copies, since painting happens after this function has returned and the arguments are
  // gone.
  const auto paint = [=](Painter& painter) {
    painter.placed({}, size.y / 2,
                   [&](Painter& p) { paintView(p, view, variant, size.x / size.y, subjects); });
    // Stands outside `placed`, so the corner radius is in the units of `size` and does not grow
    // with the view. It comes last to trim all that was painted.
    painter.keep(box({}, size, 0.16f));
  };
  if (!art) art = makeArt({.size = size, .paint = paint});
  return art;
}

}  // namespace wf::art
