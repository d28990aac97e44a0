// Whole selection scenes for the current mission set. A set's `buildSelection` is one call:
//
//   [] { buildLevelStrip(); }
//   [] { buildLevelPager(ui::picturesOf({art::View::kTown, art::View::kCoast})); }
//   [] { buildLevelCarousel(buildUnlockScreen()); }
//
// Each serves any number of levels, leads back to the main menu, and after Next opens on the
// following level, or on the last.
#pragma once

#include "content/selection/screen_parts.h"

namespace wf {

class levelselection;

/// Three cards that glide past. With a vehicle screen (vehicle_screens.h), Play leads on to that.
void buildLevelCarousel(Ref<Object> vehicleScreen = {},
                        const ui::LevelPicture& picture = ui::picturesOf());
/// Three cards side by side; a tap starts the level.
void buildLevelStrip(const ui::LevelPicture& picture = ui::picturesOf());
/// One large picture at a time.
void buildLevelPager(const ui::LevelPicture& picture = ui::picturesOf());
/// A strip of large pictures that the set's icon travels along. Slow, so best for few levels.
void buildItemCarousel(const ui::LevelPicture& picture = ui::picturesOf());

/// The carousel alone, as a panel of a larger scene. `pageBases` says where its pages begin;
/// a `back` without a target calls the carousel.
levelselection& buildCarouselPanel(std::string_view title, ui::Action back, Array<int> pageBases,
                                   const ui::LevelPicture& picture, Object& loading);

}  // namespace wf
