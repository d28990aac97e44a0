#pragma once

#include "engine/widgets/text.h"

namespace wf {

/// One line of text that takes what is typed for as long as it is live.
class TextField : public Component {
 public:
  std::string text;
  int longest = 20;  ///< In characters.
  Ref<Text> label;   ///< Shows the text and a blinking caret; align it left.

  /// These are what the keyboard does, and what on-screen keys can do in its place.
  void type(std::string_view characters);
  void erase();

  void onFrame() override;
};

}  // namespace wf
