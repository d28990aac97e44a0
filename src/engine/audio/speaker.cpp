#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/voice.h"
#include "engine/core/log.h"

namespace wf {
namespace {

constexpr int kChannels = 32;
constexpr int kBufferSamples = 1024;
/// Leaves room for several loud sounds at once.
constexpr int kChannelVolume = MIX_MAX_VOLUME * 6 / 10;

/// The mixer cannot change pitch, so each voice feeds its channel as an effect.
void feedChannel(int /*channel*/, void* stream, int bytes, void* voice) {
  static_cast<Voice*>(voice)->read({static_cast<float*>(stream), bytes / sizeof(float)});
}

/// Rounds off the peaks of the mix, so that a pile of blasts does not clip.
void limit(void*, Uint8* stream, int bytes) {
  for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
    sample = std::tanh(sample);
  }
}

}  // namespace

bool Speaker::open() {
  if (carrier_) return true;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) != 0) {
    logDebug("no sound device: {}", Mix_GetError());
    return false;
  }
  static std::array<float, kBufferSamples> silence{};
  carrier_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(silence.data()), sizeof silence);
  channels_.resize(Mix_AllocateChannels(kChannels));
  Mix_Volume(-1, kChannelVolume);
  Mix_SetPostMix(limit, nullptr);
  return true;
}

Speaker::~Speaker() {
  if (!carrier_) return;
  Mix_FreeChunk(carrier_);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::suspend(bool suspended) {
  if (carrier_) suspended ? Mix_Pause(-1) : Mix_Resume(-1);
}

std::shared_ptr<Voice> Speaker::play(const Sound& sound, bool loop, float volume, float pitch) {
  const auto slot = std::ranges::find_if(
      channels_, [](const auto& voice) { return !voice || voice->finished(); });
  if (slot == channels_.end()) return nullptr;

  const int channel = static_cast<int>(slot - channels_.begin());
  Mix_HaltChannel(channel);  // From here on the device's thread has let go of the old voice.
  *slot = std::make_shared<Voice>(sound, loop);
  (*slot)->volume = volume;
  (*slot)->pitch = pitch;
  Mix_PlayChannel(channel, carrier_, -1);
  Mix_RegisterEffect(channel, feedChannel, nullptr, slot->get());
  return *slot;
}

}  // namespace wf
