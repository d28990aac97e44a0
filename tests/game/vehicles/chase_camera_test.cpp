#include "game/vehicles/chase_camera.h"

#include "drive/bots/bots.h"
#include "engine/core/display.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/vehicles/vehicle.h"
#include "support/play_test.h"

namespace wf {
namespace {

/// Held keys, one step of a manoeuvre; or, while `aiming`, the arrow keys that turn the way it
/// goes, reversing on Down, toward the nearest wall, as a player would steer.
struct Step {
  std::vector<Key> keys;
  float seconds;
  bool aiming = false;
};
const std::vector<Step> kBackIntoAWall{
    {{Key::kDown}, 14, true}, {{Key::kDown, Key::kLeft}, 3}, {{Key::kDown, Key::kRight}, 4}};
/// Straight back over open water to the boom that closes the sea, and along it.
const std::vector<Step> kBackOverTheSea{
    {{Key::kDown}, 48}, {{Key::kDown, Key::kLeft}, 3}, {{Key::kDown, Key::kRight}, 4}};
const std::vector<Step> kWalkIntoAWall{
    {{Key::kUp}, 12, true}, {{Key::kUp, Key::kLeft}, 3}, {{Key::kUp}, 3}};

/// Metres a frame (of 1/30 s) by which the camera may move about the vehicle, other than in along
/// its boom. At the boom of seven to fourteen metres that a car has, it is a swing of four to seven
/// degrees a frame: a quick pan, whose frames still overlap by far the most of the picture, so the
/// eye follows it; the cuts that it catches moved one to three metres.
constexpr float kSmoothest = 0.9f;

struct Case {
  const char* set;
  int level;
  const std::vector<Step>& manoeuvre;
  bool boardFirst = false;  ///< Walks to the vehicle, as the bot does, and takes the wheel.
};

class ChaseCameraTest : public PlayTest, public testing::WithParamInterface<Case> {
 protected:
  /// What the camera must neither enter nor lose from view.
  static std::pair<Ref<Object>, Vec3> subject(const Camera& camera) {
    const Ref<Object> driven = DriverSeat::drivenVehicle();
    const ChaseCamera* chase = camera.object().tryGet<ChaseCamera>();
    if (chase && chase->target && !(driven && chase->target->isWithin(*driven))) {
      Ref<Object> body = chase->target;  // A rider's seat, or the walker itself.
      while (!body->tryGet<RigidBody>()) body = body->parent();
      return {body, Vec3(0.6f, 1.8f, 1.8f) * chase->zoom};
    }
    if (!driven) return {};
    return {driven, driven->get<Vehicle>().size};
  }

  /// Holds the arrow key that turns `mover`'s way toward the nearest thing that stops it.
  static void aim(Object& mover, bool backwards) {
    const Vec3 from = mover.position() + kUp * 0.6f;
    std::optional<float> nearest, toward;
    for (float heading = 0; heading < 360; heading += 10) {
      const auto hit =
          raycast({from, headingVector(heading)}, 80, {.bodies = false, .ignoring = mover});
      if (hit && (!nearest || hit->distance < *nearest))
        std::tie(nearest, toward) = std::pair(hit->distance, heading);
    }
    const float facing = headingOf(backwards ? -mover.forward() : mover.forward());
    const float turn = toward ? angleBetween(facing, *toward) : 0;
    // Reversing, the wheel turns the tail the other way.
    const bool right = (turn > 0) != backwards;
    input().post(KeyEvent{Key::kRight, std::abs(turn) > 8 && right});
    input().post(KeyEvent{Key::kLeft, std::abs(turn) > 8 && !right});
  }

  /// Why the view is wrong now, or nothing.
  static std::string fault() {
    const Camera& camera = *Camera::main();
    if (!camera.object().tryGet<ChaseCamera>()) return {};  // A scene of the level's own.
    const Vec3 eye = camera.object().position();
    if (const auto inside = spherecast({eye, kUp}, 0.1f, 0.01f, {.sight = true})) {
      return fmt::format("the camera is in {}", inside->collider->object().name());
    }
    const auto [vehicle, size] = subject(camera);
    if (!vehicle) return {};  // Wrecked.
    const Vec2 screen = display().size;
    for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1),
                               Vec3(-1, 2, -1), Vec3(1, 2, -1), Vec3(-1, 2, 1), Vec3(1, 2, 1)}) {
      const Vec3 point = vehicle->toWorld(corner * size / 2.f);
      const auto pixel = camera.toScreen(point);
      constexpr float kGrace = 8;  // Pixels, as the box stands a little proud of the model.
      if (!pixel || glm::any(glm::lessThan(*pixel, Vec2(-kGrace))) ||
          glm::any(glm::greaterThan(*pixel, screen + kGrace))) {
        return fmt::format("{} is out of view from {:.1f} m", vehicle->name(),
                           glm::distance(eye, vehicle->position()));
      }
    }
    return {};
  }
};

TEST_P(ChaseCameraTest, KeepsOutOfEveryColliderAndTheVehicleWholeInViewAgainstAWall) {
  const Case& test = GetParam();
  play(test.set, test.level);
  driver->wait(3);
  if (test.boardFirst) {
    driver->perform(botFor(test.set)(driver->hands),
                    [] { return bool(DriverSeat::drivenVehicle()); });
    ASSERT_TRUE(DriverSeat::drivenVehicle());
    driver->wait(2);
  }
  std::vector<std::string> faults;
  // The camera's largest move in a frame, seen from the followed body: the boom may come in at
  // once, for that only brings the vehicle nearer, but any other move is a cut to the eye.
  float largest = 0;
  std::optional<Vec3> seen;
  std::pair<Ref<Object>, Ref<Object>> followed;  // By which camera, what.
  for (const Step& step : test.manoeuvre) {
    for (const Key key : step.keys) input().post(KeyEvent{key, true});
    for (float seconds = 0; seconds < step.seconds; seconds += 1 / 30.f) {
      const Ref<Object> mover = subject(*Camera::main()).first;
      if (step.aiming && mover) aim(*mover, step.keys.front() == Key::kDown);
      driver->frame();
      if (std::string wrong = fault(); !wrong.empty() && faults.size() < 5) {
        faults.push_back(fmt::format("{:.1f} s: {}", gameTime().now, wrong));
      }
      const auto [body, size] = subject(*Camera::main());
      if (!body) continue;
      // It follows the vehicle's rise and fall with a lag, on purpose, to steady the picture.
      const Vec3 offset = Camera::main()->object().position() - flat(body->position());
      const std::pair<Ref<Object>, Ref<Object>> now{Camera::main()->object(), body};
      if (seen && followed == now) {
        const Vec3 out = glm::normalize(*seen), move = offset - *seen;
        const float in = std::max(-glm::dot(move, out), 0.f);
        largest = std::max(largest, glm::length(move + out * in));
      }
      std::tie(seen, followed) = std::pair(offset, now);
    }
    for (const Key key : step.keys) input().post(KeyEvent{key, false});
    for (const Key key : {Key::kLeft, Key::kRight}) input().post(KeyEvent{key, false});
  }
  EXPECT_THAT(faults, testing::IsEmpty());
  EXPECT_LT(largest, kSmoothest) << "metres in a frame";
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ChaseCameraTest,
    testing::Values(Case{"derby", 1, kBackIntoAWall}, Case{"arena", 4, kBackIntoAWall},
                    Case{"parking", 1, kBackIntoAWall}, Case{"errands", 1, kWalkIntoAWall},
                    Case{"delivery", 1, kBackIntoAWall}, Case{"sea", 4, kBackOverTheSea},
                    Case{"cargo", 1, kBackIntoAWall}, Case{"errands", 2, kBackIntoAWall, true},
                    Case{"cycle", 1, kWalkIntoAWall}, Case{"race", 2, kBackIntoAWall}),
    [](const auto& info) { return fmt::format("{}{}", info.param.set, info.param.level); });

}  // namespace
}  // namespace wf
