#pragma once

#include <gmock/gmock.h>

#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace wf {

inline constexpr float kFrame = 1.f / 30;

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
  return glm::distance(Vec3(arg), Vec3(expected)) <= tolerance;
}

/// Matches a vector that lies within a millimetre of `expected`.
inline auto IsNear(Vec3 expected) { return IsNear(expected, 1e-3f); }

/// A bare engine with an empty scene. An error in the log fails the test unless it was expected.
class EngineTest : public testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(service<Log>().errors, expectedErrors) << service<Log>().lastError;
  }

  void runFrames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.frame(kFrame);
  }
  void runSeconds(float seconds) { runFrames(static_cast<int>(std::lround(seconds / kFrame))); }

  /// One finger event, then one frame.
  void touch(TouchPhase phase, Vec2 pixel, int finger = 0) {
    input().post(FingerEvent{finger, phase, pixel});
    runFrames();
  }

  Engine engine;
  int expectedErrors = 0;
};

}  // namespace wf
