/*
 * Plays the arena mode through a driver that presses buttons and advances game time, then reads
 * the result from the counters in game(), from tagged or named objects and from the dialogs shown.
 * ArenaLevel lets the bot play whole levels, while ArenaTest mostly holds the enemies still with
 * playQuietly so that a test can place cars and deliver hits itself. The game reacts as time
 * advances, so many checks come after a wait or a frame. MouseTurret needs no level and builds its
 * own small scene.
 */
#include "content/kit/fleet.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/archery/spawner.h"
#include "game/combat/endings.h"
#include "game/combat/opponents.h"
#include "game/combat/pickups.h"
#include "game/combat/weapons.h"
#include "game/combat/wrecks.h"
#include "support/engine_test.h"
#include "support/play_test.h"
#include "support/screen_checks.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ArenaLevel = LevelTest;

TEST_P(ArenaLevel, TheBotWins) {
  // The modulo keeps the car index in range and lets the cars take turns across the levels.
  play("arena", GetParam(), GetParam() % kPlayerCars);
  expectBotWins();
  // The least number of kills in a win repeats every eight levels: level 1 gives 0 + 2 = 2, level
  // 8 gives 7 + 2 = 9, and level 9 is back at 2.
  EXPECT_GE(game().enemy, (GetParam() - 1) % 8 + 2);
}
INSTANTIATE_TEST_SUITE_P(All, ArenaLevel, levelsUpTo(kLastArenaLevel));

class ArenaTest : public PlayTest {
 protected:
  /// Starts a level with four enemies, which stay where they are put.
  void playQuietly(int level, int vehicle = 0) {
    launch({.set = "arena", .level = level, .vehicle = vehicle});
    const Object& grounds = namedObject("Arena");
    const auto& cars = game().go_Level[level]->get<Reinforcements>().cars;
    // Slot 0 is left out here. Slots 1, 2 and 3 land at x = -6, 0 and 6, side by side in the
    // arena's own space.
    for (int slot = 1; slot < cars.count(); ++slot)
      spawn(cars[slot], grounds.toWorld({6 * slot - 12, 0, 30}));
    // This has to follow the spawning, or the cars just added would keep their Hunter running.
    for (Ref<Hunter> hunter : world().findAll<Hunter>()) hunter->setEnabled(false);
    driver->pressWhenReady("okbtn");
  }
  static Object& player() { return namedObject("Player"); }
  template <class T>
  static T& part() {
    // Takes the first T below the player, so the player must carry at least one.
    return *player().findBelow<T>()[0];
  }
  static float barOf(const Object& car) {
    return car.findChild("Canvas")->child(0).get<Image>().fill();
  }
  /// Stands an enemy at that place as seen from the player, and lets the triggers notice.
  Object& bring(std::string_view tag, Vec3 offset) {
    Object& car = findTagged(tag)->setPosition(player().toWorld(offset));
    driver->wait(0.2f);
    return car;
  }
  static void touch(std::string_view tag) {
    // Calls the trigger handler directly with a new object, so no real pickup has to appear or be
    // driven into.
    part<weaponcollect>().onTriggerEnter(makeObject("Pickup").setTag(tag));
  }
  static void strike(Object& car, Object& by) {
    // Only the struck car is told. A crash that both cars should feel takes two calls with the
    // roles swapped.
    car.notify(&Component::onCollisionBegin, Contact{by, by});
  }
  static void strikeWith(Object& car, std::string_view tag) {
    strike(car, makeObject("Shot").setTag(tag));
  }
  void overturn(Object& car) {
    car.setPosition(car.position() + kUp * 2.2f).setEuler({0, 0, 180});
    driver->wait(0.8f);
  }
};

TEST_F(ArenaTest, IsReachedThroughTheCarouselAndTheUnlockScreenAndFitsANarrowScreen) {
  launch({.size = kExtremeScreens[0]});
  for (const char* handler : {"Accept", "Accept", "openSets"}) driver->pressWhenReady(handler);
  driver->pressWhenReady("chooseSet", 1);
  driver->pressWhenReady("select", 2);
  for (const char* handler : {"Play", "next", "adbutton", "nextlevel", "okbtn"}) {
    driver->pressWhenReady(handler);
  }
  // Level 2 comes from the item given to "select", and car 1 from the single "next" on the
  // carousel.
  EXPECT_EQ(std::pair(game().i_CurrentLevel, game().carsno), std::pair(2, 1));
  for (const char* tag : {"collectbullet", "collectmissile"}) touch(tag);
  driver->frame();
  EXPECT_THAT(handlersInReach(), testing::IsSupersetOf({"shoot", "SpawnProjectile1"}));
  expectButtonsWellPlaced();
}

TEST_F(ArenaTest, TwoShotsWreckALockedCarAndAFreshOneComesIn) {
  playQuietly(2);
  touch("collectbullet");
  // A Ref turns false once its object is destroyed, which the check after the second shot relies
  // on.
  const Ref<Object> enemy = bring("Enemy1", {4, 0, 18});
  driver->press("shoot");
  driver->wait(0.2f);
  EXPECT_NEAR(barOf(*enemy), 0.3f, 1e-5);
  driver->press("shoot");
  driver->wait(0.2f);
  EXPECT_FALSE(enemy);
  // A level 2 pickup holds 6 bullets and a press uses 2, so two presses leave 6 - 4 = 2. The kill
  // takes totalenemy from 4 to 3 until the replacement arrives.
  EXPECT_EQ(std::tuple(game().shoot, game().enemy, game().totalenemy), std::tuple(2, 1, 3));
  // The numbering is shifted by one: tag Enemy1 belongs to flag enemy2 and wreck car2. The flag
  // stays up while the wreck lies there, and the new car comes only after both are gone.
  EXPECT_TRUE(game().enemy2 && !game().playermissile && findObject("car2"));

  driver->wait(10);
  EXPECT_FALSE(findObject("car2") || game().enemy2);
  driver->wait(2);
  EXPECT_TRUE(findTagged("Enemy1"));
  EXPECT_EQ(game().totalenemy, 4);
}

TEST_F(ArenaTest, AMissileHomesWithALockAndNeverOutstaysItsTime) {
  playQuietly(2);
  auto& gun = part<ShootFromMouse>();
  gun.SpawnProjectile1();
  driver->wait(0.2f);
  // With nothing locked the missile flies straight ahead at 40, and it is gone 1.6 seconds after
  // launch.
  EXPECT_NEAR(findTagged("Missle")->get<RigidBody>().velocity.z, 40, 0.1f);
  driver->wait(1.4f);
  EXPECT_FALSE(findTagged("Missle"));

  const Ref<Object> enemy = bring("Enemy", {-5, 0, 20});
  gun.SpawnProjectile1();
  driver->wait(1.2f);
  EXPECT_FALSE(enemy);

  // Of two in the lock one leaves; then the lock is lost before the missile has homed once.
  const Ref<Object> staying = bring("Enemy1", {-3, 0, 20});
  bring("Enemy2", {3, 0, 20});
  // Moving Enemy2 far to the side takes it out of the lock, which must then still hold Enemy1.
  bring("Enemy2", {20, 0, 5});
  EXPECT_EQ(gun.locked(), staying);
  gun.SpawnProjectile1();
  bring("Enemy1", {-20, 0, 5});
  EXPECT_TRUE(findTagged("Missle"));
  // Together with the 0.2 seconds inside bring this makes 2.1 seconds since launch, by which time
  // a missile without a target must be gone too.
  driver->wait(1.9f);
  EXPECT_FALSE(findTagged("Missle"));
}

TEST_F(ArenaTest, ALockLeftOverFromTheLastAttemptIsLetGoAtTheStart) {
  play("arena", 2);
  // The flag lives in game(), which outlasts the scene, so loading the scene again starts with a
  // stale lock.
  game().playermissile = true;
  loadScene(kGameplayScene);
  driver->pressWhenReady("okbtn");
  EXPECT_FALSE(game().playermissile);
}

TEST_F(ArenaTest, ARamIsFeltTwiceAndASlotStaysLockedForTwoSeconds) {
  playQuietly(8);
  Object& enemy = *findTagged("Enemy");
  // Both cars get their own collision report, as in a real crash, and the two bar values are the
  // totals after both reports.
  strike(enemy, player());
  strike(player(), enemy);
  EXPECT_FLOAT_EQ(barOf(enemy), 0.5f);
  EXPECT_FLOAT_EQ(playerBar().fill(), 0.95f);

  // Giving two cars the same tag puts them in one slot. The first missile kill locks it, so the
  // twin survives its own hit and is counted only by a contact after the two seconds.
  const Ref<Object> twin = findTagged("Enemy1")->setTag("Enemy");
  strikeWith(enemy, "Missle");
  strikeWith(*twin, "Missle");
  driver->wait(2.1f);
  EXPECT_TRUE(twin && game().enemy == 1);
  strikeWith(*twin, "anything");
  EXPECT_EQ(game().enemy, 2);
}

TEST_F(ArenaTest, AnOverturnedEnemyIsNoKill) {
  playQuietly(1);
  overturn(*findTagged("Enemy2"));
  // Unlike a shot car, an overturned one leaves its wreck without raising its flag or adding to
  // the kills.
  EXPECT_TRUE(findObject("car3") && !findTagged("Enemy2") && !game().enemy3);
  EXPECT_EQ(std::pair(game().enemy, game().totalenemy), std::pair(0, 3));

  namedObject("GamePlay").add<addenemy>();
  // Two requests lift the total from 3 to 4 and not to 5, so four cars is the limit here.
  for (int call = 0; call < 2; ++call) findTagged("Enemy")->send("addobj1");
  EXPECT_EQ(game().totalenemy, 4);
  driver->wait(5);
  EXPECT_FALSE(findObject("car3"));
}

TEST_F(ArenaTest, PassingTheTargetWinsEvenWithAnEmptyBar) {
  playQuietly(9);
  // Three kills are above the 2 that level 9 needs, so the win must take precedence over the bar
  // emptied next.
  for (const char* tag : {"Enemy", "Enemy1", "Enemy2"}) strikeWith(*findTagged(tag), "Missle");
  playerBar().setFill(0);
  EXPECT_THAT(outcome(), ElementsAre("LevelCompleteDialog"));
}

TEST_F(ArenaTest, AnEnemyInRangeFiresEveryThirtyFiveSecondsAndItsMissileOutlivesIt) {
  playQuietly(1);
  const Ref<Object> enemy = bring("Enemy", {14, 0, 4});
  // With the 0.2 seconds in bring, 14.7 seconds pass without a missile. By 49.2 one hit has cost
  // 0.15, and the next missile shows up before 50.7, which fits shots at about 15 and 50 seconds.
  driver->wait(14.5f);
  EXPECT_FALSE(findTagged("AiMissle"));
  driver->wait(34.5f);
  EXPECT_FLOAT_EQ(playerBar().fill(), 0.85f);
  ASSERT_TRUE(driver->waitUntil([] { return bool(findTagged("AiMissle")); }, 1.5f));
  enemy->destroy();
  driver->wait(1.5f);
  // The second missile still lands after its owner is destroyed: 1 - 2 * 0.15 = 0.7.
  EXPECT_FLOAT_EQ(playerBar().fill(), 0.7f);
}

TEST_F(ArenaTest, APlayerWhoSitsStillIsShotToPieces) {
  play("arena", 1);
  EXPECT_THAT(outcome(170), ElementsAre("LevelOverDialog"));
  EXPECT_TRUE(findObject("Player1"));
  EXPECT_LT(Camera::main()->object().position().y, kWreckHeight + 20);
  driver->pressWhenReady("ReplayBtnUp");
  EXPECT_TRUE(playerBar().fill() == 1 && !game().playermissile);
}

TEST_F(ArenaTest, RollingOverLosesWithAWreckForAllButTheFifthCar) {
  for (const int vehicle : {3, 4}) {
    playQuietly(1, vehicle);
    overturn(player());
    EXPECT_THAT(outcome(), ElementsAre("LevelOverDialog"));
    // Wreck names count from 1, so vehicle 3 leaves Player4. The player object itself is then
    // moved high up, while vehicle 4 stays where it is and leaves no wreck.
    EXPECT_EQ(bool(findObject("Player4")), vehicle == 3);
    EXPECT_EQ(player().position().y > kWreckHeight + 99, vehicle == 3);
  }
}

TEST_F(ArenaTest, EnemiesHoldTheirFireWhileContinueIsOnOffer) {
  play("arena", 17);
  driver->wait(10);
  game().timer = 1;
  EXPECT_THAT(outcome(), ElementsAre("TimeOverDialog"));
  const float health = playerBar().fill();
  // Eighty seconds span more than two firing intervals of 35, so an enemy still shooting would
  // show in the bar.
  driver->wait(80);
  EXPECT_EQ(playerBar().fill(), health);
  driver->pressWhenReady("unlock1");
  expectBotWins();
}

TEST_F(ArenaTest, RunningDryOnRationsEndsTheGameOnceAndContinuePlaysOn) {
  playQuietly(4);
  const Text& counter = *namedObject("Ration").get<remainshoot>().shoot;
  // The counter is white at 4 and changes colour from 3 down. It needs a frame to pick up the new
  // count.
  for (const auto& [left, text, white] :
       {std::tuple{4, "04", true}, {3, "03", false}, {1, "01", false}}) {
    game().shoot = left;
    driver->frame();
    EXPECT_EQ(std::pair(counter.text(), counter.color == kWhite),
              std::pair(std::string(text), white));
  }
  // The loop leaves one bullet, and a shot takes two, so the count goes to -1.
  driver->press("shoot");
  EXPECT_EQ(counter.text(), "-01");
  EXPECT_THAT(outcome(), ElementsAre("GameOverDialog"));
  driver->pressWhenReady("unlock1");
  driver->wait(3);
  EXPECT_THAT(dialogsOnScreen(), IsEmpty());
  EXPECT_FALSE(findButton("shoot"));
  expectBotWins();
}

TEST_F(ArenaTest, RunningDryAgainAfterContinueEndsTheGameAgain) {
  playQuietly(4);
  game().shoot = 0;
  EXPECT_THAT(outcome(), ElementsAre("GameOverDialog"));
  driver->pressWhenReady("unlock1");
  driver->wait(3);
  touch("collectbullet");
  // The pickup gives 6 bullets, and three shots of 2 bring the count back to 0. Being refilled
  // first is what lets the dialog come a second time.
  for (int shot = 0; shot < 3; ++shot) driver->pressWhenReady("shoot");
  EXPECT_EQ(game().shoot, 0);
  EXPECT_THAT(outcome(), ElementsAre("GameOverDialog"));
}

TEST_F(ArenaTest, PickupsHoldMoreOnLaterStagesAndOneOfAKindIsTakenAtATime) {
  playQuietly(1);
  for (const auto& [level, bullets] :
       {std::pair{9, 4}, {2, 6}, {21, 6}, {14, 8}, {24, 8}, {25, 10}}) {
    game().i_CurrentLevel = level;
    game().shoot = game().missile = 0;
    part<weaponcollect>().active();
    // The second bullet pickup must add nothing: on level 9 the count stays at 4, not 8, with 4 /
    // 2 = 2 missiles.
    for (const char* tag : {"collectbullet", "collectmissile", "collectbullet"}) touch(tag);
    EXPECT_EQ(std::pair(game().shoot, game().missile), std::pair(bullets, bullets / 2)) << level;
  }
}

TEST_F(ArenaTest, PickupsComeAndGoOnTheirTimersAndLowHealthBringsARepair) {
  playQuietly(1);
  auto& collector = part<weaponcollect>();
  collector.fire[0]->setActive(false);

  // The waits add up to 14, 16, 44, 46, 69, 71 and 101 seconds. A beacon thus appears at about 15,
  // goes at about 45, returns at about 70 and is gone again by 101.
  for (const auto& [seconds, shown] :
       {std::pair{14, 0u}, {2, 1u}, {28, 1u}, {2, 0u}, {23, 0u}, {2, 1u}, {30, 0u}}) {
    driver->wait(seconds);
    EXPECT_EQ(findAllNamed("Beacon").size(), shown) << game().timer;
  }
  playerBar().setFill(0.2f);
  driver->wait(1);
  ASSERT_EQ(findAllTagged("Playerhealth").size(), 1u);
  player().setPosition(findTagged("Playerhealth")->position());
  driver->wait(0.2f);
  EXPECT_TRUE(playerBar().fill() == 1 && !findTagged("Playerhealth"));
}

TEST_F(ArenaTest, ShootcountSparesTheLastBulletUnlessAllowed) {
  playQuietly(1);
  auto& gun = part<ShootFromMouse>();
  game().shoot = 3;
  // The first call takes 3 to 1, and the second is refused because it would go below zero. With ok
  // set the same call is let through and ends at -1.
  for (int call = 0; call < 2; ++call) gun.object().send("shootcount");
  EXPECT_EQ(game().shoot, 1);
  gun.ok = true;
  gun.shootcount();
  EXPECT_EQ(game().shoot, -1);
}

TEST_F(ArenaTest, TheBarrelWobblesForHalfASecondWhenAsked) {
  playQuietly(1);
  game().shootcheck = true;
  driver->wait(0.4f);
  EXPECT_NE(namedObject("Barrels").localEuler(), Vec3());
  driver->wait(0.2f);
  EXPECT_EQ(namedObject("Barrels").localEuler(), Vec3());
}

using MouseTurret = EngineTest;

TEST_F(MouseTurret, FollowsThePointerFiresTwiceForAClickAndRestsWhenLocked) {
  auto& camera = makeObject("Camera").add<Camera>();
  Object& turret = makeObject("Turret");
  turret.add<AudioSource>();
  auto& gun = turret.add<ShootFromMouse1>();
  gun.weapon = gun.spawnProjectilePosition = turret;
  gun.projectile = {"Bullet", [](Object& bullet) { bullet.add<RigidBody>(); }};
  gun.smokeParticles = {"Smoke", [](Object&) {}};
  // The life of 9 seconds outlasts the 6 seconds simulated, so no bullet expires and the second
  // count of 2 really means that nothing more was fired.
  gun.projectileLife = gun.pointerDepth = 9;
  input().post(MouseEvent{.position = {1200, 300}});
  touch(TouchPhase::kBegan, {1200, 300}, kMouseFinger);
  runSeconds(3);
  EXPECT_EQ(findAllNamed("Bullet").size(), 2u);
  EXPECT_GT(turret.forward().x, 0.5f);
  EXPECT_NEAR(camera.fieldOfView, 90, 0.2f);

  gun.lockControls = true;
  input().post(KeyEvent{Key::kMouseRight, true});
  // Lifting and pressing again makes a fresh click, which would fire if the lock did not hold.
  touch(TouchPhase::kEnded, {}, kMouseFinger);
  touch(TouchPhase::kBegan, {}, kMouseFinger);
  runSeconds(3);
  EXPECT_EQ(findAllNamed("Bullet").size(), 2u);
  EXPECT_THAT(turret.forward(), IsNear(kForward, 0.01f));
  EXPECT_NEAR(camera.fieldOfView, 55, 0.2f);
}

}  // namespace
}  // namespace wf
