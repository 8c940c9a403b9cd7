/*
 * Exercises the weapon classes in two settings: bare objects built by the factory or on the stack,
 * and the configured weapons that a new game puts in the state's list. Ammunition lives in static
 * counters shared by weapons of a kind, so writing through one weapon changes what its siblings
 * read. Time comes from a simulated clock stepped frame by frame, which makes the limits on firing
 * rate exact. The weapons of the list are picked by index, so these tests depend on the order in
 * which the configuration names them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "arena/core/AssaultRifle.h"
#include "arena/core/GrenadeRifle.h"
#include "arena/core/LaserGun.h"
#include "arena/core/MachineGun.h"
#include "arena/core/RocketLauncher.h"
#include "arena/core/Saw.h"
#include "arena/core/ShotGun.h"
#include "arena/core/Sniper.h"
#include "arena/core/WeaponFactory.h"
#include "engine/core/Clock.h"
#include "tests/arena/core/ArenaFixture.h"

using namespace Dunmarsh;
using arena_test::ArenaTest;

namespace {

// The weapon has no configuration behind it, so the expected values follow from the setters and
// Upgrade calls alone. The factory's result is used without a check: the type must be one that it
// builds.
std::unique_ptr<Weapon> Make(WeaponType type, float damage = 0) {
  auto w = WeaponFactory::GetInstance()->CreateWeapon(type);
  w->SetDamage(damage);
  return w;
}

}  // namespace

TEST(WeaponFactoryTest, BuildsTheKindOfEachType) {
  for (int t = 1; t <= 7; ++t) {
    auto w = WeaponFactory::GetInstance()->CreateWeapon(t);
    ASSERT_TRUE(w) << t;
    EXPECT_EQ(static_cast<int>(w->GetWeaponType()), t);
    // Name and configuration are bound later, so a weapon fresh from the factory has neither.
    EXPECT_TRUE(w->GetName().empty());
    EXPECT_EQ(w->GetWConf(), nullptr);
  }
  // Numbers on both sides of the range 1 to 7 yield a null pointer rather than some default
  // weapon.
  for (int t : {0, 8, 9, -1, 10}) EXPECT_FALSE(WeaponFactory::GetInstance()->CreateWeapon(t)) << t;
  EXPECT_EQ(GrenadeRifle().GetWeaponType(), WeaponType::GrenadeRifle);
}

TEST(WeaponNames, AnimationSuffixes) {
  EXPECT_EQ(Weapon::GetWeaponNameEnd(WeaponType::ShotGun), "_Shotgun");
  EXPECT_EQ(Weapon::GetWeaponNameEnd(WeaponType::RocketLauncher), "_RPG");
  EXPECT_EQ(Weapon::GetWeaponNameEnd(WeaponType::Sniper), "_RPG");
  EXPECT_EQ(Weapon::GetWeaponNameEnd(WeaponType::Saw), "_Saw");
  EXPECT_EQ(Weapon::GetWeaponNameEnd(WeaponType::AssaultRifle), "");
  EXPECT_EQ(Weapon::GetWeaponNameEnd(WeaponType::LaserGun), "");
}

TEST_F(ArenaTest, UpgradeTruncatesToTwoDecimals) {
  // Upgrade also counts towards an achievement held in the game state, so a game is set up first.
  NewGame();
  auto w = Make(WeaponType::AssaultRifle, 12.345f);
  w->Upgrade(1.2345f, 0, 0);
  EXPECT_FLOAT_EQ(w->GetDamage(), 13.57f);  // 13.5795 cut, not rounded
  EXPECT_EQ(w->GetDamageLevel(), 1);
  // A step of 0 is no upgrade: neither value nor level moves. This lets one call raise a single
  // attribute and leave the other two alone.
  w->Upgrade(0, 0, 0);
  EXPECT_FLOAT_EQ(w->GetDamage(), 13.57f);
  EXPECT_EQ(w->GetDamageLevel(), 1);

  struct Case {
    float value, step;
    float expected;
  } cases[] = {
      {0.5f, 0.025f, 0.47f},   // seconds between shots go down: 0.475 cut
      {0.12f, 0.006f, 0.11f},  // 0.114
      {60.0f, 3.0f, 57.0f},
      {0.3f, 0.3f, 0.0f},
  };
  // The frequency step is subtracted, while the damage and accuracy steps are added. In the last
  // case 0.3 - 0.3 reaches 0 exactly and still counts as one level.
  for (const Case& c : cases) {
    auto f = Make(WeaponType::ShotGun);
    f->SetAttackFrequency(c.value);
    f->Upgrade(0, c.step, 0);
    EXPECT_FLOAT_EQ(f->GetAttackFrequency(), c.expected) << c.value << " - " << c.step;
    EXPECT_EQ(f->GetFrequencyLevel(), 1);
  }
  auto a = Make(WeaponType::Sniper);
  a->SetAccuracy(33.333f);
  // 33.333 + 3.3333 = 36.6663, cut to 36.66.
  a->Upgrade(0, 0, 3.3333f);
  EXPECT_FLOAT_EQ(a->GetAccuracy(), 36.66f);
  EXPECT_EQ(a->GetAccuracyLevel(), 1);
}

TEST(WeaponPrices, GrowthThenRoundedDownToHundreds) {
  struct Case {
    float basePrice, factor;
    int level, price;
  } cases[] = {
      {1000, 0.5f, 0, 1000}, {1000, 0.5f, 1, 1500}, {1000, 0.5f, 2, 2200},  // 2250 -> 2200
      {99, 0.5f, 0, 0},      {199.9f, 0, 0, 100},   {800, 0.1f, 3, 1000},   // 1064.8
      {1234, 0.3f, 4, 3500},                                                 // 3524.4
  };
  // The price compounds, basePrice x (1 + factor)^level, and only the final result is cut to
  // hundreds. 800 at 0.1 goes 880, 968, 1064.8 and ends at 1000; cutting at each level would give
  // 800. A base price below 100 comes out as 0.
  for (const Case& c : cases)
    EXPECT_EQ(Weapon::UpgradePrice(c.basePrice, c.factor, c.level), c.price)
        << c.basePrice << " x" << c.factor << " level " << c.level;
}

TEST_F(ArenaTest, ConfiguredValuesPricesAndLevels) {
  NewGame();
  Weapon& mp5 = *State().GetWeapons()[2];
  EXPECT_FLOAT_EQ(mp5.GetDamage(), 12.34f);
  EXPECT_FLOAT_EQ(mp5.GetRange(), 8);
  EXPECT_EQ(mp5.GetMaxGunLoad(), 100);
  EXPECT_EQ(mp5.GetPrice(), 0);
  EXPECT_EQ(mp5.GetDamageUpgradePrice(), 0);  // basePrice 99
  Weapon& m4 = *State().GetWeapons()[0];
  EXPECT_EQ(m4.GetDamageUpgradePrice(), 1000);
  // Prices follow the stored level, so setting it is enough and no Upgrade call is needed.
  m4.SetDamageLevel(2);
  EXPECT_EQ(m4.GetDamageUpgradePrice(), 2200);
  EXPECT_FALSE(m4.IsMaxLevelDamage());
  m4.SetDamageLevel(5);
  EXPECT_TRUE(m4.IsMaxLevelDamage());
  // Each attribute has its own level: full damage does not make the firing rate full.
  EXPECT_FALSE(m4.IsMaxLevelCD());
  EXPECT_TRUE(State().GetWeapons()[8]->IsMaxLevelAccuracy()) << "maxLevel 0";
  // Previews cut to four significant characters: 10 + 10 x 0.1, 0.5 - 0.05, 50 + 5.
  EXPECT_FLOAT_EQ(m4.GetNextLevelDamage(), 11);
  EXPECT_FLOAT_EQ(m4.GetNextLevelFrequency(), 0.45f);  // a single shows its own digits, 0.45
  EXPECT_FLOAT_EQ(m4.GetNextLevelAccuracy(), 55);
  // The decimal point takes one of the four characters, so 13.574 becomes 13.5 and not 13.57.
  EXPECT_FLOAT_EQ(mp5.GetNextLevelDamage(), 13.5f);  // 13.574
  // The flying speed is read through the rocket launcher's own type, and the assertion stops the
  // test before a failed cast is dereferenced.
  auto* rpg = dynamic_cast<RocketLauncher*>(State().GetWeapons()[6].get());
  ASSERT_NE(rpg, nullptr);
  EXPECT_FLOAT_EQ(rpg->GetRocketFlySpeed(), 25);
}

TEST_F(ArenaTest, AmmunitionIsOneCounterPerKind) {
  NewGame();
  auto& weapons = State().GetWeapons();
  Weapon& m4 = *weapons[0];
  Weapon& ak = *weapons[3];
  ak.SetBulletCount(0);
  ak.AddBullets(10);
  EXPECT_EQ(m4.GetBulletCount(), 10) << "the M4 shows what the AK-47 bought";
  EXPECT_EQ(weapons[1]->GetBulletCount(), 40) << "the shotguns count apart";

  struct Case {
    AvatarType avatar;
    int start, add, expected;
  } cases[] = {
      {AvatarType::Human, 0, 10, 10},  {AvatarType::Marine, 0, 3, 3},  // 3.6 cut
      {AvatarType::Marine, 0, 10, 12}, {AvatarType::Human, 9995, 10, 9999},
      {AvatarType::Human, 5, -20, 0},
  };
  // A marine gets 1.2 times the bullets added, cut to a whole number. The sum is then held between
  // 0 and 9999: 9995 + 10 stops at 9999, and 5 - 20 stops at 0.
  for (const Case& c : cases) {
    State().SetAvatar(c.avatar);
    m4.SetBulletCount(c.start);
    m4.AddBullets(c.add);
    EXPECT_EQ(m4.GetBulletCount(), c.expected) << c.start << " + " << c.add;
  }
  State().SetAvatar(AvatarType::Human);
  // The last case left the counter at 0, so the 100 comes from this call.
  m4.MaxBullet();
  EXPECT_EQ(AssaultRifle::sbulletCount, 100);
}

TEST_F(ArenaTest, LoadConfigLeavesEachCounterAtTheLastWeaponOfItsKind) {
  NewGame(R"(<Config><Monster name="Zombie" />
    <Weapon name="M4" type="Rifle" initBullet="30" /><Weapon name="AK-47" type="Rifle" initBullet="70" />
    <Weapon name="Laser" type="Laser" initBullet="12" flySpeed="30" /></Config>)");
  // Both rifles write the same counter while loading, so the later 70 replaces the M4's 30. The
  // maximum load belongs to each weapon, so the M4 keeps its own 30.
  EXPECT_EQ(AssaultRifle::sbulletCount, 70);
  EXPECT_EQ(State().GetWeapons()[0]->GetMaxGunLoad(), 30);
  EXPECT_FLOAT_EQ(LaserGun::sbulletCount, 12.0f);
  LaserGun::sbulletCount = 7.9f;
  EXPECT_EQ(State().GetWeapons()[2]->GetBulletCount(), 7) << "a float counter reads truncated";
}

TEST_F(ArenaTest, FireReadiness) {
  NewGame();
  Weapon& m4 = *State().GetWeapons()[0];
  m4.SetBulletCount(0);
  EXPECT_FALSE(m4.HaveBullets());
  m4.SetBulletCount(1);
  EXPECT_TRUE(m4.HaveBullets());
  Saw::sbulletCount = 0;
  EXPECT_TRUE(State().GetWeapons()[8]->HaveBullets()) << "the saw never runs dry";

  // Seconds between shots 0.5; the clock moves 1/60 s per frame.
  sim.Frames(30);  // t = 0.5 exactly
  // The comparison is strict: 0.5 s equals the interval and is refused, while the 31st frame, at
  // about 0.517 s, passes.
  m4.SetAttackFrequency(0.5f);
  EXPECT_FALSE(m4.CouldMakeNextShoot()) << "exactly the interval is not enough";
  sim.Frames(1);
  EXPECT_TRUE(m4.CouldMakeNextShoot());
}

TEST_F(ArenaTest, TheMachineGunKeepsItsStoredRateAndFiresEveryQuarterSecond) {
  NewGame();
  Weapon& gatling = *State().GetWeapons()[7];
  EXPECT_FLOAT_EQ(gatling.GetAttackFrequency(), 0.2f);
  // Init must not overwrite the configured rate.
  gatling.Init();
  EXPECT_FLOAT_EQ(gatling.GetAttackFrequency(), 0.2f);
  EXPECT_EQ(gatling.GetMaxCapacity(), Weapon::kMaxBullets);
  EXPECT_FLOAT_EQ(gatling.GetHitForce(), 20);
  // With the stored 0.2 s the gun would be ready by frame 13. The refusal at frame 15 shows that
  // its real wait is 0.25 s.
  sim.Frames(15);  // 0.25 s
  EXPECT_FALSE(gatling.CouldMakeNextShoot());
  sim.Frames(1);
  EXPECT_TRUE(gatling.CouldMakeNextShoot());
}

TEST_F(ArenaTest, TenLevelsCountTheUpgradeAchievementOnce) {
  NewGame();
  auto w = Make(WeaponType::AssaultRifle, 10);
  // The levels of all three attributes are added up: nine of damage here and one of accuracy below
  // make ten.
  for (int i = 0; i < 9; ++i) w->Upgrade(1, 0, 0);
  EXPECT_EQ(State().GetAchievement().upgradeTenTimes, 0);
  w->Upgrade(0, 0, 1);  // 9 + 1 = 10
  EXPECT_EQ(State().GetAchievement().upgradeTenTimes, 1);
  EXPECT_TRUE(State().GetAchievement().IsComplete(12));
  // The count moves on reaching ten exactly, so an eleventh level does not add to it again.
  w->Upgrade(1, 0, 0);  // 11
  EXPECT_EQ(State().GetAchievement().upgradeTenTimes, 1);
}

TEST(WeaponKinds, ConstantsOfConstructionAndBinding) {
  engine::testing::Sim sim;
  // The app instance is shared by the whole process. Resetting it here drops a battle left by an
  // earlier test, and the reset at the end leaves none behind.
  Dunmarsh::GameApp::ResetForTests();
  struct Case {
    WeaponType type;
    float hitForce;
  } cases[] = {{WeaponType::AssaultRifle, 20}, {WeaponType::ShotGun, 20}, {WeaponType::MachineGun, 20},
               {WeaponType::LaserGun, 0},      {WeaponType::Sniper, 60},  {WeaponType::RocketLauncher, 30},
               {WeaponType::Saw, 20}};
  for (const Case& c : cases) {
    auto w = WeaponFactory::GetInstance()->CreateWeapon(c.type);
    EXPECT_FALSE(w->IsSelectedForBattle());
    w->Init();  // no battle, no registry: no model, values still set
    EXPECT_FLOAT_EQ(w->GetHitForce(), c.hitForce) << static_cast<int>(c.type);
    EXPECT_EQ(w->GetMaxCapacity(), Weapon::kMaxBullets) << static_cast<int>(c.type);
    EXPECT_EQ(w->GetGun(), nullptr);
  }
  GrenadeRifle g;
  g.Init();
  // These values come from the grenade rifle's own Init, with no configuration involved.
  EXPECT_FLOAT_EQ(g.GetAttackFrequency(), 1.5f);
  EXPECT_EQ(g.GetMaxCapacity(), 100);
  EXPECT_EQ(g.GetCapacity(), 10);
  g.SetBulletCount(50);
  EXPECT_EQ(g.GetBulletCount(), 0) << "the base counter reads 0 and ignores writes";
  EXPECT_EQ(Sniper().MaxLocks(), 5);
  Dunmarsh::GameApp::ResetForTests();
}

TEST_F(ArenaTest, GetBulletFillsTheReserveUpToItsBound) {
  NewGame();
  GrenadeRifle g;
  g.Init();  // load 10, reserve 10, bound 100
  // The reserve climbs from 10, and calls made once it is full must leave it at 100.
  for (int i = 0; i < 20; ++i) g.GetBullet();
  EXPECT_EQ(g.GetCapacity(), 100);
}
