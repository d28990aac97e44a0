/*
 * Runs the engine without a screen, writes pictures to PNG files, and works out where windows and
 * user data go. The screenless host builds its drawing surface at the first call that needs one,
 * so a run that only paces opens no graphics context. `screenshot` goes through the virtual `draw`
 * and then `picture`, in that order, so it serves a host with a window as well.
 */
#include "engine/host/host.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>

#include "engine/core/display.h"
#include "engine/host/surface.h"

namespace wf {
namespace {

class Headless : public Host {
 public:
  float pace() override { return 1.f / static_cast<float>(display().targetFrameRate); }
  DrawStats draw() override { return surface().drawComplete(); }
  Texture picture() override { return surface().device().readPixels(); }
  Device& device() override { return surface().device(); }

 private:
  Surface& surface() { return surface_ ? *surface_ : surface_.emplace(); }

  std::optional<Surface> surface_;
};

}  // namespace

DrawStats Host::screenshot(const std::filesystem::path& file) {
  const DrawStats stats = draw();
  const Texture frame = picture();
  // Through a stream of our own, because the encoder would not notice a full disk.
  std::ofstream out(file, std::ios::binary);
  const auto write = [](void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
  };
  const bool encoded =
      stbi_write_png_to_func(write, &out, frame.width, frame.height, 4, frame.pixels.data(), 0);
  // A file that did not open fails here too: its stream drops the writes and the flush reports it.
  if (!encoded || !out.flush()) throw HostError(fmt::format("cannot write {}", file.string()));
  return stats;
}

std::unique_ptr<Host> openHeadless() { return std::make_unique<Headless>(); }

std::filesystem::path userDataFolder(std::string_view application) {
  const char* data = std::getenv("XDG_DATA_HOME");
  // Only an absolute path counts, so an unset, empty or relative variable falls through to the
  // home folder.
  if (data && *data == '/') return std::filesystem::path(data) / application;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share" / application;
}

ScreenArea placeWindow(ScreenArea usable, std::optional<glm::ivec2> size) {
  constexpr glm::ivec2 kLargest{1280, 720};
  constexpr int kNarrowest = 16;
  if (!size) {
    // An area of 1024x700 allows 1244 across by its height, so its own 1024 wins and the window is
    // 1024x576.
    const int width = std::max(
        std::min({kLargest.x, usable.size.x, usable.size.y * kLargest.x / kLargest.y}), kNarrowest);
    size = glm::ivec2(width, width * kLargest.y / kLargest.x);
  }
  return {usable.position + glm::max((usable.size - *size) / 2, 0), *size};
}

std::optional<glm::ivec2> parseDisplaySize(std::string_view text) {
  constexpr int kSmallest = 16, kLargest = 8192;
  const auto side = [](std::string_view digits) {
    int value = 0;
    const char* end = digits.data() + digits.size();
    // Too many digits for an int leave `value` at 0, as does an empty text, and 0 fails the range
    // below. In "720x2" the parse stops at the x, so it is not whole.
    const bool whole = std::from_chars(digits.data(), end, value).ptr == end;
    return whole && value >= kSmallest && value <= kLargest ? value : 0;
  };
  const std::size_t cross = text.find('x');
  if (cross == text.npos) return {};
  const glm::ivec2 size{side(text.substr(0, cross)), side(text.substr(cross + 1))};
  return size.x && size.y ? std::optional(size) : std::nullopt;
}

}  // namespace wf
