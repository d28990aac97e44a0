/*
 * Lists fields of the game state by name, so that code can find, read or set one from text without
 * a branch for each. An entry pairs the name with a member pointer, and the variant keeps the
 * field's type, which std::visit can recover.
 */
#pragma once

#include <string_view>
#include <variant>

#include "game/state/game_manager.h"

namespace wf {

/// A number or flag of the game state under its name.
struct StateField {
  // Views a string literal made by the macro, so it stays valid for the whole run.
  std::string_view name;
  std::variant<bool GameManager::*, int GameManager::*, float GameManager::*> member;
};

// Takes name and pointer from one word, so they cannot drift apart: F(lives) gives "lives" and
// &GameManager::lives. A field renamed in GameManager stops the build here.
#define F(name) \
  StateField { #name, &GameManager::name }
// clang-format off
inline constexpr std::array kStateFields{
    F(backlevel), F(nextlevel), F(e), F(c), F(d), F(mode), F(environment), F(playername),
    F(i_CurrentLevel), F(i_GameMode), F(bus_Number), F(current_Color), F(carsno), F(timok),
    F(blink), F(b_IsTimeEnable), F(b_IsGameOver), F(f_Munites), F(f_Seconds), F(timer),
    F(popcheck), F(b_IsDialogOpened), F(a), F(check1), F(time), F(pause), F(timeover), F(gamewin),
    F(gameover), F(FadeProcess), F(arrowrot), F(watermelon), F(pineapple), F(totalwatermelon),
    F(totalpineapple), F(arrowcount), F(ARROW), F(fuelend), F(fuelamount), F(point), F(pointstop),
    F(checkcount), F(cashcount), F(totalcash), F(cashamount), F(amountcompare), F(amountcount),
    F(pincode), F(pincodeaccept), F(atmcardenter), F(Gera), F(firsttimead), F(lives),
    F(playerhealth), F(barfilling), F(up), F(down), F(rings_collected), F(b_HeadLightStatus),
    F(b_GearBoxFlag1), F(b_GearBoxFlag2), F(dig), F(count), F(i_AcceleratorValue), F(i),
    F(indicate), F(cars), F(enemy1), F(enemy2), F(enemy3), F(enemy4), F(missempty), F(fireempty),
    F(totalenemy), F(playermissile), F(enemymissile), F(shoot), F(missile), F(shootcheck),
    F(enemy), F(falling), F(firsttimetag), F(showtag)};
// clang-format on
#undef F

}  // namespace wf
