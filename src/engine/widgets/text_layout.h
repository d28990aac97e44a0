#pragma once

#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace wf {

/// Which part of each line stands at the origin. The block is always centred in height.
enum class Align { kLeft, kCentre, kRight };

/// A text with every character in its place.
struct TextLayout {
  struct Request {
    std::string text;
    float size = 0;
    Align align = Align::kCentre;
    Vec2 box;
    bool wrap = false;
    /// A text that `text` begins, such as one being typed out: the letters stand where they will
    /// in it, so that none moves as the rest is added. Ignored if empty or not begun by `text`.
    std::string whole;

    bool operator==(const Request&) const = default;
  };
  struct Letter {
    char32_t character;
    Vec2 pen;
  };

  TextLayout() = default;
  explicit TextLayout(Request request);

  Request request;
  float size = 0;  ///< The requested size, less whatever it took to fit the box.
  std::vector<Letter> letters;
  Rect area{0, 0, 0, 0};  ///< What the lines cover, from capitals to descenders.
};

}  // namespace wf
