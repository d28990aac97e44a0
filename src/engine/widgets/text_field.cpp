#include "engine/widgets/text_field.h"

#include "engine/input/input.h"
#include "engine/widgets/utf8.h"

namespace wf {

void TextField::type(std::string_view characters) {
  for (const char byte : characters) {
    if (static_cast<unsigned char>(byte) >= ' ') text += byte;
  }
  while (!text.empty() && std::ssize(decodeUtf8(text)) > longest) popCharacter(text);
}

void TextField::erase() { popCharacter(text); }

void TextField::onFrame() {
  if (!input().typedText().empty()) type(input().typedText());
  if (input().pressed(Key::kBackspace)) erase();
  const bool caretShown = std::fmod(gameTime().realNow, 1) < 0.5;
  label->setText(text + (caretShown ? "|" : " "));
}

}  // namespace wf
