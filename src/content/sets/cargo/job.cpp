/*
 * Builds what the cargo levels have in common and offers the helpers with which each level adds
 * its own missions. buildGameplay makes a Job for the current level, whose constructor sets up the
 * screen, the driving rig, the sky and the site, and then runs the build function of the level's
 * row. Much of the display is polled: small refreshers test a condition and show, hide or rewrite
 * an object. The Job is gone once building ends, so these callbacks keep references to scene
 * objects and must not capture the Job itself.
 */
#include "content/sets/cargo/job.h"

#include "content/art/effects.h"
#include "content/sets/cargo/cargo.h"
#include "content/sets/cargo/site.h"
#include "content/sound/sounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/vehicles/driving_controls.h"
#include "game/vehicles/vehicle.h"

namespace wf::cargo {
namespace {

constexpr float kCornerRadius = 9, kSiteSpeed = 12;

struct TaskLine : Listed<TaskLine> {
  explicit TaskLine(std::string text) : text(std::move(text)) {}
  std::string text;
};

struct Landing : Component {
  void onEnable() override {
    // The scale at the moment of showing is the size to grow back to, so a model has to have its
    // final scale before it is shown.
    const Vec3 size = object().localScale();
    scaleTo(object().setLocalScale(size * 0.6f),
            {.to = size, .time = 0.35f, .ease = Ease::kOutBack});
    object().get<AudioSource>().play();
    spawn(art::dustCloud(kSand, 1.4f), object().position());
  }
};

struct ReleasingSeat : DriverSeat {
  using DriverSeat::DriverSeat;
  void onStart() override { vehicle->get<RigidBody>().setKinematic(false); }
};

/// Lies under the chase camera, and circles the vehicle once a mission has switched that off.
struct Onlooker : Component {
  void onLateFrame() override {
    // At 16 degrees a second a full circle takes 22.5 seconds. Turning the pivot swings the camera
    // with it, as its child.
    if (!chase->active()) return pivot->turn(kUp * 16.f * gameTime().delta);
    if (const Ref<Object> vehicle = DriverSeat::drivenVehicle())
      pivot->setPosition(vehicle->position());
    // This has to come after the pivot is moved, since that carries the camera along. Set last,
    // the camera matches the chase view and the circling starts from there without a jump.
    object().setPosition(chase->position()).setRotation(chase->rotation());
  }
  Ref<Object> chase, pivot;
};

void addOnlooker(Object& chase) {
  Object& pivot = makeObject("Onlooker");
  Object& eye = pivot.addChild("OnlookerCamera");
  eye.add<Camera>().depth = -1;
  auto& onlooker = eye.add<Onlooker>();
  onlooker.chase = chase;
  onlooker.pivot = pivot;
}

void addTaskBar(Object& panel) {
  Object& bar = ui::pinned(panel, "TaskBar", edge::kTop, {0, -1.32f});
  ui::picture(bar, ui::skin::plate(), {}, {5.2f, 0.54f});
  panel.add<ui::Refresher>(
      [bar = Ref<Object>(bar), text = Ref<Text>(ui::label(bar, "", {}, 0.28f, 4.8f))] {
        bar->setActive(!TaskLine::all().empty() && !game().gamewin);
        if (bar->active()) text->setText(TaskLine::all().back()->text);
      });
}

/// The corners by which a straight stretch gets round the roadworks on it.
std::vector<Vec3> detours(Vec3 from, Vec3 to, const std::vector<Vec2>& roadworks) {
  constexpr float kSwerve = 2.5f, kBeside = 3.5f, kApproach = 10;
  const Polyline stretch({from, to});
  std::vector<Vec3> corners;
  for (const Vec2& works : roadworks) {
    const float along = stretch.nearest(onSite(works));
    const Vec3 away = stretch.at(along) - onSite(works);
    // Works farther than half a road from this stretch belong to another road and are passed over.
    if (glm::length(away) > kRoadWidth / 2) continue;
    for (const float step : {-kApproach, -kBeside, kBeside, kApproach}) {
      corners.push_back(stretch.at(along + step) +
                        directionOf(away) * (std::abs(step) == kBeside ? kSwerve : 0));
    }
  }
  // A level may list its roadworks in any order, but the line has to meet them in the order of
  // driving.
  std::ranges::sort(corners, {}, [&](Vec3 corner) { return stretch.nearest(corner); });
  return corners;
}

GameplayTexts textsOf(int number, const Level& row) {
  return {.title = fmt::format("{}. {}", number, row.title),
          .goal = std::string(row.goal),
          .howToPlay = std::string(row.howToPlay)};
}

}  // namespace

// The members are initialised in the order of their declaration, and each step needs the one
// before: the row needs the number, the kit the row and the rig the kit.
Job::Job(int number)
    : number(number),
      row(level(number)),
      kit(buildGameplayKit(textsOf(number, row))),
      rig(buildDrivingRig(kit, {.layoutSwitch = false,
                                .spaceBrakes = false,
                                .mapReach = 45,
                                .mapGround = rgb(0xb5854e)})),
      driving(makeObject("Driving")),
      spare(makeObject("Spare")) {
  // A low sun would leave the site in the shade of the towers round it.
  const Sky& morning = art::paletteOf(art::Land::kFarm).sky;
  Sky afternoon = art::paletteOf(art::Land::kDesert).sky;
  afternoon.sunAngles.x = 56;
  afternoon.skyLight = morning.skyLight;
  kit.controller.skyboxes = {morning, afternoon, morning};
  showWhile(rig.panel, [driving = Ref<Object>(driving)] { return isShown(*driving); });
  addTaskBar(addPanel("Task").setActive(true));
  addOnlooker(rig.camera.object());

  Object& site = makeObject("Site");
  buildSite(site, number);
  for (const Vec2& works : row.roadworks) addRoadworks(site, onSite(works));
}

Object& Job::addPanel(std::string_view name) const {
  return ui::group(*rig.panel.parent(), name).setActive(false);
}

void Job::addTally(ArtPtr icon, int total, std::function<int()> done) const {
  const Ref<Text> text = ui::counter(kit.counters, "Tally", std::move(icon), {0.15f, 0}, 1.8f);
  kit.counters.add<ui::Refresher>(
      [=] { text->setText(fmt::format("{}/{}", std::min(done(), total), total)); });
}

void Job::showWhile(Object& object, std::function<bool()> condition) const {
  object.setActive(condition());
  // The refresher sits on the controller, because one on the object itself would be switched off
  // along with it. The object may be destroyed before the level ends, hence the test.
  kit.controller.object().add<ui::Refresher>([object = Ref<Object>(object), condition] {
    if (object) object->setActive(condition());
  });
}

Polyline Job::lineOf(int way, bool first) const {
  std::vector<Vec3> corners;
  // A vehicle that drives on starts where its previous way ended. A new vehicle starts at the
  // first corner of its own way, and way 0 has nothing before it.
  if (!first && way > 0) corners.push_back(onSite(row.ways.at(way - 1).back()));
  for (const Vec2& corner : row.ways.at(way)) {
    if (!corners.empty()) {
      std::ranges::copy(detours(corners.back(), onSite(corner), row.roadworks),
                        std::back_inserter(corners));
    }
    corners.push_back(onSite(corner));
  }
  return {corners, kCornerRadius};
}

Object& Job::addVehicle(std::string_view name, const VehicleSpec& design, int way) const {
  const Polyline line = lineOf(way, true);
  return makeVehicle(name, design, line.at(0), headingOf(line.directionAt(0)));
}

GameWin& Job::addTriggerMission(Object& vehicle) const {
  auto& mission = vehicle.add<GameWin>();
  mission.fadeImg = kit.fade;
  mission.controls.assign(GameWin::kControlCount, spare);
  // The slots before kExtraControl get the driving controls, and those from there on keep the
  // spare until a level fills them.
  std::fill_n(mission.controls.begin(), GameWin::kExtraControl, driving);
  mission.map = rig.map;
  mission.carcamer = rig.camera.object();
  mission.anima = {spare};
  mission.stops.resize(GameWin::kStopCount);
  mission.chart.resize(GameWin::kBodyCount);
  mission.camers.resize(GameWin::kViewCount);
  mission.camers[GameWin::kRoadView] = rig.camera.object();
  return mission;
}

Object& addGoal(Object& parent, const Goal& goal) {
  Object& object = parent.addChild(goal.name).setTag(goal.tag).setPosition(goal.position);
  object.add<SphereCollider>(goal.radius, kUp * goal.lift).trigger = true;
  addTask(object, goal.task);
  addBeacon(object, {}, goal.color, goal.radius);
  object.addChild("Ring", kUp * 0.1f)
      .add<MeshRenderer>(groundRing(goal.radius, goal.color), Material{.unlit = true})
      .casting = Casting::kNone;
  return object;
}

Object& addDestination(Object& parent, Goal goal, const Polyline& line) {
  goal.position = endOf(line);
  Object& object = addGoal(parent, goal);
  addRoute(object, {{.line = line, .speed = kSiteSpeed}});
  return object;
}

void addTask(Object& object, std::string text) { object.add<TaskLine>(std::move(text)); }

void parkUntil(Object& stage, Object& vehicle) {
  vehicle.get<RigidBody>().setKinematic(true);
  stage.add<ReleasingSeat>(vehicle);
}

Object& addView(Object& parent, Vec3 from, Vec3 toward) {
  Object& view = parent.addChild("View", from).setLocalRotation(lookRotation(toward - from));
  view.add<Camera>().depth = 1;
  return view.setActive(false);
}

Object& landing(Object& model) {
  // The model is hidden before Landing is added, or it would land at once. The sound comes first
  // because Landing plays it.
  model.setActive(false).add<AudioSource>(sounds::thud());
  return model.add<Landing>().object();
}

Object& frameFor(const LocalPose& pose, Vec3 position, Quat rotation) {
  // Undoes the pose's own turn and then applies the wanted one, so the pose ends up with exactly
  // `rotation`. The frame is then set back by the turned offset: a pose 2 ahead of its parent,
  // turned to face right, puts the frame 2 to the left of `position`.
  const Quat turn = rotation * glm::inverse(fromEuler(pose.euler));
  return makeObject("Frame", position - turn * pose.position).setRotation(turn);
}

Vec3 endOf(const Polyline& line) { return line.points().back(); }

float finalHeading(const Polyline& line) { return headingOf(line.directionAt(line.length())); }

void buildGameplay() {
  const Job job(game().i_CurrentLevel);
  job.row.build(job);
}

}  // namespace wf::cargo
