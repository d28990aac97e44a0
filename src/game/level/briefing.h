#pragma once

#include "engine/widgets/text.h"

namespace wf {

/// Types the delivery mission of the level into the briefing, a character at a time.
class BookReadingScript : public Component {
 public:
  Ref<Text> storywrite;  ///< The text that is typed into.

  Handlers handlers() const override;
  void onStart() override;
  void btnBook(int num);  ///< Stops the typing where it is.

 private:
  Routine AutoTypeLion();

  int Counter = 1;  ///< It types only while this is 1.
  int Count = 0;    ///< Characters typed.
};

/// Pops up the hint "tag1" on level 1, and takes it away again.
class tagScrript : public Component {
 public:
  Handlers handlers() const override;
  void onFrame() override;
  void hidetags();  ///< The hint has grown: shrinks it after a while.
};

}  // namespace wf
