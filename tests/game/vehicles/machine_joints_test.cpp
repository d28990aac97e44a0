/*
 * Presses and releases the buttons of five machines by message and checks where their joints come
 * to rest. expectMoves() runs a table of presses through hold() and compares the joint's angles
 * and the game's up and down flags after each. The joints are not reset between rows, so a row
 * starts where the one before it left them.
 */
#include "game/vehicles/machine_joints.h"

#include "game/state/game_manager.h"
#include "support/engine_test.h"

namespace wf {
namespace {

class MachineJoints : public EngineTest {
 protected:
  void hold(std::string_view press, float seconds, std::string_view release) {
    // A message that nothing takes fails here, so a misspelt button cannot pass for a joint that
    // did not move.
    ASSERT_TRUE(machine.send(press)) << press;
    runSeconds(seconds);
    ASSERT_TRUE(machine.send(release)) << release;
  }
  /// A joint's angles, each in [-180, 180).
  static Vec3 angles(Ref<Object> joint) {
    const Vec3 euler = joint->localEuler();
    // A raw angle of 315 becomes -45, which lets the tables give turns either way from 0.
    return {angleBetween(0, euler.x), angleBetween(0, euler.y), angleBetween(0, euler.z)};
  }

  /// A button held for a while, where that leaves its joint, and the flags if both were set.
  struct Move {
    const char *press, *release;
    float seconds;
    int joint;
    Vec3 angles;
    bool up = true, down = true;
  };
  void expectMoves(std::initializer_list<Move> moves) {
    for (const Move& move : moves) {
      // Both flags are set before each press, so a false in the table means that the press cleared
      // it.
      game().up = game().down = true;
      hold(move.press, move.seconds, move.release);
      // The extra half second after the release catches a joint that goes on moving.
      runSeconds(0.5f);
      EXPECT_THAT(angles(joints[move.joint]), IsNear(move.angles, 0.1f)) << move.press;
      EXPECT_EQ(std::pair(game().up, game().down), std::pair(move.up, move.down)) << move.press;
    }
  }

  Object& machine = makeObject("Machine");
  Refs<Object> joints{makeObject("A"), makeObject("B"), makeObject("C"), makeObject("D")};
};

TEST_F(MachineJoints, ExcavatorStartsLateAndTakesTwoSecondsForWhateverIsLeft) {
  auto& excavator = machine.add<excavatorMove>();
  std::tie(excavator.fingers, excavator.turn, excavator.arm, excavator.hand) =
      std::tie(joints[0], joints[1], joints[2], joints[3]);
  excavator.colliderFinger = makeObject("Teeth");
  excavator.map = makeObject("Map");
  // The figures fit a delay of 0.2 s: 0.1 s does nothing, and 1.2 s leaves 1 s of the two. Half of
  // 90 degrees gives -45, and the next press covers half of the 45 left, to -67.5.
  expectMoves({{"fingersUp", "pauseFingers", 0.1f, 0, {}},
               {"fingersUp", "pauseFingers", 1.2f, 0, {-45, 0, 0}},
               {"fingersUp", "pauseFingers", 1.2f, 0, {-67.5f, 0, 0}},
               {"fingersDown", "pauseFingers", 3, 0, {}},
               {"rightTurn", "pauseTurn", 1.2f, 1, {0, 0, 30}},
               {"leftTurn", "pauseTurn", 2.2f, 1, {0, 0, -30}},
               {"armUp", "pauseArm", 3, 2, {-19.2f, 0, 0}},
               {"armDown", "pauseArm", 3, 2, {25.75f, 0, 0}},
               {"handUp", "pauseHand", 3, 3, {-89.64f, 0, 0}},
               {"handDown", "pauseHand", 3, 3, {4, 0, 0}}});
  EXPECT_FALSE(excavator.map->active());
  EXPECT_FALSE(excavator.colliderFinger->active());
  machine.send("fingersDown");
  EXPECT_TRUE(excavator.colliderFinger->active());
}

TEST_F(MachineJoints, CannonResumesWhereItPausedAndReportsItsEndJoint) {
  auto& cannon = machine.add<toopcontrol>();
  std::tie(cannon.toopo, cannon.toopo1, cannon.toopo2) = std::tie(joints[0], joints[1], joints[2]);
  // At 15 degrees a second the second press would reach -45 but stops at -30. Down then stops at
  // 9, and 7 s of down1 stop at -90 instead of -105.
  expectMoves({{"up", "stop", 1, 0, {-15, 0, 0}, false, false},
               {"up", "stop", 2, 0, {-30, 0, 0}, false, false},
               {"down", "stop", 3, 0, {9, 0, 0}, false, false},
               {"right", "stop1", 1, 1, {0, 0, 25}, false, false},
               {"left", "stop1", 2, 1, {0, 0, -25}, false, false},
               {"down1", "stop2", 7, 2, {-90, 0, 0}, true, false},
               {"up1", "stop2", 2, 2, {-60, 0, 0}, false, true}});
}

TEST_F(MachineJoints, LiftingArmNeverReportsRaised) {
  machine.add<liftercontro>().controls = joints;
  // Down stops at 40 where 3 s would give 45, and up then takes off 15.
  expectMoves({{"down", "stop", 3, 0, {0, 40, 0}},
               {"up", "stop", 1, 0, {0, 25, 0}, false, false},
               {"right", "stop1", 1, 1, {0, 0, 25}},
               {"left", "stop1", 2, 1, {0, 0, -25}, false, false},
               {"down1", "stop2", 4, 2, {45, 0, 0}},
               {"up1", "stop2", 5, 2, {-15, 0, 0}, false, true}});
}

TEST_F(MachineJoints, ForkCountsAsLoweredHalfASecondAfterThePressEvenIfReleased) {
  machine.add<liftercontroller>().up1 = joints[0]->setLocalPosition({0, 0.1f, 0});
  machine.send("up");
  runSeconds(3);
  EXPECT_TRUE(game().up);
  hold("down", 0.2f, "up2");
  EXPECT_FALSE(game().up || game().down);
  // With the 0.2 s of the press this makes 0.6 s, past the half second, though the button was
  // released long before.
  runSeconds(0.4f);
  EXPECT_TRUE(game().down);
  EXPECT_THAT(joints[0]->localPosition(), IsNear(Vec3(0, 0.19f, 0)));
}

TEST_F(MachineJoints, CraneDrumCannotBeStopped) {
  machine.add<cranecontroller>().controls = joints;
  hold("up", 0.2f, "down");
  runSeconds(0.2f);
  // Stopped after 0.2 s the drum would be at 40. It has turned for the full 0.4 s.
  EXPECT_THAT(angles(joints[0]), IsNear(Vec3(80, 0, 0), 0.1f));
}

}  // namespace
}  // namespace wf
