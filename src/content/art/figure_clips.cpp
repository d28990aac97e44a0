/*
 * Defines the animation clips of the figures as lists of tracks, each of which drives one joint on
 * one channel. Small helpers turn lists of angles or offsets into keys, and larger ones return the
 * tracks for a group of joints. figureClips joins these groups with +, so one set of legs can go
 * with different arms. Groups joined in a clip should not drive the same joint and channel twice.
 */
#include "content/art/people.h"

namespace wf::art {
namespace {

using Tracks = std::vector<Track>;

/// A joint that passes through these angles at even intervals.
Track turns(std::string joint, float seconds, const std::vector<Vec3>& angles,
            Channel channel = Channel::kTurn) {
  Track track{std::move(joint), channel};
  // There is one interval fewer than there are angles: four angles over 0.9 seconds are 0.3 apart.
  // The minimum of 1 covers a single angle, as from holds, where the divisor would be zero.
  const float interval = seconds / std::max<float>(angles.size() - 1, 1);
  // The number of keys already stored is the index of the new one, so the first falls at time 0.
  for (Vec3 angle : angles) track.keys.push_back({interval * track.keys.size(), angle});
  return track;
}

Track moves(std::string joint, float seconds, const std::vector<Vec3>& offsets) {
  return turns(std::move(joint), seconds, offsets, Channel::kMove);
}

Track swings(std::string joint, float period, Vec3 from, Vec3 to) {
  return swingTrack(std::move(joint), Channel::kTurn, from, to, period);
}

Track holds(std::string joint, Vec3 angles) { return turns(std::move(joint), 0, {angles}); }

Tracks operator+(Tracks tracks, const Tracks& more) {
  tracks.insert(tracks.end(), more.begin(), more.end());
  return tracks;
}

// kBreath is shared by the chest, head and arms, and kStride by legs and arms. Tracks of one
// looping clip need matching lengths to stay in step.
constexpr float kBreath = 5, kStride = 1;

Tracks breathing() {
  // Six keys over 5 seconds are one second apart. The repeated angle holds the look to one side,
  // and equal first and last keys let the loop close smoothly.
  return {swings("chest", kBreath, {-1, -2, 0}, {2, 2, 0}),
          turns("head", kBreath, {{}, {2, 22, 0}, {2, 22, 0}, {}, {-3, -18, 0}, {}})};
}

Tracks armsAtEase() {
  return {swings("armL", kBreath, {3, 0, -7}, {-3, 0, -10}), holds("forearmL", {-14, 0, 0}),
          swings("armR", kBreath, {-3, 0, 10}, {3, 0, 7}), holds("forearmR", {-14, 0, 0})};
}

Tracks armsUnderTray() {
  return {holds("armL", {-32, 6, 0}), holds("forearmL", {-68, 0, 0}), holds("armR", {-32, -6, 0}),
          holds("forearmR", {-68, 0, 0})};
}

Tracks striding(float period, float reach) {
  // Everything scales with reach, in degrees. At 26 the knee bends up to 44 and the hips sink by
  // 0.037.
  const Vec3 swing{reach, 0, 0}, bend = swing * 1.7f, bob = kUp * (-reach / 700);
  // The legs do the same thing half a period apart: the right shin's keys are the left's moved on
  // by two. The hips sink twice per period, when the thighs are furthest apart. First and last
  // keys agree, as a loop needs.
  return {swings("thighL", period, -swing, swing), swings("thighR", period, swing, -swing),
          turns("shinL", period, {{}, {}, bend * 0.3f, bend, {}}),
          turns("shinR", period, {bend * 0.3f, bend, {}, {}, bend * 0.3f}),
          moves("hips", period, {bob, {}, bob, {}, bob})};
}

// Each arm starts opposite to the leg on its side in striding, so the two need the same period to
// keep that balance.
Tracks armsSwinging(float period, float reach, float elbow) {
  return {swings("armL", period, {reach, 0, -8}, {-reach, 0, -8}),
          holds("forearmL", {-elbow, 0, 0}), swings("armR", period, {-reach, 0, 8}, {reach, 0, 8}),
          holds("forearmR", {-elbow, 0, 0}),
          swings("chest", period, {elbow / 8, -5, 0}, {elbow / 8, 5, 0})};
}

Tracks fallingBack() {
  // The body lands flat at 0.58 seconds, bounces up to -82 and settles at 0.82. A second track
  // below moves the same joint, which works because it uses another channel.
  Track topple{"body",
               Channel::kTurn,
               {{0, {}},
                {0.2f, {-12, 0, 0}},
                {0.4f, {-42, 0, 0}},
                {0.58f, {-90, 0, 0}},
                {0.7f, {-82, 0, 0}},
                {0.82f, {-90, 0, 0}}},
               false};
  return {topple,
          moves("body", 0.6f, {{}, {0, 0.15f, -0.2f}}),
          turns("armL", 0.9f, {{}, {-110, 0, -40}, {-60, 0, -90}, {0, 0, -75}}),
          turns("armR", 0.9f, {{}, {-130, 0, 30}, {-70, 0, 100}, {0, 0, 110}}),
          turns("thighL", 1.1f, {{}, {-25, 0, 0}, {-60, 0, -8}, {-4, 0, -12}}),
          turns("thighR", 1.1f, {{}, {-5, 0, 0}, {-45, 0, 8}, {-28, 0, 10}}),
          turns("shinR", 1.1f, {{}, {55, 0, 0}}),
          turns("head", 1, {{}, {20, 0, 0}, {0, 25, 0}})};
}

// Knees, then hips, then all the way down: the shins fold to 100 while the hips drop 0.33, and
// only the last key tips the hips to 88. All tracks share kSeconds and have four keys, so each
// pose lines up across the joints.
Tracks crumpling() {
  constexpr float kSeconds = 1.3f;
  Tracks tracks{
      moves("hips", kSeconds, {{}, {0, -0.33f, 0}, {0, -0.36f, 0.05f}, {0, -0.65f, 0.4f}}),
      turns("hips", kSeconds, {{}, {4, 0, 0}, {18, 0, 4}, {88, 0, 0}}),
      turns("head", kSeconds, {{}, {-20, 0, 0}, {25, 0, 0}, {-10, 60, 0}}),
      turns("armL", kSeconds, {{}, {-40, 0, -25}, {-10, 0, -12}, {0, 0, -140}}),
      turns("armR", kSeconds, {{}, {-50, 0, 20}, {-10, 0, 12}, {0, 0, 35}})};
  for (std::string side : {"L", "R"}) {
    tracks.push_back(turns("thigh" + side, kSeconds, {{}, {-14, 0, 0}, {-18, 0, 0}, {-4, 0, 0}}));
    tracks.push_back(turns("shin" + side, kSeconds, {{}, {100, 0, 0}, {92, 0, 0}, {18, 0, 0}}));
  }
  return tracks;
}

}  // namespace

const std::vector<Clip>& figureClips() {
  using enum Playback;
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid. The looping clips end as they begin, Attack returns to rest because it plays once, and
  // the two falls hold so that the figure stays down.
  static const std::vector<Clip> kClips{
      {"idle", kLoop, breathing() + armsAtEase()},
      {"walk", kLoop, striding(kStride, 26) + armsSwinging(kStride, 24, 20)},
      {"run", kLoop, striding(0.6f, 46) + armsSwinging(0.6f, 48, 80)},
      {"carry", kLoop, breathing() + armsUnderTray()},
      {"carryWalk", kLoop, striding(kStride, 24) + armsUnderTray()},
      {"wave",
       kLoop,
       {holds("armR", {0, 0, 135}), swings("forearmR", 0.6f, {0, 0, 5}, {0, 0, 55}),
        holds("armL", {0, 0, -8})}},
      {"cheer",
       kLoop,
       {swings("armL", 0.6f, {0, 0, -125}, {0, 0, -155}),
        swings("armR", 0.6f, {0, 0, 125}, {0, 0, 155}),
        moves("body", 0.6f, {{}, kUp * 0.18f, {}})}},
      {"Attack",
       kOnce,
       {turns("armR", 0.8f, {{}, {-160, 0, 15}, {-55, 0, 0}, {}}),
        turns("chest", 0.8f, {{}, {-10, 25, 0}, {22, -25, 0}, {}})}},
      {"Backward", kHold, fallingBack()},
      {"Death", kHold, crumpling()}};
  return kClips;
}

}  // namespace wf::art
