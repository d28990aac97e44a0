#include "game/ui/sliding_dialog.h"

#include "engine/audio/audio_source.h"

namespace wf {

void SlidingDialog::onLateFrame() {
  const Vec3 place = object().localPosition();
  const float distance = std::max(std::abs(place.x), std::abs(place.y));
  // A tween that is still taking it away runs on to its completion, but gets it no further.
  if (distance > reach) object().setLocalPosition(place * (reach / distance));

  const bool shown = distance < reach * 0.999f;
  dimmer->color.a = dim * clamp01(1.5f * (1 - distance / reach));
  if (shown == std::exchange(shown_, shown)) return;
  card->setActive(shown);
  dimmer->object().setActive(shown);
  auto* jingle = object().tryGet<AudioSource>();
  if (shown && jingle) jingle->playOnce(jingle->clip);
}

}  // namespace wf
