// The pieces that the selection screens share.
#pragma once

#include <functional>

#include "content/art/landscapes.h"
#include "content/kit/theme.h"

namespace wf::ui {

inline constexpr float kBottomRow = -2.75f;  ///< Where the arrows and the way on stand.

/// The picture of a level at a size.
using LevelPicture = std::function<ArtPtr(int level, Vec2 size)>;
/// The current set's icon before these views, level after level in turn.
LevelPicture picturesOf(std::vector<art::View> views = {art::View::kTown, art::View::kCountryRoad,
                                                        art::View::kDesertRoad});

/// Gives a screen its title, its back button and the coin balance, all clear of the ad banner.
struct Header {
  Object& bar;  ///< Everything but the back button.
  Object& back;
  Text& coins;
};
Header addHeader(Object& screen, std::string_view title, Action back);

/// A coloured card with a picture over a caption. The picture is painted to fit.
Object& pictureCard(Object& parent, std::string_view name, Vec2 at, Vec2 size, Color color,
                    const std::function<ArtPtr(Vec2 size)>& picture, std::string_view caption);
Object& levelCard(Object& parent, int level, Vec2 at, Vec2 size, const LevelPicture& picture);
/// Darkens a card of that size and shows a lock on it.
Object& lockOverlay(Object& card, Vec2 size);

/// The arrows and Play of the bottom row.
struct PagingRow {
  Object &back, &next, &play;
};
PagingRow addPagingRow(Object& screen, Action back, Action next, Action play);

/// A line of words on dark glass.
Object& notice(Object& parent, std::string_view text, Vec2 at, float width);
/// A refusal in red, above everything else; it is made inactive.
Object& refusal(Object& parent, std::string_view text, Vec2 at);

/// A golden frame and a tick on a card, shown while `chosen` holds.
void addChoiceFrame(Object& card, Vec2 size, std::function<bool()> chosen);

}  // namespace wf::ui
