/*
 * Chooses clothes for a person by number, so that the same number gives the same person. The
 * public functions pick a wardrobe, by land or for the town, and `dressed` takes one outfit from
 * it and adds skin and hair colour.
 */
#include "content/art/people.h"

namespace wf::art {
namespace {

using enum Garment;
constexpr Color kDenim = rgb(0x3f69a8), kSlate = rgb(0x444c66), kKhaki = rgb(0xb99a66);

/// One of `wardrobe`, on a person of their own.
Outfit dressed(const std::vector<Outfit>& wardrobe, int variant) {
  // Five skins and seven hair colours share no factor with wardrobes of four or six, so the three
  // picks drift apart. In a wardrobe of four, variant 9 takes outfit 1, skin 4 and hair 2, and the
  // cycle closes after 140.
  static constexpr std::array kSkins{rgb(0xf6c39a), rgb(0xd99c6c), rgb(0xfbd3b4), rgb(0x9c6643),
                                     rgb(0xe8b083)};
  static constexpr std::array kHairs{rgb(0x5b3822), rgb(0x2c2320), rgb(0xe2b14e), rgb(0x2c2320),
                                     rgb(0xb5552b), rgb(0x5b3822), rgb(0xd9d6d0)};
  // A copy, so the shared wardrobe keeps its own colours.
  Outfit outfit = cycled(wardrobe, variant);
  outfit.skin = cycled(kSkins, variant);
  outfit.hairColor = cycled(kHairs, variant);
  return outfit;
}

}  // namespace

Outfit outfitOf(Land land, int variant) {
  // In the order of Land. Values left off the end of an outfit keep the defaults of the struct.
  static const std::array<std::vector<Outfit>, 3> kWardrobes{
      {{{kDungarees, kScarlet, kDenim, Hat::kStraw, kScarlet},
        {kDress, kCloth, kAzure, Hat::kHeadscarf, kScarlet, Hair::kLong},
        {kShirt, kSaffron, kDarkWood, Hat::kCap, kSlate, Hair::kBearded},
        {kDress, kSaffron, kPlum, Hat::kNone, kCloth, Hair::kBun}},
       {{kRobe, kAzure, kCloth, Hat::kTurban, kCloth, Hair::kBearded},
        {kRobe, kPlum, kPlum, Hat::kHeadscarf, kTeal, Hair::kLong},
        {kTunic, kTeal, kCloth, Hat::kFez, kScarlet},
        {kRobe, kCloth, kCloth, Hat::kTurban, kScarlet}},
       {{kCoat, kScarlet, kSlate, Hat::kBobble, kSaffron},
        {kCoat, kTeal, kDarkWood, Hat::kFur, kScarlet, Hair::kBearded},
        {kCoat, kSaffron, kDenim, Hat::kBobble, kAzure, Hair::kLong},
        {kCoat, kPlum, kSlate, Hat::kFur, kCloth, Hair::kLong}}}};
  return dressed(kWardrobes.at(static_cast<std::size_t>(land)), variant);
}

Outfit townOutfit(int variant) {
  static const std::vector<Outfit> kWardrobe{
      {kShirt, kScarlet, kDenim, Hat::kCap, kAzure},
      {kDress, kTeal, kTeal, Hat::kNone, kCloth, Hair::kLong},
      {kDungarees, kCloth, rgb(0xf07f24), Hat::kHelmet, kSaffron},
      {kShirt, kCloth, kSlate, Hat::kNone, kScarlet, Hair::kBearded},
      {kShirt, kPlum, kDenim, Hat::kNone, kCloth, Hair::kBun},
      {kShirt, kMoss, kKhaki}};
  return dressed(kWardrobe, variant);
}

}  // namespace wf::art
