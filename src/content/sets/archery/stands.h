// The things that targets stand on, hang from and ride in.
#pragma once

#include <string_view>

#include "content/art/palette.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/object.h"

namespace wf::archery {

/// What the stands of an environment are made of.
struct StandStyle {
  Color wood, darkWood, stone, cloth, trim;
  std::optional<Color> snow;
};

/// A stand under construction. It stands on the origin of `root`, and the archer looks along z.
struct StandSite {
  Object& root;
  const StandStyle& style;
  std::string_view load;  ///< What it carries, by letter, from left to right.
  Random random;
  art::Land land;
  MeshBuilder b;  ///< The parts that do not move; they become solid.

  int count() const { return static_cast<int>(load.size()); }
  /// The middle of a place in a row.
  float x(int place) const { return (place - (count() - 1) / 2.f) * kPitch; }
  float width() const { return count() * kPitch; }
  /// `color`, under snow where there is any.
  Coat weathered(Color color) const {
    return style.snow ? topped(color, *style.snow) : Coat(color);
  }

  static constexpr float kPitch = 1.12f;
};

using StandKind = void (*)(StandSite&);

// Standing still: still_stands.cpp.
void crates(StandSite& site);
void barrels(StandSite& site);
void stumps(StandSite& site);
void bales(StandSite& site);
void jars(StandSite& site);
void snowmen(StandSite& site);
void columns(StandSite& site);
void piles(StandSite& site);  ///< Mooring posts, in water or ice.
void table(StandSite& site);
void stall(StandSite& site);
void cart(StandSite& site);
void wall(StandSite& site);
void rampart(StandSite& site);  ///< A high wall with a target between each two merlons.
void rack(StandSite& site);     ///< Three shelves, filled from the bottom.
void tower(StandSite& site);
void bough(StandSite& site);  ///< A tree with a long branch to hang things from.
void line(StandSite& site);   ///< A rope with bunting between two poles.

// Moving: moving_stands.cpp.
void wagon(StandSite& site);  ///< Rolls to and fro on rails.
void sled(StandSite& site);
void boat(StandSite& site);
void swing(StandSite& site);
void wheel(StandSite& site);     ///< Turns upright, like a mill's.
void carousel(StandSite& site);  ///< Turns flat.
void popUps(StandSite& site);    ///< They rise from behind a fence in turn.
void hoist(StandSite& site);
void balloons(StandSite& site);  ///< Drifting; they carry bonus fruit or bombs, never targets.

// People: people_stands.cpp.
void porters(StandSite& site);    ///< They stand, each with a tray held overhead.
void strollers(StandSite& site);  ///< They walk to and fro, with their letter on their heads.

}  // namespace wf::archery
