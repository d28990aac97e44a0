/*
 * Shapes and furnishes the ground of an archery level. The constructor makes the terrain, with a
 * knoll under the archer and an optional pond, and fills the pond; the area then adds its models
 * with the placing methods, and finish() closes the work. Strewn models are tested against the
 * stands of the level's design, so that trees do not block a shot. Everything goes through one
 * shared scenery object and its random numbers, so for a given seed the order of the calls affects
 * the result.
 */
#include "content/sets/archery/site.h"

#include <algorithm>

#include "content/art/effects.h"
#include "content/art/fruit.h"
#include "content/art/props.h"
#include "content/sound/sounds.h"
#include "engine/physics/collider.h"
#include "game/archery/water_surface.h"

namespace wf::archery {
namespace {

constexpr float kFieldRadius = 52;
// Within this the mound falls to the field, and the ground is coloured as if level.
constexpr float kKnollRadius = 9;
constexpr float kWidestBearing = 112;  ///< Nothing beyond this comes into view on any screen.
constexpr float kArrowReach = 72;      ///< Nothing beyond this needs a collider.
// Heights against the field at 0. The bed of a pond is at -1.3, so open water is 1 deep in the
// middle; ice lies a little higher than water.
constexpr float kPondDepth = 1.3f, kWaterLevel = -0.3f, kIceLevel = -0.1f;

/// 0 in the middle of a pond, and about 1 at its waterline.
float shareOut(const Pond& pond, Vec2 place) {
  // Dividing by the radii turns the ellipse into a unit circle: with radii of 10 and 5, a place 5
  // along the first axis has a share of 0.5. The swell makes the shoreline slightly uneven.
  return glm::length((place - pond.centre) / pond.radii) + 0.05f * art::swell(place, 6);
}

art::Terrain terrainOf(art::Land land, std::optional<Pond> pond, std::uint32_t seed) {
  art::Terrain terrain(land, kFieldRadius);
  terrain.cell = 1.6f;
  terrain.solidReach = kArrowReach;
  // Turned about the archer, the same hills make another landscape.
  const Quat turn = fromEuler({0, 47 * seed, 0});
  // The old height function is copied into the new one before it is replaced, since the new one
  // builds on it. The pond and the turn are copied too, because the function outlives this call.
  terrain.height = [hills = terrain.height, pond, turn](Vec2 place) {
    const Vec3 turned = turn * Vec3(place.x, 0, place.y);
    // 1 up to a share of 0.8, 0 from 1.15 on, and a smooth bank between, with one half at 0.975.
    // The unturned place is used here and for the mound, so a seed moves the hills but not the
    // pond or the knoll.
    const float wet = pond ? 1 - glm::smoothstep(0.8f, 1.15f, shareOut(*pond, place)) : 0;
    // The mound is 0.2 lower than kRise because the top of the deck's planks is 0.2 above the
    // ground; together they bring the archer's feet to 2.5.
    return glm::mix(hills({turned.x, turned.z}), -kPondDepth, wet) +
           (kRise - 0.2f) * art::mound(place, {0, -1.5f}, 3.4f, kKnollRadius);
  };
  terrain.coat = [ground = terrain.coat, land](Vec3 centre, Vec3 normal) {
    // Pond beds and low banks get the colour of a path. The radius leaves out dips in the hills
    // beyond the field.
    if (centre.y < -0.12f && glm::length(centre) < kFieldRadius) return art::paletteOf(land).path;
    // On the knoll the slope is passed as level, so its sides are coloured like flat ground.
    return ground.pattern(centre, glm::length(centre) < kKnollRadius ? kUp : normal);
  };
  return terrain;
}

/// The planks on which the archer stands, with spare arrows at hand.
MeshPtr deck() {
  MeshBuilder b;
  // Nine planks at steps of 0.36, each 0.33 deep, which leaves narrow gaps.
  for (int plank = -4; plank <= 4; ++plank) {
    // For odd negative planks the remainder is -1, so lengths vary between 3.3, 3.4 and 3.5.
    // Adding 30 keeps the other remainder from going negative: plank -4 gives 2 and a shade of
    // 0.96.
    b.block({0.3f, 0.1f, plank * 0.36f}, {3.4f + 0.1f * (plank % 2), 0.1f, 0.33f},
            shade(art::kPaleWood, 0.86f + 0.05f * ((plank * 7 + 30) % 3)));
  }
  for (const float x : {-1.3f, 1.9f}) {
    b.block({x, -0.6f, 0}, {0.2f, 0.7f, 3.5f}, art::kDarkWood);
    b.cylinder({x, -0.6f, 1.62f}, {x, 0.55f, 1.62f}, 0.1f, art::kDarkWood, 6);
    b.cylinder({x, 0.36f, 1.62f}, {x, 0.45f, 1.62f}, 0.115f, art::kCloth, 6);
  }
  // Held by name so that the placement stays in force for the barrel and the arrows below.
  const auto corner = b.at({-1.0f, 0.2f, 1.15f}, {}, 0.6f);
  b.append(art::barrel());
  b.around(5, [&](int i) {
    b.at({0.12f, 0.2f + 0.05f * i, 0}, {80, 90, 0}, 1.4f)->append(art::arrow());
  });
  return b.build();
}

}  // namespace

// Calls make with 0 to count - 1 in order. A count of 0 gives an empty list, which grove and shore
// cannot take, as they read the first model.
Site::Models variants(int count, const std::function<MeshPtr(int)>& make) {
  Site::Models models;
  for (int variant = 0; variant < count; ++variant) models.push_back(make(variant));
  return models;
}

// The scenery is declared before land_, design_ and pond_ and so is initialised before them;
// terrainOf must therefore be given the parameters, not the members. The design is kept by
// reference and must outlive the site, as the entries of levelDesign do.
Site::Site(Object& root, art::Land land, const LevelDesign& design, std::optional<Pond> pond,
           std::uint32_t seed)
    : root(root),
      palette(art::paletteOf(land)),
      view(design.view),
      scenery(root, terrainOf(land, pond, seed), seed),
      land_(land),
      design_(design),
      pond_(pond) {
  // A circle about the middle of the deck, whose planks are centred at x = 0.3.
  scenery.keepClear({0.3f, 0}, 2.3f);
  if (pond) fillPond();
}

void Site::fillPond() {
  // The sheet reaches 1.25 radii from the centre, past the 1.15 where the bank ends, so its edges
  // lie under the ground.
  const Vec2 size = pond_->radii * 2.5f;
  const Vec3 middle{pond_->centre.x, pond_->frozen ? kIceLevel : kWaterLevel, pond_->centre.y};
  Object& water = art::addWater(root, middle, size, palette.water);
  Object& surface = root.addChild("Surface", middle);
  // The box is 1 high and is lowered by half of that, so its top is level with the surface.
  surface.add<BoxCollider>(Vec3(size.x, 1, size.y), -kUp / 2.f);
  if (pond_->frozen) {
    surface.setTag("road");
    // Ice uses the same sheet as water, with its waves stilled. The return skips the splash, which
    // belongs to open water.
    for (Ref<MeshRenderer> sheet : water.findBelow<MeshRenderer>()) sheet->material().waves = 0;
    return;
  }
  surface.setTag("endingpoint").add<WaterSurface>().splash = {
      "Splash", [](Object& effect) {
        art::splash().build(effect);
        effect.add<AudioSource>(sounds::splash()).playOnWake = true;
      }};
}

void Site::put(const MeshPtr& model, Spot spot, float turn, float scale) {
  // A turn of bearing + 180 looks back at the archer. From kArrowReach outwards a model gets no
  // collider.
  scenery.place(model, spot.place(), spot.bearing + 180 + turn, scale,
                spot.distance < kArrowReach ? art::Solid::kMesh : art::Solid::kNo);
  // Keeps 0.7 of the model's scaled width free around it, but no more than 12: a width of 4 at
  // scale 2 gives 5.6, while a width of 20 at scale 1 is cut from 14 to 12.
  scenery.keepClear(spot, std::min(model->bounds.size().x * scale * 0.7f, 12.f));
}

void Site::row(const Models& models, Spot from, Spot to, int count, float scale) {
  // The heading of the line plus a quarter turn, shared by the whole row so that its fronts stay
  // parallel.
  const float facing = headingOf(to.place() - from.place()) + 90;
  for (int i = 0; i < count; ++i) {
    // Both ends are included: five models stand at 0, 0.25, 0.5, 0.75 and 1. With one model the
    // divisor is held at 1, which avoids a division by zero and puts it at the start.
    const Vec3 place = glm::mix(from.place(), to.place(), i / std::max(count - 1.f, 1.f));
    const Spot spot{headingOf(place), glm::length(place)};
    // Takes away what put() adds, so that the common facing remains. For a facing of 180 at
    // bearing 30 the turn is -30, and put() makes 30 + 180 - 30 = 180.
    put(art::cycled(models, i), spot, facing - spot.bearing - 180, scale);
  }
}

bool Site::isOpen(Vec2 place) const {
  if (std::abs(headingOf({place.x, 0, place.y})) > kWidestBearing) return false;
  // A little inside the 1.15 where the bank ends, so things may stand on the last of its slope.
  return !pond_ || shareOut(*pond_, place) > 1.1f;
}

bool Site::hidesAStand(Vec2 place, float radius) const {
  const Vec3 at{place.x, 0, place.y};
  return std::ranges::any_of(design_.stands, [&](const Stand& stand) {
    constexpr float kTravel = 2.6f;  // Whatever moves keeps within this of where it stands.
    // Half the load's width plus the room for movement, enlarged as the stand itself is. If a
    // moving stand is given a longer travel, this allowance must still cover it.
    const float halfWidth = (stand.load.size() * StandSite::kPitch / 2 + kTravel) * stand.scale();
    const Vec3 toward = headingVector(stand.bearing);
    // Splits the place into its distance along the line of sight to the stand and its distance to
    // the side of that line.
    const float along = glm::dot(at, toward), beside = glm::distance(at, toward * along);
    // Blocks what is in front of the stand or just behind it. The blocked strip narrows towards
    // the archer: for a stand at 23, a place 10 along the line has (10 + 3) / (23 + 3), or half,
    // of the full width.
    return along < stand.distance + radius + 2 &&
           beside < radius + halfWidth * (along + 3) / (stand.distance + 3);
  });
}

void Site::grove(const Models& models, int count, float inner, float outer, float scale) {
  // The first model stands for the whole list, so the models of one grove should be of similar
  // width.
  const float radius = models.front()->bounds.size().x * scale * 0.6f;
  scenery.scatter(
      {.models = models,
       .count = count,
       .inner = inner,
       .outer = outer,
       .smallest = 0.8f * scale,
       .largest = 1.25f * scale,
       .solid = inner < kFieldRadius ? art::Solid::kMesh : art::Solid::kNo,
       .allowed = [&](Vec2 place) { return isOpen(place) && !hidesAStand(place, radius); }});
}

// Unlike grove, this does not ask whether a stand would be hidden, and it sets no solidity.
void Site::carpet(const Models& models, int count, float inner, float outer) {
  scenery.scatter({.models = models,
                   .count = count,
                   .inner = inner,
                   .outer = outer,
                   .allowed = [&](Vec2 place) { return isOpen(place); }});
}

// Needs a site with a pond. The distances are shares of its radii, so 1 is about the waterline,
// and the ring follows the ellipse.
void Site::shore(const Models& models, int count, float inner, float outer) {
  const float tallest = models.front()->bounds.high.y;
  for (int i = 0; i < count; ++i) {
    const Vec3 out =
        headingVector(scenery.random.between(0, 360)) * scenery.random.between(inner, outer);
    const Vec2 place = pond_->centre + Vec2(out.x, out.z) * pond_->radii;
    // Low plants may stand in front of targets, but taller ones are dropped there. Dropped ones
    // are not replaced, so count is an upper limit.
    if (tallest > 0.8f && hidesAStand(place, tallest / 4)) continue;
    // The lift above the ground that brings a model to 0.04 over the water: with the ground at
    // -0.8 it is 0.54. On a bank higher than that it is 0, and the model stands on the ground.
    const float afloat = std::max(0.f, kWaterLevel + 0.04f - scenery.ground(place));
    scenery.place(art::cycled(models, i), {place.x, afloat, place.y},
                  scenery.random.between(0, 360), scenery.random.between(0.9f, 1.4f));
  }
}

// Call this last, once the area has placed its models, because scenery.finish() merges what is
// there.
void Site::finish() {
  scenery.place(deck(), {});
  scenery.skyline(land_, 240);
  scenery.finish();
}

}  // namespace wf::archery
