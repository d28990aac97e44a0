// The damage that the arena's cars do to one another, and the wrecks that they leave.
#pragma once

#include <array>

#include "engine/widgets/image.h"
#include "game/state/game_manager.h"

namespace wf {

inline constexpr float kWreckHeight = 877;  ///< Wrecks come to lie here, so the ground has to.

/// One of the four places for an enemy car.
struct EnemySlot {
  std::string_view tag;
  bool GameManager::*destroyed;  ///< While it is set, no other car of this slot can be wrecked.
  std::string_view wreck;        ///< A stored template.
  float overturnedSeconds;       ///< How long the wreck of an overturned car stays.
};
inline constexpr std::array kEnemySlots{EnemySlot{"Enemy", &GameManager::enemy1, "car1", 10},
                                        EnemySlot{"Enemy1", &GameManager::enemy2, "car2", 10},
                                        EnemySlot{"Enemy2", &GameManager::enemy3, "car3", 5},
                                        EnemySlot{"Enemy3", &GameManager::enemy4, "car4", 5}};

/// The slot that an object's tag names, or null.
const EnemySlot* slotOf(const Object& car);
/// The top-level object that this one is, or is a part of.
Object& topmostOf(Object& object);
/// The player's health in the arena.
Image& playerBar();
/// Puts a stored wreck where `car` is, sets it alight, and clears it away after `seconds`.
void leaveWreck(std::string_view name, const Object& car, float seconds);

/// On an enemy car: it suffers from the player's bullets, missiles and rams.
struct playheal : Component {
  void onCollisionBegin(const Contact& contact) override;
};

/// On the player's car: it suffers from missiles and rams, and so does the car that it rams.
struct EnemHealth : Component {
  void onCollisionBegin(const Contact& contact) override;
};

/// On an enemy car: wrecks it when its trigger touches the ground. That counts as no kill.
class aicount : public Component {
 public:
  Handlers handlers() const override;
  void onTriggerEnter(Object& other) override;
  void addobj1();  ///< Asks the spawner for one more, if there is room.

 private:
  bool check = false;  ///< It has touched the ground.
};

}  // namespace wf
