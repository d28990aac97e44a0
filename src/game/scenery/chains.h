// Scenery that goes back and forth for ever, each leg starting the other. A scene may pass its own
// legs:
//
//   lift.add<TweenChain>(moveTo, Legs{pass(kAxisY, 3, 2, 0.5f), pass(kAxisY, 0, 4)});
#pragma once

#include "game/scenery/tween_loops.h"

namespace wf {

struct Legs {
  Tween out;   ///< Requested by `startMoving`.
  Tween back;  ///< Requested by `moveDown`.
};

/// Two legs, each of which names the other as its completion.
class TweenChain : public Component {
 public:
  /// `byLevel` holds the legs of the levels that differ.
  TweenChain(TweenKind kind, Legs legs, std::map<int, Legs> byLevel = {})
      : kind_(kind), legs_(std::move(legs)), byLevel_(std::move(byLevel)) {}

  Handlers handlers() const override;
  void onStart() override { startMoving(); }
  void startMoving() { request(&Legs::out, "moveDown"); }
  void moveDown() { request(&Legs::back, "startMoving"); }

 private:
  void request(Tween Legs::*leg, const char* next);

  TweenKind kind_;
  Legs legs_;
  std::map<int, Legs> byLevel_;
};

/// Pops up out of the ground and sinks back.
struct jack : TweenChain {
  jack();
};
/// The same with a shorter rest.
struct jack1 : TweenChain {
  jack1();
};
/// A lift between two heights.
struct loopro : TweenChain {
  loopro();
};
/// A slow swing about x.
struct looproat1 : TweenChain {
  looproat1();
};
/// Spins about x until `startMoving` is sent to it, and swings from then on.
struct looproat : TweenChain {
  looproat();
  void onStart() override;
};

/// Slides from side to side. The clock, not the end of a leg, starts the next.
class FinishMove : public Component {
 public:
  void onStart() override { MoveLeft(); }
  void MoveLeft() { slide(-kReach, &FinishMove::MoveRight); }
  void MoveRight() { slide(kReach, &FinishMove::MoveLeft); }

 private:
  static constexpr float kReach = 3.5f;

  void slide(float x, void (FinishMove::*next)());
};

}  // namespace wf
