/*
 * Checks a single tank: its one-button control, reloading, bonuses, shield, shells and
 * destruction. One loads an arena with a camera and that tank and runs a frame; by default the
 * tank has no collider, so a test acts on it by calling its methods and setting its fields. Time
 * then advances in frames or seconds, with checks just before and just after an expected moment.
 * The two tests on shell hits build their own scenes with physics, so that the hits come from real
 * overlaps.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "party/tank_race_sport/deathmatch/TankDeathmatchController.h"
#include "party/tank_race_sport/last_standing/TankGameController.h"
#include "tests/party/tank_race_sport/TankFixture.h"

using namespace tank_suite;

namespace {

class TankBodyTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;

  // Deathmatch is set inside the scene's builder, before the first frame runs. Each call loads the
  // scene anew, so a loop over cases gets a fresh tank every time.
  template <class T>
  engine::Ref<T> One(bool deathmatch = false, bool physics = false) {
    engine::Ref<T> tank;
    sim.LoadScene("Arena", [&] {
      Camera();
      tank = MakeTank<T>(sim, "PlayerRed", {0, 0}, physics);
      tank->Deathmatch = deathmatch;
    });
    sim.Frames(1);
    return tank;
  }
  static int IconsShown(const TankBody& tank) {
    int shown = 0;
    for (const auto& icon : tank.Bullet) shown += icon->activeSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(TankBodyTest, TheButtonFiresAndReversesOnPressDrivesWhileHeldAndSpinsOnRelease) {
  engine::Ref<TankScript> tank = One<TankScript>();
  // Must not be 0, because the reversal is checked as -spin, which would prove nothing for a spin
  // of 0.
  float spin = tank->curSpeed;
  ASSERT_NE(spin, 0);

  // Closed gate: the press does nothing; the release still resets.
  tank->PlayerButton();
  tank->PressButton();
  sim.Frames(1);
  EXPECT_EQ(tank->BulletCount, 5);
  EXPECT_TRUE(tank->IsRotation);
  EXPECT_EQ(tank->curSpeed, spin);
  tank->MoveTimer = 3;
  tank->ButtonUp();
  EXPECT_EQ(tank->MoveTimer, 0);

  // Open gate: a press fires one shell named after the tank, reverses the spin and drives.
  tank->SetMoveGate(true);
  tank->PlayerButton();
  tank->PressButton();
  // Taken before the frame that handles the press, so the distance below covers 1 + 30 = 31
  // frames: at speed 5 and 60 frames a second that is about 2.58 units.
  engine::Quaternion facing = tank->transform()->rotation();
  engine::Vector3 from = tank->transform()->position();
  sim.Frames(1);
  EXPECT_EQ(tank->BulletCount, 4);
  ASSERT_EQ(Count("Shell"), 1);
  EXPECT_EQ(engine::GameObject::FindWithTag("Shell")->name, "PlayerRed");
  EXPECT_EQ(tank->curSpeed, -spin);
  sim.Frames(30);
  engine::Vector3 moved = tank->transform()->position() - from;
  EXPECT_NEAR(moved.magnitude(), 5 * 31 / 60.0f, 0.05f);
  EXPECT_NEAR(engine::Quaternion::Angle(facing, tank->transform()->rotation()), 0, 0.01f);

  // Release: it spins again on the spot.
  tank->ButtonUp();
  from = tank->transform()->position();
  sim.Frames(30);
  EXPECT_EQ(tank->transform()->position(), from);
  EXPECT_GT(engine::Quaternion::Angle(facing, tank->transform()->rotation()), 10);

  // Empty: a press reverses the spin and drives but fires nothing.
  tank->BulletCount = 0;
  tank->PlayerButton();
  sim.Frames(1);
  EXPECT_EQ(Count("Shell"), 1);
  EXPECT_EQ(tank->curSpeed, spin);
}

TEST_F(TankBodyTest, TheLaserBonusFiresTwoBoltsWithoutShells) {
  engine::Ref<TankScript> tank = One<TankScript>();
  tank->SetMoveGate(true);
  tank->IsBonus = true;
  tank->RandomBonus = 2;
  // With no shells left, two shots show that the bolts cost none. They are counted under the tag
  // Shell because MakeTank uses one template for both.
  tank->BulletCount = 0;
  tank->PlayerButton();
  sim.Frames(1);
  EXPECT_EQ(Count("Shell"), 2);
  EXPECT_EQ(tank->BulletCount, 0);
}

TEST_F(TankBodyTest, ShellsComeBackOneEveryHalfAndASecondWithTheirIcons) {
  engine::Ref<TankScript> tank = One<TankScript>();
  tank->BulletCount = 0;
  tank->BulletTimer = 0;
  // A shell is due every 1.5 seconds: none at 1.45, the first by 1.55, the second by 3.05. The
  // fifth is due at 7.5, so the later waits stop just before and just after that.
  sim.Seconds(1.45);
  EXPECT_EQ(tank->BulletCount, 0);
  EXPECT_EQ(IconsShown(*tank), 0);
  sim.Seconds(0.1);
  EXPECT_EQ(tank->BulletCount, 1);
  sim.Seconds(1.5);
  EXPECT_EQ(tank->BulletCount, 2);
  sim.Frames(1);
  EXPECT_EQ(IconsShown(*tank), 2);
  sim.Seconds(7.5 - 3.05 - 0.1);
  EXPECT_EQ(tank->BulletCount, 4);
  sim.Seconds(0.2);
  EXPECT_EQ(tank->BulletCount, 5);
  sim.Frames(1);
  EXPECT_EQ(IconsShown(*tank), 5);
}

TEST_F(TankBodyTest, ABotFiresBelowZeroAndClimbsBackOnlyWithItsIcons) {
  for (bool icons : {true, false}) {
    engine::Ref<TankAI> bot = One<TankAI>();
    bot->IsNiidUI = icons;
    bot->SetMoveGate(true);
    bot->BulletCount = 0;
    // What the bot waits for before a shot is already met, so it fires within two frames. From a
    // count of 0 that leads to -1, where a player's tank would hold its fire.
    bot->MoveTimer = 1;
    bot->WaitTime = 0;
    bot->IsButtonUp = true;
    sim.Frames(2);
    EXPECT_EQ(bot->BulletCount, -1) << icons;
    EXPECT_EQ(Count("Shell"), 1) << icons;
    // The gate is closed so that no further shot hides the reload. 1.6 seconds are enough for one
    // shell, from -1 to 0, which the bot without icons does not get.
    bot->SetMoveGate(false);
    sim.Seconds(1.6);
    EXPECT_EQ(bot->BulletCount, icons ? 0 : -1) << icons;
  }
}

TEST_F(TankBodyTest, ABonusLastsTenSecondsAndTwoAndAHalfInTheDeathmatch) {
  struct Case {
    bool deathmatch;
    double lasts;
  };
  for (const Case& c : {Case{false, 10.0}, Case{true, 2.5}}) {
    engine::Ref<TankScript> tank = One<TankScript>(c.deathmatch);
    tank->IsBonus = false;
    tank->RandomBonus = 0;
    tank->gameObject()->tag = "Player";
    engine::GameObject* box = Box("Box", "Box", kEffectorLayer, {0, 0}, {1, 1}, true, false);
    engine::Ref<engine::GameObject> boxRef(box);
    tank->OnTriggerEnter2D(*box->GetComponent<engine::BoxCollider2D>());
    ASSERT_TRUE(tank->IsBonus);
    int bonus = tank->RandomBonus;
    EXPECT_GE(bonus, 1);
    EXPECT_LE(bonus, 3);
    // Destruction takes effect at the end of a frame, so the box is checked after one.
    sim.Frames(1);
    EXPECT_FALSE(boxRef);  // taken

    // A second box while the bonus runs gives nothing and still goes.
    engine::GameObject* second = Box("Box", "Box", kEffectorLayer, {0, 0}, {1, 1}, true, false);
    engine::Ref<engine::GameObject> secondRef(second);
    float timer = tank->BonusTimer;
    tank->OnTriggerEnter2D(*second->GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(tank->RandomBonus, bonus);
    EXPECT_EQ(tank->BonusTimer, timer);
    sim.Frames(1);
    EXPECT_FALSE(secondRef);

    // Two frames have run since the pickup. In the deathmatch that makes about 2.38 seconds here,
    // still inside the 2.5 of the bonus, and 0.2 more gives about 2.58, past it.
    sim.Seconds(c.lasts - 0.15);
    EXPECT_TRUE(tank->IsBonus) << c.deathmatch;
    sim.Seconds(0.2);
    EXPECT_FALSE(tank->IsBonus) << c.deathmatch;
  }
}

TEST_F(TankBodyTest, TheShrinkBonusShrinksAndGrowsBackGradually) {
  engine::Ref<TankScript> tank = One<TankScript>();
  tank->IsBonus = true;
  tank->RandomBonus = 1;
  tank->BonusTimer = 0;
  sim.Seconds(5);
  float small = tank->transform()->localScale().x;
  EXPECT_LT(small, 1);
  EXPECT_GT(small, 0.6f);
  // The bonus is over after 10 seconds, but the size comes back step by step, so RandomBonus has
  // to keep its 1 while the tank is still growing.
  sim.Seconds(5.1);
  EXPECT_FALSE(tank->IsBonus);
  small = tank->transform()->localScale().x;
  sim.Seconds(1);
  float growing = tank->transform()->localScale().x;
  EXPECT_GT(growing, small);
  EXPECT_LT(growing, 1);
  EXPECT_EQ(tank->RandomBonus, 1);  // still being undone
}

// The spawn shield of the deathmatch: a shell explodes on the shielded tank and is gone, no
// kill; once the shield is down the next shell switches the tank off and counts for the shooter.
TEST_F(TankBodyTest, TheShieldTurnsShellsAwayUntilItEnds) {
  engine::Ref<TankScript> tank;
  engine::Ref<TankDeathmatchController> game;
  engine::Ref<engine::GameObject> shellTemplate;
  sim.LoadScene("Arena", [&] {
    game = Camera()->AddComponent<TankDeathmatchController>();
    tank = MakeTank<TankScript>(sim, "PlayerRed", {0, 0}, true);
    tank->Deathmatch = true;
    shellTemplate = sim.rt().BuildTemplate([] {
      engine::GameObject* go = Box("Shell", "Untagged", kEffectorLayer, {0, 0}, {0.2f, 0.2f}, true, true);
      go->AddComponent<BooletScript>()->IsDeathMatch = true;
    });
  });
  sim.Frames(1);
  // Switching the tank off and on is what a respawn does to it; this raises the shield and takes
  // the tag Player away.
  tank->gameObject()->SetActive(false);
  tank->gameObject()->SetActive(true);
  ASSERT_TRUE(tank->IsBonus);
  EXPECT_EQ(tank->gameObject()->tag, "Untagged");
  EXPECT_TRUE(tank->Shield->activeSelf());

  auto fire = [&] {
    engine::GameObject* shell = engine::GameObject::Instantiate(shellTemplate.get(), {0, 0, 0}, {});
    // A shell carries its shooter's name, so this one scores for Blue in ColorCount[1]. It appears
    // right on the tank and overlaps it from the first step.
    shell->name = "PlayerBlue";
    return engine::Ref<engine::GameObject>(shell);
  };
  engine::Ref<engine::GameObject> first = fire();
  sim.Frames(3);
  EXPECT_FALSE(first);
  EXPECT_TRUE(tank->gameObject()->activeSelf());
  EXPECT_EQ(game->ColorCount[1], 0);

  sim.Seconds(2.6);
  EXPECT_EQ(tank->gameObject()->tag, "Player");
  EXPECT_FALSE(tank->Shield->activeSelf());
  engine::Ref<engine::GameObject> second = fire();
  sim.Frames(3);
  EXPECT_FALSE(second);
  EXPECT_FALSE(tank->gameObject()->activeSelf());
  EXPECT_EQ(game->ColorCount[1], 1);
}

TEST_F(TankBodyTest, AShellNeverHitsTheTankThatFiredIt) {
  engine::Ref<TankScript> tank;
  engine::Ref<engine::GameObject> shell;
  sim.LoadScene("Arena", [&] {
    Camera();
    tank = MakeTank<TankScript>(sim, "PlayerRed", {0, 0}, true);
    // Named like the tank and placed inside it: the name marks the shell as the tank's own, and
    // five frames of overlap must harm neither.
    shell = Box("PlayerRed", "Untagged", kEffectorLayer, {0, 0}, {0.2f, 0.2f}, true, true);
    shell->AddComponent<BooletScript>();
  });
  sim.Frames(5);
  EXPECT_TRUE(shell);
  EXPECT_TRUE(tank);
}

TEST_F(TankBodyTest, ADestroyedTankLeavesOneWreckAndItsTrails) {
  engine::Ref<TankScript> tank = One<TankScript>();
  tank->TankBodyPrefab = sim.rt().BuildTemplate([] { engine::GameObject::Create("Wreck")->tag = "Wreck"; });
  tank->BigExplosion = sim.rt().BuildTemplate([] { engine::GameObject::Create("Boom")->tag = "Boom"; });
  // The trails are children of the tank and would be destroyed with it, so DestroyTank has to
  // detach them first.
  engine::Ref<engine::GameObject> trail1(engine::GameObject::Create("Trail", tank->transform()));
  engine::Ref<engine::GameObject> trail2(engine::GameObject::Create("Trail", tank->transform()));
  tank->Trails = {trail1, trail2};
  engine::Prefs::SetInt("IsCups", 1);
  engine::GameObject::Find("Main Camera")->AddComponent<TankGameController>();
  tank->DestroyTank();
  tank->DestroyTank();  // a second shell in the same step
  sim.Frames(1);
  EXPECT_EQ(engine::GameObject::Find("Main Camera")->GetComponent<TankGameController>()->Names,
            std::vector<std::string>{"PlayerRed"});
  EXPECT_FALSE(tank);
  // The second call must not leave another wreck, explosion or entry in Names.
  EXPECT_EQ(Count("Wreck"), 1);
  EXPECT_EQ(Count("Boom"), 1);
  EXPECT_TRUE(trail1);
  EXPECT_TRUE(trail2);
}

}  // namespace
