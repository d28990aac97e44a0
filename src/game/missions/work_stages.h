// The stage counters of the excavator, the fork lifter and the roller.
#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Rides on the excavator's bucket: fills it in a "Dig" spot and empties it at the "Enter" place.
class digobj : public Component {
 public:
  /// Entries of `obje`. The holes of the later loads follow kSecondHole.
  enum Piece { kBucketLoad, kFirstHole, kFirstSpoil, kPile, kSecondHole, kPieceCount = 8 };
  /// Entries of `stops`. The later spots follow kSecondSpot.
  enum Marker { kFirstSpot, kFirstDump, kSecondSpot, kMarkerCount = 6 };
  static constexpr float kFullPile = 0.0015f;  ///< The pile's local height scale at the end.

  static int loadsOf(int level) { return level == 1 ? 3 : 5; }
  /// The name of the spot of a load, from 1.
  static std::string spotName(int load) { return fmt::format("1{}complete", load); }

  Refs<Object> obje;
  Refs<Object> stops;
  Refs<Object> controls;  ///< Two, hidden at the win.
  Ref<Object> part;       ///< The dust of a dump.

  void onTriggerStay(Object& other) override;

 private:
  void wait();   ///< The bucket is full.
  void wait1();  ///< The bucket is empty.
  void hide();
  void win();

  int dumped = 0;  ///< The load last tipped out, which a second tap of the button must not repeat.
};

/// Rides on the fork lifter beside its GameWin: takes a load up, sets it down, and takes another.
class load : public Component {
 public:
  /// Entries of `loads`.
  enum Place { kFirstWaiting, kOnFork, kSetDown, kSecondWaiting };
  static constexpr int kStages = 3;
  /// The tags of the stages' triggers.
  static constexpr const char* kTags[kStages] = {"up", "down", "up1"};

  Refs<Object> loads;
  Ref<Object> up1;                    ///< The fork's carriage, lowered after each stage.
  std::array<bool, kStages> check{};  ///< That stage has run.

  void onTriggerStay(Object& other) override;

 private:
  void Unhide();
};

/// Flattens whatever tagged "roller" it runs into, and wins at the twentieth.
class roller : public Component {
 public:
  static constexpr int kGoal = 20;
  static constexpr int kControlCount = 7;

  int i = 0;  ///< Flattened so far.
  Refs<Object> controls;
  Ref<Object> map;

  void onCollisionBegin(const Contact& contact) override;

 private:
  void hide();
  void wait();  ///< Announces the win.
};

}  // namespace wf
