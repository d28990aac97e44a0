/*
 * Edits the text from each frame's input, typed characters before backspace, and rewrites the
 * label.
 */
#include "engine/widgets/text_field.h"

#include "engine/input/input.h"
#include "engine/widgets/utf8.h"

namespace wf {

void TextField::type(std::string_view characters) {
  text = oneLine(text.append(characters), longest);
}

void TextField::erase() { popCharacter(text); }

void TextField::onFrame() {
  if (!input().typedText().empty()) type(input().typedText());
  if (input().pressed(Key::kBackspace)) erase();
  // On for the first half of each second: 2.3 shows it, 2.7 does not.
  const bool caretShown = std::fmod(gameTime().realNow, 1) < 0.5;
  label->setText(text + (caretShown ? "|" : " "));
}

}  // namespace wf
