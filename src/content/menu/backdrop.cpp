#include "content/menu/backdrop.h"

#include "content/kit/ads.h"
#include "content/sound/sounds.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/frontend/menu_effects.h"

namespace wf {

void buildBackdrop() {
  makeObject("MenuCamera", {0, 3, -10}).add<Camera>();
  ensureAds();
  Object& music = makeObject("Music");
  music.add<BgSoundController>();
  auto& source = music.add<AudioSource>(sounds::music());
  source.loop = source.playOnWake = true;
}

}  // namespace wf
