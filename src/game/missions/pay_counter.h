#pragma once

#include "engine/widgets/text.h"

namespace wf {

/// The pay counter that ends an errand: each note dragged onto it pays, and the last one wins.
class recipt : public Component {
 public:
  /// What each entry of `amountimg` is worth.
  static constexpr std::array kNoteValues{50, 100, 500, 100, 100, 100};

  Ref<Object> cashhand;   ///< Holds the notes, and goes with the last.
  Ref<Object> part;       ///< Sparkles and sounds at each payment.
  Ref<Object> indicate;   ///< Shows the way until the first payment.
  Ref<Object> timesound;  ///< A sound that ends at the counter.
  Ref<Text> cashamount;
  Refs<Object> amountimg;  ///< The notes; one is shown at a time.

  /// What has to be paid on a level.
  static int billOf(int level);

  void onStart() override;
  void onFrame() override;
  void onCollisionBegin(const Contact& contact) override;
  void wait();  ///< Announces the win.

 private:
  int totalamount = 0;  ///< Still due.
};

}  // namespace wf
