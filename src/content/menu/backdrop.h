#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Where the backdrop leaves room, in the middle of the view, for a vehicle on show.
inline constexpr Vec3 kShowPlace{0, 0, 0};

/// The farm that the menus stand before, with its camera; also starts the music and the ads.
void buildBackdrop();
/// The music and the ads alone, for a screen with a scene of its own.
void startMusicAndAds();
/// Adds the archer to the foreground, taking aim at a melon.
void addArcherAtPractice();

}  // namespace wf
