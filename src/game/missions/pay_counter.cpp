/*
 * Takes payment for an errand one note at a time. The level's list of notes gives the bill, and
 * each collision with a "cashpay" object takes the current note off it and shows the next.
 * `checkcount` in the game state ties this to the dragging of notes: a payment sets it and a drag
 * clears it, so one drag pays once however often the colliders touch. The last note sets `gamewin`
 * and leaves the announcement to wait().
 */
#include "game/missions/pay_counter.h"

#include "engine/audio/audio_source.h"
#include "engine/motion/particle_system.h"
#include "engine/tween/tween.h"
#include "game/level/outcome.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

/// The notes that a level is paid with, in their order.
std::span<const int> notesOf(int level) {
  // Row n is for level n + 1, and its entries index both `kNoteValues` and `amountimg`. Level 4
  // has {0, 1, 3}, so its bill is 50 + 100 + 100 = 250.
  static const std::vector<int> kNotes[] = {{0},       {1},          {1, 3},          {0, 1, 3},
                                            {0},       {0, 1},       {1, 3},          {0, 1, 3},
                                            {1, 3, 4}, {0, 1, 3, 4}, {0, 1, 3, 4, 5}, {2}};
  if (level < 1 || level > std::ssize(kNotes)) return {};
  return kNotes[level - 1];
}

}  // namespace

int recipt::billOf(int level) {
  int bill = 0;
  for (const int note : notesOf(level)) bill += kNoteValues[note];
  return bill;
}

void recipt::onStart() {
  timesound->setActive(false);
  totalamount = billOf(game().i_CurrentLevel);
  if (totalamount == 0) return;
  Object& first = amountimg[notesOf(game().i_CurrentLevel).front()]->setActive(true);
  scaleTo(first, {.x = 0.55f, .y = 0.55f, .time = 1.5f, .loop = Loop::kPingPong});
}

void recipt::onFrame() { cashamount->setText(fmt::format("Pay Amount  ${}", totalamount)); }

void recipt::onCollisionBegin(const Contact& contact) {
  GameManager& state = game();
  // The tag is tested first, so that touching anything else does not use up the payment.
  if (contact.other.tag() != "cashpay" || std::exchange(state.checkcount, true)) return;
  const std::span<const int> notes = notesOf(state.i_CurrentLevel);
  // With a single note the index is 0 whatever `cashcount` holds.
  const int paid = notes.size() > 1 ? state.cashcount : 0;
  if (totalamount == 0 || paid >= std::ssize(notes)) return;

  amountimg[notes[paid]]->setActive(false);
  totalamount -= kNoteValues[notes[paid]];
  indicate->setActive(false);
  part->get<ParticleSystem>().play();
  part->get<AudioSource>().play();
  if (paid + 1 < std::ssize(notes)) {
    amountimg[notes[++state.cashcount]]->setActive(true);
    return;
  }
  cashhand->setActive(false);
  state.gamewin = true;
  // The second's delay lets the sparkle and sound play before wait() hides `part`.
  callLater(1, &recipt::wait);
}

void recipt::wait() {
  part->setActive(false);
  finishLevel();
}

}  // namespace wf
