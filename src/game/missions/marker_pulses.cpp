/*
 * Chooses the scale toward which an errand's marker pulses, and starts the tween. At the start the
 * choice depends on marker and level; from then on `onFrame` compares the game manager's `point`
 * with a short table of steps that replace the first target. Both ways end in `pulseToward`, where
 * no target means that nothing is started.
 */
#include "game/missions/marker_pulses.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

struct Pulse {
  int marker;
  // The levels on which the marker shares this target.
  std::vector<int> levels;
  Vec3 target;
};
// A pair of marker and level occurs in one row at most, so the order of rows is free. Keep it so
// when adding a level, since the search stops at the first match. Marker 0 has no row for level 4,
// and markers 6 to 9 have rows for levels 9 to 12 alone.
const Pulse kPulses[] = {
    {0, {1, 3, 7}, {0.69f, 0.203f, 1.94f}},   {0, {2, 12}, {0.0195f, 0.0057f, 0.0544f}},
    {0, {5, 8}, {1.0545f, 1.0545f, 1.0545f}}, {0, {6}, {0.416f, 0.67f, 0.3644f}},
    {0, {9}, {0.405f, 0.652f, 0.354f}},       {0, {10}, {0.6237f, 0.2191f, 2.094f}},
    {0, {11}, {0.01937f, 0.00565f, 0.054f}},  {1, {2}, {0.69f, 0.2f, 1.92f}},
    {1, {3, 4, 6}, {0.73f, 0.21f, 2.04f}},    {1, {5}, {0.033f, 0.033f, 0.033f}},
    {1, {7}, {0.028f, 0.028f, 0.028f}},       {1, {8}, {0.019f, 0.0056f, 0.054f}},
    {1, {9}, {0.021f, 0.0061f, 0.0585f}},     {1, {10}, {0.02f, 0.0056f, 0.053f}},
    {1, {11}, {0.0287f, 0.0287f, 0.0287f}},   {1, {12}, {0.015f, 0.0043f, 0.055f}},
    {2, {2}, {0.69f, 0.2f, 1.92f}},           {2, {3, 12}, {0.73f, 0.73f, 0.73f}},
    {2, {4, 9}, {0.0195f, 0.0048f, 0.046f}},  {2, {6, 8}, {0.019f, 0.0055f, 0.0525f}},
    {2, {7}, {0.656f, 0.722f, 0.581f}},       {2, {10}, {0.01872f, 0.0055f, 0.0522f}},
    {2, {11}, {0.01886f, 0.0055f, 0.0526f}},  {3, {2}, {0.69f, 0.2f, 1.92f}},
    {3, {3}, {0.73f, 0.73f, 0.73f}},          {3, {4}, {0.673f, 0.196f, 1.88f}},
    {3, {7}, {0.448f, 0.672f, 0.448f}},       {3, {8}, {0.7933f, 0.58f, 0.58f}},
    {3, {9}, {0.0178f, 0.0052f, 0.04968f}},   {3, {10}, {0.253f, 0.235f, 0.3375f}},
    {3, {11}, {0.7427f, 0.7427f, 0.7427f}},   {3, {12}, {0.022f, 0.0051f, 0.0487f}},
    {4, {2}, {0.69f, 0.2f, 1.92f}},           {4, {3}, {0.73f, 0.73f, 0.73f}},
    {4, {4}, {0.524f, 0.844f, 0.46f}},        {4, {8}, {0.65f, 0.65f, 0.6f}},
    {4, {9}, {0.3909f, 0.655f, 0.223f}},      {4, {10}, {0.02f, 0.0057f, 0.0546f}},
    {4, {11}, {0.022f, 0.022f, 0.022f}},      {4, {12}, {0.508f, 0.69f, 0.531f}},
    {5, {2}, {0.69f, 0.2f, 1.92f}},           {5, {3}, {0.73f, 0.73f, 0.73f}},
    {5, {4}, {0.524f, 0.844f, 0.46f}},        {5, {8}, {0.65f, 0.65f, 0.6f}},
    {5, {9}, {0.785f, 0.785f, 0.785f}},       {5, {10}, {0.654f, 0.5785f, 0.604f}},
    {5, {11}, {0.019f, 0.0056f, 0.0536f}},    {5, {12}, {0.47f, 0.752f, 0.41f}},
    {6, {9}, {0.785f, 0.785f, 0.785f}},       {6, {10, 12}, {0.48f, 0.48f, 0.48f}},
    {6, {11}, {0.878f, 0.878f, 0.878f}},      {7, {9}, {0.785f, 0.785f, 0.785f}},
    {7, {10}, {0.48f, 0.48f, 0.48f}},         {7, {11}, {0.3597f, 0.35967f, 0.161f}},
    {7, {12}, {0.029f, 0.0086f, 0.082f}},     {8, {9}, {0.785f, 0.785f, 0.785f}},
    {8, {10}, {0.48f, 0.48f, 0.48f}},         {8, {11}, {0.3597f, 0.35967f, 0.161f}},
    {8, {12}, {0.5151f, 0.5151f, 0.5151f}},   {9, {9}, {0.785f, 0.785f, 0.785f}},
    {9, {10}, {0.48f, 0.48f, 0.48f}},         {9, {11}, {0.3597f, 0.35967f, 0.161f}},
    {9, {12}, {0.6425f, 0.1875f, 1.79f}},
};

/// A target that takes over at a step of the errand.
struct StepPulse {
  // The row applies on levels up to and including `lastLevel`.
  int marker, lastLevel, step;
  Vec3 target;
};
// Markers 2 to 9 have no row here and keep the pulse they start with. Marker 0 on level 4 stands
// still at first, swings toward 0.69, 0.203, 1.94 at step 2, and toward the much smaller second
// target at step 3.
constexpr std::array kStepPulses{StepPulse{0, 4, 2, {0.69f, 0.203f, 1.94f}},
                                 StepPulse{0, 4, 3, {0.0195f, 0.0057f, 0.0544f}},
                                 StepPulse{1, kLevelSlots, 3, {0.69f, 0.2f, 1.92f}}};

}  // namespace

std::optional<Vec3> MarkerPulse::targetAtStart() const {
  for (const Pulse& row : kPulses) {
    if (row.marker == marker_ && std::ranges::count(row.levels, game().i_CurrentLevel) > 0) {
      return row.target;
    }
  }
  return {};
}

std::optional<Vec3> MarkerPulse::targetAtStep(int step) const {
  for (const StepPulse& row : kStepPulses) {
    // On level 7 at step 3, marker 0 gets nothing because 7 is past its limit of 4, while marker 1
    // leaves 0.028 on each axis for 0.69, 0.2, 1.92.
    if (row.marker == marker_ && row.step == step && game().i_CurrentLevel <= row.lastLevel) {
      return row.target;
    }
  }
  return {};
}

void MarkerPulse::onStart() { pulseToward(targetAtStart()); }

// Polling `point` lets a marker follow the errand without being told of a new step.
void MarkerPulse::onFrame() { pulseToward(targetAtStep(game().point)); }

void MarkerPulse::pulseToward(std::optional<Vec3> target) {
  if (!target) return;
  // The ping-pong loop is what makes this a pulse; a single run would leave the marker at the
  // target scale.
  scaleTo(object(),
          {.to = target, .time = 0.5f, .ease = Ease::kOutElastic, .loop = Loop::kPingPong});
}

}  // namespace wf
