#include "content/sets/archery/level_designs.h"
#include "content/sets/archery/stand_parts.h"

namespace wf::archery {
namespace {

/// By art::Land.
const std::array kStyles{
    StandStyle{art::kWood, art::kDarkWood, art::kStone, art::kScarlet, art::kCloth},
    StandStyle{rgb(0x9c6238), rgb(0x5e3a22), rgb(0xb8705a), rgb(0x1f8fb8), art::kCloth},
    StandStyle{art::kWood, art::kDarkWood, rgb(0x8d92a6), rgb(0xc73a4a), art::kCloth, art::kSnow}};

}  // namespace

void addStand(Object& field, const Stand& stand, art::Land land, std::uint32_t seed) {
  Object& root = field.addChild("Stand", stand.place()).setLocalScale(stand.scale());
  // Turned only part of the way to the archer, it shows a side and looks less like a cut-out.
  root.setLocalEuler({0, stand.bearing * 0.6f, 0});
  StandSite site{root, kStyles[static_cast<int>(land)], stand.load, Random(seed), land};
  site.b.jitter = 0.03f;
  stand.kind(site);
  makeSolid(root, site.b.build(), Casting::kStatic);
}

}  // namespace wf::archery
