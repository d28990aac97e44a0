#include "game/vehicles/chase_camera.h"

#include "drive/bots/bots.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "game/vehicles/vehicle.h"
#include "support/play_test.h"

namespace wf {
namespace {

/// Held keys, one step of a manoeuvre; or, while `aiming`, the arrow keys that turn the way it
/// goes toward the nearest wall, as a player would steer.
struct Step {
  std::vector<Key> keys;
  float seconds;
  bool aiming = false;
};
/// Back into the nearest wall, along it, away, and forward into it again.
const std::vector<Step> kAgainstAWall{{{Key::kDown}, 7, true},
                                      {{Key::kDown, Key::kLeft}, 3},
                                      {{Key::kUp}, 3},
                                      {{Key::kUp}, 5, true},
                                      {{Key::kUp, Key::kRight}, 2}};
/// Straight back over open water, toward the boom that closes the sea, and round.
const std::vector<Step> kAtSea{
    {{Key::kDown}, 10}, {{Key::kDown, Key::kLeft}, 3}, {{Key::kUp, Key::kRight}, 4}};
/// On foot or on a bicycle, which only go forward.
const std::vector<Step> kForwardIntoAWall{
    {{Key::kUp}, 8, true}, {{Key::kUp, Key::kLeft}, 3}, {{Key::kUp, Key::kRight}, 3}};

/// What a player must see in every frame that the chase camera draws.
constexpr float kMostNear = 0.08f;  ///< Of the picture, within a metre of the eye.
constexpr float kLeastSubject = 0.003f, kMostSubject = 0.35f;
constexpr float kMostHidden = 0.5f;
constexpr int kHiddenFrames = 6;  ///< For so long a post passing in front may hide more.
constexpr float kMostTurn = 10;   ///< Degrees a frame, but at a cut to another camera.

struct Row {
  const char* set;
  int level;
  const std::vector<Step>& manoeuvre;
  bool boardFirst = false;  ///< Walks to the vehicle, as the bot does, and takes the wheel.
};

class ChaseCameraTest : public PlayTest, public testing::WithParamInterface<Row> {
 protected:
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

  /// Checks the picture of one frame against what went before, and says what is wrong with it.
  struct Watch {
    Ref<Camera> camera;
    Refs<Object> subject;
    Vec3 forward;
    int hiddenFor = 0;
    int frames = 0;  ///< Measured.

    std::vector<std::string> faults(Device& device) {
      const Ref<Camera> now = Camera::main();
      if (!now || now->kind != "chase") {
        camera = nullptr;  // A scene of the level's own, as a close-up, answers for itself.
        return {};
      }
      std::vector<std::string> found;
      const Vec3 ahead = now->object().forward();
      if (camera == now && subject == now->subject) {
        const float turn = glm::degrees(std::acos(std::clamp(glm::dot(forward, ahead), -1.f, 1.f)));
        if (turn > kMostTurn) found.push_back(fmt::format("turns {:.0f} degrees", turn));
      }
      std::tie(camera, subject, forward) = std::tuple(now, now->subject, ahead);
      const ViewMeasure seen = device.measure(*now);
      ++frames;
      if (seen.nearShare > kMostNear) {
        found.push_back(fmt::format("{:.0f}% of it lies within a metre", seen.nearShare * 100));
      }
      if (seen.subjectShare < kLeastSubject || seen.subjectShare > kMostSubject) {
        found.push_back(fmt::format("the subject fills {:.1f}%", seen.subjectShare * 100));
      }
      hiddenFor = seen.subjectHidden > kMostHidden ? hiddenFor + 1 : 0;
      if (hiddenFor > kHiddenFrames) {
        found.push_back(fmt::format("{:.0f}% of the subject is hidden", seen.subjectHidden * 100));
      }
      return found;
    }
  };
};

TEST_P(ChaseCameraTest, ShowsWhatItFollowsWholeWithNothingAgainstTheLens) {
  const Row& row = GetParam();
  // Shares of the picture hardly change with its size, and a smaller one is measured sooner.
  launch({.set = row.set, .level = row.level, .size = {640, 360}}).pressWhenReady("okbtn");
  driver->wait(2);
  // The bot plays on until the player is out on foot, or at the wheel when the row says so.
  const auto ready = [&] {
    const Ref<Camera> camera = Camera::main();
    return camera && camera->kind == "chase" && (!row.boardFirst || DriverSeat::drivenVehicle());
  };
  if (!ready()) {
    driver->perform(botFor(row.set)(driver->hands), ready);
    ASSERT_TRUE(ready());
    driver->wait(1);
  }
  std::vector<std::string> faults;
  Watch watch;
  int frames = 0;
  for (const Step& step : row.manoeuvre) {
    for (const Key key : step.keys) input().post(KeyEvent{key, true});
    for (float seconds = 0; seconds < step.seconds; seconds += Driver::kFrameSeconds, ++frames) {
      const Ref<Camera> camera = Camera::main();
      const Ref<Object> mover = camera && !camera->subject.empty() ? camera->subject[0] : nullptr;
      if (step.aiming && mover) aim(*mover, step.keys.front() == Key::kDown);
      driver->frame();
      for (const std::string& wrong : watch.faults(driver->host().device())) {
        if (faults.size() < 6) faults.push_back(fmt::format("{:.1f} s: {}", gameTime().now, wrong));
      }
    }
    for (const Key key : step.keys) input().post(KeyEvent{key, false});
    for (const Key key : {Key::kLeft, Key::kRight}) input().post(KeyEvent{key, false});
  }
  EXPECT_THAT(faults, testing::IsEmpty());
  EXPECT_GT(watch.frames, frames / 2) << "frames that the chase camera drew";
}

/// The first, a middle and the last level of every set in which the player drives, rides or
/// walks: among shop fronts and the gaps between buildings, past trees, along the arena's barrier,
/// with the quad bike's cart, and on foot.
INSTANTIATE_TEST_SUITE_P(
    Sets, ChaseCameraTest,
    testing::Values(Row{"arena", 1, kAgainstAWall}, Row{"arena", 12, kAgainstAWall},
                    Row{"arena", 24, kAgainstAWall}, Row{"derby", 1, kAgainstAWall},
                    Row{"derby", 6, kAgainstAWall}, Row{"derby", 12, kAgainstAWall},
                    Row{"cargo", 1, kAgainstAWall}, Row{"cargo", 9, kAgainstAWall},
                    Row{"cargo", 17, kAgainstAWall}, Row{"parking", 1, kAgainstAWall},
                    Row{"parking", 5, kAgainstAWall}, Row{"parking", 10, kAgainstAWall},
                    Row{"errands", 1, kForwardIntoAWall}, Row{"errands", 6, kAgainstAWall, true},
                    Row{"errands", 12, kAgainstAWall, true}, Row{"delivery", 1, kAgainstAWall},
                    Row{"delivery", 5, kAgainstAWall}, Row{"delivery", 10, kAgainstAWall},
                    Row{"cycle", 1, kForwardIntoAWall}, Row{"cycle", 4, kForwardIntoAWall},
                    Row{"cycle", 8, kForwardIntoAWall}, Row{"sea", 1, kAtSea},
                    Row{"sea", 6, kAtSea}, Row{"sea", 12, kAtSea}, Row{"race", 1, kAgainstAWall},
                    Row{"race", 2, kAgainstAWall}, Row{"race", 3, kAgainstAWall}),
    [](const auto& info) { return fmt::format("{}{}", info.param.set, info.param.level); });

}  // namespace
}  // namespace wf
