/*
 * Plays the cargo levels by touch: each frame it drives along the route, taps the action buttons
 * in reach, and then works the arm if its controls are on screen. The arm is steered by comparing
 * where its tip is with where it should be, and holding a button for each error that is too large.
 * Nothing is planned ahead, so a disturbed arm is simply corrected in later frames.
 */
#include "drive/bots/cargo_bot.h"

#include "drive/bots/driving_bot.h"
#include "drive/screen.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace wf {
namespace {

// One finger for each control, so that the arm can swing, lift and reach in the same frame.
enum Finger { kSwingFinger = 20, kBoomFinger, kReachFinger, kToolFinger };

// False both for a control that does not exist and for one that has no point to press now.
bool inReach(std::string_view control) {
  const Ref<Object> object = findObject(control);
  return object && reachablePoint(*object);
}

/// Keeps a finger on a button, or on none for an empty name. It lifts for a frame between two.
void keep(Hands& hands, Finger finger, std::string_view button) {
  const Ref<Object> object = button.empty() ? nullptr : findObject(button);
  const auto now = hands.position(finger);
  // A finger that is down anywhere but on this button's point is only lifted here. The next call
  // finds it up and presses, so a change from BoomUp to BoomDown takes two frames. A button that
  // moves or goes out of reach also loses its finger.
  if (!object || (now && now != reachablePoint(*object))) return hands.lift(finger);
  hands.hold(finger, *object);
}

// The slack is a dead band that stops the arm from rocking about its goal: with a slack of 2, an
// error of 3 gives `more`, -3 gives `less`, and 1 gives no button.
std::string_view toward(float error, float slack, std::string_view more, std::string_view less) {
  return error > slack ? more : error < -slack ? less : "";
}

float elevationOf(Vec3 line) { return glm::degrees(std::asin(directionOf(line).y)); }

/// One frame of moving the arm's tool into the goal, and of working it there.
void workArm(Hands& hands, const Object& goal, std::string_view toolButton) {
  Object& shoulder = namedObject("Shoulder");
  const Object& machine = *namedObject("Tracks").parent();
  const Vec3 tool = machine.findChild("Tool")->position();
  const auto& zone = goal.get<SphereCollider>();
  const Vec3 target = goal.toWorld(zone.centre);
  const bool there = glm::distance(tool, target) < zone.radius;

  // What hangs from the tip is brought to the goal by bringing the tip as far above it.
  const Vec3 tip = namedObject("Tip").position();
  const Vec3 now = tip - shoulder.position();
  // If the tool hangs 2 below the tip and the target is at height 1, the tip is sent to height 3.
  const Vec3 wanted = target + kUp * (tip.y - tool.y) - shoulder.position();
  const float turn =
      angleBetween(headingOf(tip - machine.position()), headingOf(target - machine.position()));
  // Inside the zone all three errors become 0, which lifts the arm's fingers, and only the tool
  // button is held.
  const float moving = there ? 0 : 1;
  keep(hands, kSwingFinger, toward(moving * turn, 2, "SwingRight", "SwingLeft"));
  keep(hands, kBoomFinger,
       toward(moving * (elevationOf(wanted) - elevationOf(now)), 1.5f, "BoomUp", "BoomDown"));
  keep(hands, kReachFinger,
       toward(moving * (glm::length(wanted) - glm::length(now)), 0.3f, "ReachOut", "ReachIn"));
  keep(hands, kToolFinger, there ? toolButton : "");
}

// Works on one goal at a time: the first of these tags that is found in the scene wins, so the
// order is a priority.
void workMachine(Hands& hands) {
  for (const auto& [tag, button] : {std::pair("Enter", "ToolOpen"),
                                    {"Drop", "ToolOpen"},
                                    {"Dig", "ToolClose"},
                                    {"Collect", "ToolClose"}}) {
    if (const Ref<Object> goal = findTagged(tag)) return workArm(hands, *goal, button);
  }
}

}  // namespace

Routine playCargo(Hands& hands) {
  Chauffeur chauffeur(hands);
  // Has no end of its own; whoever runs the coroutine has to stop it.
  for (;; co_await nextFrame()) {
    chauffeur.followRoute();
    for (const char* action : {"Tip load", "Start winch", "Line up"}) {
      for (Ref<Object> button : findAllNamed(action)) {
        if (const auto point = reachablePoint(*button)) {
          // Held fingers go up first, so the tap is the only touch. Those still needed are put
          // down again in later passes.
          hands.liftAll();
          co_await hands.tap(*point);
        }
      }
    }
    if (inReach("SwingLeft")) {
      workMachine(hands);
    } else {
      // Without the arm's controls, this finger stays up while there is a Brake to reach, and
      // otherwise holds ForkUp.
      keep(hands, kToolFinger, inReach("Brake") ? "" : "ForkUp");
    }
  }
}

}  // namespace wf
