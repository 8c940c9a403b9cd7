/*
 * Checks what purchases cost, when they are refused and what a rewarded video pays when cash is
 * short. Tests of a new or cleared state run on ArenaTest, the others on EconomyTest, whose camera
 * object carries the Service that takes video answers. With videos on, a purchase that is short of
 * cash goes from State() to the host as a recorded call and returns through GetVideoCallback. The
 * answer adds cash and nothing else, so the item has to be bought again. Requests stay open
 * between the two steps, which makes the order of answers matter.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "arena/core/GameScene.h"
#include "arena/core/Player.h"
#include "arena/core/Weapon.h"
#include "arena/core/WeaponFactory.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "services/Service.h"
#include "tests/arena/core/ArenaFixture.h"

using namespace Dunmarsh;
using arena_test::ArenaTest;

namespace {

class EconomyTest : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    NewGame();
    sim.Author([] {
      engine::GameObject* camera = engine::GameObject::Create("Main Camera");
      camera->tag = "MainCamera";
      camera->AddComponent<engine::Camera>();
      camera->AddComponent<Service>();
    });
    // Drops whatever the setup made the host record, so that Videos() sees only requests made by
    // the test itself.
    sim.host().ClearCalls();
  }
  // Borrowed pointer by position in the state's weapon list; the state keeps ownership and the
  // index is not checked.
  Weapon* W(int i) { return State().GetWeapons()[i].get(); }
  // The codes of the rewarded videos asked for so far.
  std::vector<int> Videos() {
    std::vector<int> codes;
    // The code is the call's first argument and must be an int: at() throws if there is none,
    // std::get if it has another type.
    for (const auto& call : sim.host().Calls())
      if (call.method == "show_Inter_Video_Ad") codes.push_back(std::get<int>(call.args.at(0)));
    return codes;
  }
  // Empties the purse first because AddCash adds to the balance. The result is exact from 0 up to
  // the cash ceiling.
  void SetCash(int cash) {
    State().LoseCash(State().GetCash());
    State().AddCash(cash);
  }
};

}  // namespace

TEST_F(ArenaTest, NewGameSlotsAndStartingValues) {
  GameState& s = NewGame();
  EXPECT_EQ(s.GetCash(), 1000);
  EXPECT_EQ(s.GetLevelNum(), 1);
  EXPECT_TRUE(s.GetFirstTimeGame());
  EXPECT_TRUE(s.GetMusicOn());
  EXPECT_EQ(s.GetAvatar(), AvatarType::Human);
  // Each slot holds an index into the weapon list, and -1 marks an empty slot. GetBattleWeapons
  // skips that one, hence two entries below.
  EXPECT_EQ(s.GetRectToWeaponMap(), (std::array<int, 3>{2, 8, -1}));  // MP5 listed third
  EXPECT_TRUE(s.GetWeapons()[2]->IsSelectedForBattle());
  EXPECT_TRUE(s.GetWeapons()[8]->IsSelectedForBattle());
  auto battle = s.GetBattleWeapons();
  ASSERT_EQ(battle.size(), 2u);
  EXPECT_EQ(battle[0]->GetName(), "MP5");
  EXPECT_EQ(battle[1]->GetName(), "Chainsaw");
  EXPECT_EQ(s.GetWeapons()[1]->GetExist(), WeaponExistState::Locked);
  EXPECT_TRUE(sim.log().Contains("Init Weapons"));
}

TEST_F(ArenaTest, ClearStateKeepsScoreAndAchievements) {
  GameState& s = NewGame();
  s.AddScore(5);
  s.GetAchievement().KillEnemy(false);
  s.AddCash(700);
  s.SetLevelNum(4);
  s.ClearState();
  EXPECT_EQ(s.GetCash(), 1000);
  EXPECT_EQ(s.GetLevelNum(), 1);
  EXPECT_EQ(s.GetScore(), 5);
  EXPECT_EQ(s.GetAchievement().enemyKills, 1);
  // Clearing also marks the weapons as not set up, unlike the score and the kill count, which
  // survive.
  EXPECT_FALSE(s.WeaponsInited());
}

TEST_F(ArenaTest, AChainsawPlacePastAShortListLeavesItsSlotEmpty) {
  // The Chainsaw is at index 1 of this short list, yet its slot stays -1 instead of becoming 1.
  // Type names are case-sensitive: "Rifle" is known, "rifle" is not.
  GameState& s = NewGame(R"(<Config><Monster name="Zombie" />
    <Weapon name="MP5" type="Rifle" startEquip="2" /><Weapon name="Chainsaw" type="Saw" startEquip="2" />
    <Weapon name="Odd" type="rifle" /></Config>)");
  EXPECT_EQ(s.GetWeapons().size(), 2u);  // a weapon of no known type is left out
  EXPECT_EQ(s.GetRectToWeaponMap(), (std::array<int, 3>{0, -1, -1}));
  EXPECT_EQ(s.GetBattleWeapons().size(), 1u);
}

TEST_F(EconomyTest, BuyWeaponStatusesAndTexts) {
  // M4 Unlocked at 500, Winchester Locked, MP5 Owned.
  SetCash(500);
  EXPECT_EQ(State().BuyWeapon(W(1), 100), WeaponBuyStatus::Locked);
  // Locked is also the answer for a weapon already owned, although 500 would cover the price of
  // 100.
  EXPECT_EQ(State().BuyWeapon(W(2), 100), WeaponBuyStatus::Locked);
  EXPECT_TRUE(sim.log().Contains("Weapon is Not Available!"));
  EXPECT_EQ(State().GetCash(), 500);
  // A price equal to the balance is affordable: 500 - 500 leaves 0.
  EXPECT_EQ(State().BuyWeapon(W(0), 500), WeaponBuyStatus::Succeed);
  EXPECT_EQ(State().GetCash(), 0);
  EXPECT_EQ(W(0)->GetExist(), WeaponExistState::Owned);
  EXPECT_TRUE(State().IsWeaponOwned(WeaponType::AssaultRifle));
  EXPECT_FALSE(State().IsWeaponOwned(WeaponType::ShotGun));
  EXPECT_EQ(State().BuyWeapon(W(3), 1000), WeaponBuyStatus::NotEnoughCash);
  EXPECT_TRUE(sim.log().Contains("Not Enough Cash!"));
  EXPECT_EQ(W(3)->GetExist(), WeaponExistState::Unlocked);
  EXPECT_TRUE(Videos().empty());
}

TEST_F(EconomyTest, AWeaponNotInTheListIsNotBought) {
  auto stranger = WeaponFactory::GetInstance()->CreateWeapon(WeaponType::AssaultRifle);
  // Unlocked, so that only its absence from the list can be the reason for the refusal.
  stranger->SetExist(WeaponExistState::Unlocked);
  EXPECT_EQ(State().BuyWeapon(stranger.get(), 1), WeaponBuyStatus::Locked);
  EXPECT_EQ(State().BuyWeapon(nullptr, 1), WeaponBuyStatus::Locked);
  EXPECT_EQ(W(0)->GetExist(), WeaponExistState::Unlocked);  // not the first weapon instead
  EXPECT_EQ(State().GetCash(), 1000);
  // Index 0 is returned for a weapon outside the list as well as for the first one, so the index
  // alone does not prove membership.
  EXPECT_EQ(State().GetWeaponIndex(stranger.get()), 0);
  EXPECT_EQ(State().GetWeaponIndex(W(4)), 4);
}

TEST_F(EconomyTest, ShortOfCashWithVideosOnAsksForAVideoAndReportsSuccess) {
  GlobalValue::SetVideoAppear(1);
  SetCash(100);
  // The host answers this request with "true", but not inside BuyWeapon: the cash is still 100
  // right after the call and changes within the next two frames.
  sim.host().AddRule("show_Inter_Video_Ad", "GetVideoCallback", "true");
  // Succeed here means that the video was asked for, not that the weapon is owned.
  EXPECT_EQ(State().BuyWeapon(W(0), 500), WeaponBuyStatus::Succeed);
  EXPECT_EQ(Videos(), std::vector<int>{5});
  EXPECT_EQ(W(0)->GetExist(), WeaponExistState::Unlocked);
  EXPECT_EQ(State().GetCash(), 100);
  sim.Frames(2);
  EXPECT_EQ(State().GetCash(), 600);  // the reward is the price, nothing is bought
  EXPECT_EQ(W(0)->GetExist(), WeaponExistState::Unlocked);
  EXPECT_EQ(State().BuyWeapon(W(0), 500), WeaponBuyStatus::Succeed);
  EXPECT_EQ(State().GetCash(), 100);
}

TEST_F(EconomyTest, EachVideoPaysThePriceItWasAskedFor) {
  GlobalValue::SetVideoAppear(1);
  SetCash(100);
  EXPECT_TRUE(State().BuyAvatar(AvatarType::Swat, 500));      // short: video 6 for 500
  EXPECT_TRUE(State().BuyAvatar(AvatarType::Plumber, 100));   // paid with cash, remembers 100
  // GetPrice1 holds the latest price, 100, yet the Swat video still pays 500 below, so a reward
  // must not be taken from this value.
  EXPECT_EQ(State().GetPrice1(), 100);
  EXPECT_TRUE(State().VideoUpgradeWeapon(W(2), 1, 0, 0, 3000));  // video 7 for 3000
  EXPECT_TRUE(State().VideoUpgradeArmor(2000));                  // video 8 for 2000
  EXPECT_EQ(Videos(), (std::vector<int>{6, 7, 8}));
  EXPECT_EQ(State().GetCash(), 0);
  Service* bridge = engine::GameObject::Find("Main Camera")->GetComponent<Service>();
  // Answers settle requests in the order they were asked: 0 + 500, then + 3000, then + 2000 makes
  // 5500.
  bridge->GetVideoCallback("true");
  EXPECT_EQ(State().GetCash(), 500);
  bridge->GetVideoCallback("true");
  EXPECT_EQ(State().GetCash(), 3500);
  bridge->GetVideoCallback("true");
  EXPECT_EQ(State().GetCash(), 5500);
  bridge->GetVideoCallback("true");  // every request is paid, each once
  State().VideoBuy();                // outside a grant it pays nothing
  EXPECT_EQ(State().GetCash(), 5500);
  EXPECT_EQ(W(2)->GetDamageLevel(), 0);
  EXPECT_EQ(State().GetArmorLevel(), 0);
  EXPECT_EQ(State().GetAvatarData(AvatarType::Swat), AvatarState::ToBuy);
}

TEST_F(EconomyTest, TwoVideosOfOneKindEachPayTheirOwnPrice) {
  GlobalValue::SetVideoAppear(1);
  SetCash(100);
  Service* bridge = engine::GameObject::Find("Main Camera")->GetComponent<Service>();
  // The Winchester starts Locked and would be refused before any video was asked for.
  W(1)->SetExist(WeaponExistState::Unlocked);
  struct Case {
    const char* name;
    std::vector<const char*> answers;
    int cashAfter;
  } cases[] = {
      {"both watched", {"true", "true"}, 100 + 500 + 2000},
      {"the first declined", {"false", "true"}, 100 + 2000},
      {"the second declined", {"true", "false"}, 100 + 500},
  };
  // Both requests carry code 5, so only their order tells them apart. With "false" then "true" the
  // 500 is not paid and the 2000 is: 100 + 2000 = 2100. Neither weapon gets bought, so every case
  // can reuse them.
  for (const Case& c : cases) {
    SetCash(100);
    EXPECT_EQ(State().BuyWeapon(W(0), 500), WeaponBuyStatus::Succeed) << c.name;  // the M4
    EXPECT_EQ(State().BuyWeapon(W(1), 2000), WeaponBuyStatus::Succeed) << c.name;
    for (const char* answer : c.answers) bridge->GetVideoCallback(answer);
    EXPECT_EQ(State().GetCash(), c.cashAfter) << c.name;
    // A declined last request leaves its code in order_num1, while a paid one resets it to kNone.
    EXPECT_EQ(Service::order_num1, c.answers.back() == std::string("false") ? 5 : Service::kNone) << c.name;
    bridge->GetVideoCallback("true");  // a late answer settles a declined last one
  }
}

TEST_F(EconomyTest, UpgradesAndAmmunition) {
  SetCash(1500);
  // One more than the balance is refused, and neither the level nor the cash changes.
  EXPECT_FALSE(State().UpgradeWeapon(W(2), 1, 0, 0, 1501));
  EXPECT_EQ(W(2)->GetDamageLevel(), 0);
  EXPECT_TRUE(State().UpgradeWeapon(W(2), 1, 0, 0, 1000));
  EXPECT_EQ(W(2)->GetDamageLevel(), 1);
  EXPECT_EQ(State().GetCash(), 500);
  int before = W(2)->GetBulletCount();
  EXPECT_FALSE(State().BuyBullets(W(2), 50, 501));
  EXPECT_TRUE(State().BuyBullets(W(2), 50, 500));
  EXPECT_EQ(W(2)->GetBulletCount(), before + 50);
  EXPECT_EQ(State().GetCash(), 0);
}

TEST_F(EconomyTest, ArmourPriceLevelsAndMaximum) {
  EXPECT_EQ(State().GetArmorPrice(), 1000);
  State().SetArmorLevel(2);
  EXPECT_EQ(State().GetArmorPrice(), 2250);  // 1000 -> 1500 -> 2250
  SetCash(10000);
  EXPECT_FALSE(State().UpgradeArmor(10001));
  // Level 3 is the maximum; 10000 - 2250 leaves the 7750 checked at the end.
  EXPECT_TRUE(State().UpgradeArmor(2250));
  EXPECT_EQ(State().GetArmorLevel(), 3);
  EXPECT_FALSE(State().UpgradeArmor(1)) << "at the maximum";
  GlobalValue::SetVideoAppear(1);
  // The maximum is respected on the video path too, so no video is requested for an upgrade that
  // cannot happen.
  EXPECT_FALSE(State().VideoUpgradeArmor(1));
  EXPECT_TRUE(Videos().empty());
  EXPECT_EQ(State().GetCash(), 7750);
}

TEST_F(EconomyTest, Avatars) {
  EXPECT_EQ(State().GetAvatarNum(), 8);
  EXPECT_EQ(State().GetAvatarData(AvatarType::Human), AvatarState::Avaliable);
  EXPECT_FALSE(State().BuyAvatar(AvatarType::Human, 0)) << "owned already";
  EXPECT_FALSE(State().BuyAvatar(AvatarType::Marine, 5000)) << "short, videos off";
  EXPECT_TRUE(State().BuyAvatar(AvatarType::Marine, 1000));
  EXPECT_EQ(State().GetCash(), 0);
  EXPECT_EQ(State().GetAvatarData(AvatarType::Marine), AvatarState::Avaliable);
  State().EnableAvatar(AvatarType::Nerd);
  // Counts the bought Marine and the directly enabled Nerd, but not Human, which was available
  // from the start.
  EXPECT_EQ(State().GetAchievement().newAvatarGot, 2);
  // AvatarCount is no avatar; the price of 0 rules out lack of cash as the reason.
  EXPECT_FALSE(State().BuyAvatar(AvatarType::AvatarCount, 0));
  EXPECT_EQ(State().GetAvatarData(AvatarType::AvatarCount), AvatarState::NotAvaliable);
}

TEST_F(EconomyTest, CashIsClampedAndPacksAreSaved) {
  State().AddCash(GameState::kMaxCash);
  EXPECT_EQ(State().GetCash(), 99999999);
  State().AddCash(1);
  EXPECT_EQ(State().GetCash(), 99999999);
  // 99999999 - 100000000 would be -1, so AddCash clamps at zero as well as at the ceiling.
  State().AddCash(-100000000);
  EXPECT_EQ(State().GetCash(), 0);
  State().AddCash(10);
  State().LoseCash(25);
  EXPECT_EQ(State().GetCash(), 0);

  struct Pack {
    IAPName pack;
    int cash;
  } packs[] = {{IAPName::Cash50W, 500000},    {IAPName::Cash120W, 1200000}, {IAPName::Cash270W, 2700000},
               {IAPName::Cash750W, 7500000},  {IAPName::Cash1650W, 16500000}, {IAPName::None, 0}};
  for (const Pack& p : packs) {
    SetCash(0);
    // Removes the earlier save so that the file found afterwards must come from this delivery.
    arena_test::fs::remove(SavePath());
    State().DeliverIAPItem(p.pack);
    EXPECT_EQ(State().GetCash(), p.cash);
    EXPECT_TRUE(arena_test::fs::exists(SavePath())) << "saved even for None";
  }
}

TEST_F(EconomyTest, WeaponQueries) {
  EXPECT_FALSE(State().GotAllWeapons());
  // Counts through the owned weapons only but returns the position in the whole list: MP5 at 2,
  // Chainsaw at 8, then -1 when none is left.
  EXPECT_EQ(State().GetWeaponByOwnedIndex(0), 2);
  EXPECT_EQ(State().GetWeaponByOwnedIndex(1), 8);
  EXPECT_EQ(State().GetWeaponByOwnedIndex(2), -1);
  // The Chainsaw is selected too but is never drawn; the repeats would expose it.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(State().RandomBattleWeapons(), WeaponType::AssaultRifle);  // MP5 only
  W(2)->SetSelectedForBattle(false);
  // With no other weapon selected, the result falls back to AssaultRifle.
  EXPECT_EQ(State().RandomBattleWeapons(), WeaponType::AssaultRifle) << "only the Chainsaw";
  // Weapon 7 is not among the owned ones above, so being selected is what counts here.
  W(7)->SetSelectedForBattle(true);
  EXPECT_EQ(State().RandomBattleWeapons(), WeaponType::MachineGun);
  std::set<WeaponType> seen;
  for (int i = 0; i < 300; ++i) seen.insert(State().RandomWeaponAlreadyHave());
  // The set drops repeats, so its size is the number of different kinds drawn.
  EXPECT_EQ(seen.size(), 5u) << "every kind of the whole list, whatever its state";
}
