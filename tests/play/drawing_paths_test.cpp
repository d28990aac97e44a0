// The game drawn as the processor draws it and as a graphics chip does, multisampled: the same
// frames, but for how the edges in the world are smoothed.
#include <cstdlib>

#include "engine/render/device.h"
#include "support/play_test.h"

namespace wf {
namespace {

/// Chooses the samples with which the devices made while it lives draw the world, and gives back
/// the choice it found.
class ChosenSamples {
 public:
  explicit ChosenSamples(int samples) {
    if (const char* before = std::getenv(kName)) before_ = before;
    setenv(kName, std::to_string(samples).c_str(), 1);
  }
  ~ChosenSamples() { before_ ? setenv(kName, before_->c_str(), 1) : unsetenv(kName); }
  ChosenSamples(const ChosenSamples&) = delete;
  ChosenSamples& operator=(const ChosenSamples&) = delete;

 private:
  static constexpr const char* kName = "WINDFALL_SAMPLES";
  std::optional<std::string> before_;
};

/// The frames compared, in the order in which one run reaches them.
enum Frame { kMenu, kInPlay, kPaused, kFrameCount };

/// How much of a frame two ways of drawing it may show apart. Along an edge in the world each way
/// blends the two sides in its own measure, and where the world fills the screen its edges are
/// many; behind a dialog they are few and dimmed. An interface shifted by a pixel, a dialog left
/// out or a black world lie beyond these.
struct Likeness {
  std::string_view frame;
  float share;  ///< Of the pixels, that may differ by more than `kLevelsApart` in a channel.
};
constexpr std::array<Likeness, kFrameCount> kLikeness{{
    {"the main menu", 0.02f},
    {"level 25 in play", 0.03f},
    {"the pause dialog over it", 0.005f},
}};
constexpr int kLevelsApart = 32;

float shareApart(const Texture& one, const Texture& other) {
  int apart = 0;
  for (std::size_t i = 0; i < one.pixels.size(); ++i) {
    const glm::ivec4 by = glm::abs(glm::ivec4(one.pixels[i]) - glm::ivec4(other.pixels[i]));
    apart += std::max({by.r, by.g, by.b}) > kLevelsApart;
  }
  return static_cast<float>(apart) / static_cast<float>(one.pixels.size());
}

/// A frame drawn with the world's edges smoothed, and drawn again with them left rough, as a
/// window draws them once its frames have come late.
struct Drawn {
  Texture smooth, rough;
};

class DrawingPaths : public PlayTest {
 protected:
  /// Plays to each frame in a game that draws the world with `samples`.
  std::array<Drawn, kFrameCount> drawnWith(int samples) {
    const ChosenSamples chosen(samples);
    std::array<Drawn, kFrameCount> frames;
    // A first run asks over the menu about privacy, then about ads.
    launch().pressWhenReady("Accept");
    driver->pressWhenReady("Accept");
    driver->wait(3);
    frames[kMenu] = drawnNow();
    EXPECT_EQ(driver->host().device().samples(), samples);
    driver->enter({.level = 25});
    driver->pressWhenReady("okbtn");
    driver->wait(2);
    frames[kInPlay] = drawnNow();
    driver->press("PauseBtnUp");
    driver->press("closeAd");  // The pause brings a full-screen ad first.
    driver->wait(2);
    EXPECT_THAT(dialogsOnScreen(), testing::ElementsAre("PauseDialog"));
    frames[kPaused] = drawnNow();
    return frames;
  }

  /// Draws a few frames, as a window would, so that what the processor spares is spared; then
  /// the last one again with rough edges.
  Drawn drawnNow() {
    constexpr int kFramesToSettle = 6;
    Host& host = driver->host();
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
      driver->frame();
      host.draw();
    }
    Drawn drawn{.smooth = host.picture()};
    host.device().smoothsEdges = false;
    host.draw();
    drawn.rough = host.picture();
    host.device().smoothsEdges = true;
    return drawn;
  }
};

TEST_F(DrawingPaths, ShowTheSameFramesButForTheEdgesInTheWorld) {
  const std::array software = drawnWith(0), multisampled = drawnWith(4);
  for (int frame = 0; frame < kFrameCount; ++frame) {
    const auto [name, share] = kLikeness[frame];
    EXPECT_LT(shareApart(software[frame].smooth, multisampled[frame].smooth), share) << name;
    for (const auto& [path, drawn] : {std::pair("software", &software[frame]),
                                      std::pair("multisampled", &multisampled[frame])}) {
      EXPECT_TRUE(drawn->rough.pixels != drawn->smooth.pixels) << name << ", " << path;
      EXPECT_LT(shareApart(drawn->rough, drawn->smooth), share) << name << ", " << path;
    }
  }
}

}  // namespace
}  // namespace wf
