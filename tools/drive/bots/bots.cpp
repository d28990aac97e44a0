/*
 * Looks up the name of a mission set in a fixed table of coroutines; two sets share the driving
 * bot, and an unknown name gives null, so test the result before calling it.
 */
#include "drive/bots/bots.h"

#include "drive/bots/archery_bot.h"
#include "drive/bots/cargo_bot.h"
#include "drive/bots/combat_bot.h"
#include "drive/bots/driving_bot.h"
#include "drive/bots/sea_bot.h"
#include "drive/bots/town_bots.h"

namespace wf {

Bot botFor(std::string_view set) {
  // Built at the first call and then kept. Its keys view string literals, which outlive it.
  static const std::map<std::string_view, Bot> kBots{
      {"archery", playArchery},   {"arena", playArena},     {"derby", playDerby},
      {"cargo", playCargo},       {"parking", playDriving}, {"errands", playErrands},
      {"delivery", playDelivery}, {"cycle", playCycle},     {"sea", playSea},
      {"race", playDriving},
  };
  const auto entry = kBots.find(set);
  return entry == kBots.end() ? nullptr : entry->second;
}

}  // namespace wf
