#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"

struct Mix_Chunk;

namespace wf {

class Sound;
class Voice;

/// The sound device. Until it is opened, and where there is none, the game runs silent.
class Speaker {
 public:
  ~Speaker();

  /// False if there is no device.
  bool open();
  /// Holds every voice where it is, for while no frames run.
  void suspend(bool suspended);
  /// Starts a voice; null when silent or when every channel is busy.
  std::shared_ptr<Voice> play(const Sound& sound, bool loop, float volume, float pitch);

 private:
  Mix_Chunk* carrier_ = nullptr;  ///< Endless silence, which a channel's voice overwrites.
  std::vector<std::shared_ptr<Voice>> channels_;
};

inline Speaker& speaker() { return service<Speaker>(); }

}  // namespace wf
