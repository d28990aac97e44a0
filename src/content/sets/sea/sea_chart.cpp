// The level map: an island for each level, and a boat that sails past them all.
#include "content/art/boats.h"
#include "content/kit/loading_panel.h"
#include "content/kit/ring_course.h"
#include "content/menu/backdrop.h"
#include "content/selection/screen_parts.h"
#include "content/sets/mission_set.h"
#include "content/sets/sea/islands.h"
#include "content/sets/sea/levels.h"
#include "content/sets/sea/sea.h"
#include "content/sets/sea/sea_icons.h"
#include "content/sets/sea/vessels.h"
#include "engine/motion/path_follower.h"
#include "engine/scene/world.h"
#include "game/frontend/level_map.h"
#include "game/frontend/menu_effects.h"
#include "game/state/game_manager.h"

namespace wf::sea {
namespace {

constexpr int kColumns = 4;
constexpr Vec3 kEye{0, 190, -170}, kEyeAngles{48, 0, 0};
constexpr float kFieldOfView = 32, kHalfScreen = 3.6f;

// From the place of a level on the screen to its button, its island and the boat's way past it.
constexpr Vec2 kButton{-0.6f, 0.12f}, kIsland{0.3f, -0.04f}, kMooring{0, -0.8f};

/// The handler of each level's waypoint.
constexpr std::array<const char*, kLevels> kWaypoints{"",     "second", "third",    "four",
                                                      "five", "six",    "eight",    "nine",
                                                      "ten",  "elaven", "thirteen", "fiveteen"};

/// The levels wind down the screen, to the right and back again.
Vec2 screenPlaceOf(int level) {
  const int row = (level - 1) / kColumns, step = (level - 1) % kColumns;
  return {((row % 2 ? kColumns - 1 - step : step) - 1.5f) * 2.1f,
          1.15f - 1.72f * row + (step % 2 ? -0.14f : 0.14f)};
}

/// The place on the water that is seen under a point of the 2D layer, on a screen of any width.
Vec3 waterUnder(Vec2 point) {
  const Vec2 slope = point / kHalfScreen * std::tan(glm::radians(kFieldOfView / 2));
  const Vec3 ray = fromEuler(kEyeAngles) * Vec3(slope, 1);
  return kEye - ray * (kEye.y / ray.y);
}

void addChartIslands(Object& root) {
  using enum Island::Sight;
  constexpr std::array kSights{kLighthouse, kStack, kPalms,      kFort,  kPalms, kFort,
                               kVolcano,    kWoods, kLighthouse, kStack, kPalms, kVolcano};
  std::vector<Island> islands;
  for (int level = 1; level <= kLevels; ++level) {
    const Vec3 place = waterUnder(screenPlaceOf(level) + kIsland);
    // The further ones are larger, so that all look alike in size.
    islands.push_back({{place.x, place.z}, glm::distance(place, kEye) / 21, kSights[level - 1]});
  }
  art::Scenery scenery(root);
  addIslands(root, scenery, islands);
  scenery.finish();
}

Object& addBoat(Object& root, Object& map) {
  Object& boat = root.addChild("Boat", waterUnder(screenPlaceOf(1) + kMooring - Vec2(1, 0)));
  bob(addModel(boat, "Body", art::sailingBoat(art::kScarlet)).setLocalScale(2), 0.4f, 6);
  auto& voyage = boat.setLocalEuler({0, 90, 0}).add<PathFollower>();
  voyage.speed = 42;
  voyage.loop = Loop::kPingPong;
  for (int level = 1; level <= kLevels; ++level) {
    const Vec2 mooring = screenPlaceOf(level) + kMooring;
    voyage.waypoints.push_back({waterUnder(mooring), {map, kWaypoints[level - 1]}});
    if (level % kColumns != 0 || level == kLevels) continue;
    const Vec2 below = screenPlaceOf(level + 1) + kMooring;
    for (const float y : {mooring.y, below.y}) {
      voyage.waypoints.push_back({waterUnder({std::copysign(4.45f, mooring.x), y})});
    }
  }

  std::vector<Vec3> corners;
  for (const Waypoint& waypoint : voyage.waypoints) corners.push_back(waypoint.position);
  const Polyline way(corners, 10);
  MeshBuilder b;
  for (float along = 0; along < way.length(); along += 5)
    b.disc(way.at(along) + kUp * 0.5f, 0.9f, kWhite, 8);
  root.addChild("Dots").add<MeshRenderer>(b.build(), Material{.unlit = true}).casting =
      Casting::kNone;
  return boat;
}

/// Hangs over an island until the boat has moored at or beyond it.
Object& addCloud(Object& root, int level) {
  MeshBuilder b;
  for (const Vec3& puff : {Vec3(0, 0.8f, 3.2f), {-3.4f, 0, 2.3f}, {3.4f, 0, 2.4f}}) {
    b.ball({puff.x, puff.y, 0}, Vec3(1, 0.75f, 0.8f) * puff.z, glowing(kWhite, 0.55f), 1);
  }
  Object& cloud = addModel(root, "Cloud", b.build(),
                           waterUnder(screenPlaceOf(level) + Vec2(0.8f, -0.42f)) + kUp * 5.f);
  bob(cloud.setLocalScale(0.65f), 0.8f, 0);
  return cloud;
}

Object& addLevelButton(Object& screen, int number, bool upcoming) {
  constexpr std::array kIcons{helmIcon, cannonIcon, lifebuoyIcon, ringIcon};  // By Kind.
  const Color color = upcoming ? ui::kGreen : ui::kOrange;
  Object& button =
      ui::iconButton(screen, fmt::format("Entry{}", number), nullptr,
                     screenPlaceOf(number) + kButton, {screen, "select", number}, color, 0.9f);
  ui::label(button, std::to_string(number), {0, 0.03f}, 0.46f).outline = shade(color, 0.42f);
  ui::icon(button, kIcons.at(static_cast<std::size_t>(level(number).kind))(), {-0.36f, -0.34f},
           0.5f);
  button.add<ScaleBtnEffect>().setEnabled(false);
  return upcoming ? ui::shortcut(button, {Key::kEnter}) : button;
}

}  // namespace

void buildLevelMap() {
  startMusicAndAds();
  Sky sky = skyAt(Hour::kMorning);
  sky.fogStart = 400;
  setSky(sky);
  auto& camera = makeObject("MapView", kEye).setLocalEuler(kEyeAngles).add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.nearPlane = 20;
  Object& root = makeObject("Chart");
  addChartIslands(root);

  Object& screen = ui::group(ui::root(), "LevelMap");
  ui::addHeader(screen, currentSet().title, {screen, "backlevl"});
  screen.add<LevelMap>().loading = ui::loadingPanel();
  auto& map = screen.add<boatmove>();
  map.boat = addBoat(root, screen);
  map.levels.resize(kLevels);
  const int upcoming = std::clamp(game().i_CurrentLevel, 1, kLevels);
  for (int level = 1; level <= kLevels; ++level) {
    // Every level of the set is open, so no button waits for the boat.
    map.levels[boatmove::entryOf(level)] = addLevelButton(screen, level, level == upcoming);
    if (level > 1) map.locked.push_back(addCloud(root, level));
  }
}

}  // namespace wf::sea
