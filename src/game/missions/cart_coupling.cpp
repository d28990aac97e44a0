/*
 * Couples a cart to the quad bike in one of two ways. One offers a button while the bike is in the
 * zone; pressing it puts the bike in place, swaps the loose cart for the coupled one and ends the
 * level through the component on "GamePlay". The other swaps them on contact, holds the bike still
 * for a second and lets the ride go on.
 */
#include "game/missions/cart_coupling.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/level/hud.h"
#include "game/level/outcome.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {
constexpr int kAtTheCart = 2;  ///< Of GameManager::point.
}  // namespace

Handlers joint::handlers() const {
  static const Handler kTable[] = {{"joing", &joint::joing}};
  return kTable;
}

void joint::onTriggerEnter(Object& other) {
  if (other.tag() != "Joint") return;
  jointbtn->setActive(true);
  game().point = kAtTheCart;
}

void joint::onTriggerExit(Object&) {
  game().point = 0;
  jointbtn->setActive(false);
}

void joint::joing() {
  game().point = kAtTheCart;
  jointbtn->setActive(false);
  quadbike->setLocalPosition(kCouplingPlace).setLocalEuler({0, kCouplingHeading, 0});
  namedObject("GamePlay").get<controloff>().off();
  cart->setActive(false);
  cart1->setActive(true);
}

void controloff::off() {
  suspendPlay(controls, {.scaled = {0, 1, 2, 3}, .switched = {4, 6}});
  game().gamewin = true;
  callLater(0.25f, &controloff::wait);
}

void controloff::wait() { finishLevel(); }

void jointed::onTriggerStay(Object& other) {
  if (other.tag() != "joint") return;
  game().i = kThirdControls;
  player->get<RigidBody>().setKinematic(true);
  // `coll` is the zone itself: with it gone, staying inside cannot run this again and queue a
  // second `wait`.
  for (Ref<Object> gone : {indicate, cam1, plane, coll}) gone->setActive(false);
  plan1->setActive(true);
  brake->setLocalScale(0);
  brake1->setLocalScale(0.8f);
  callLater(1, &jointed::wait);
}

void jointed::wait() {
  map->setActive(true);
  mapioc->setActive(true);
  player->get<RigidBody>().setKinematic(false);
}

}  // namespace wf
