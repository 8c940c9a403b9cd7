/*
 * Checks the player's rules for health, death, revival, pick-ups, weapon switching and speed in a
 * running battle. Most tests act on the battle's own player, letting frames pass where an effect
 * needs time. Where a value is worked out at initialisation, as with maximum health or the list of
 * battle weapons, the test changes the shared state first and then initialises a separate player
 * from it. Outcomes are read from the player, the scene, the canvas, a recording HUD and the
 * counted host calls.
 */
#include <gtest/gtest.h>

#include "arena/core/AssaultRifle.h"
#include "arena/core/Saw.h"
#include "engine/audio/AudioJournal.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "services/GlobalValue.h"
#include "tests/arena/core/PlayerFixture.h"
#include "tests/arena/core/RecordingHud.h"

namespace arena_test {
namespace {

using Dunmarsh::AvatarType;
using Dunmarsh::ItemType;
using Dunmarsh::Player;
using Dunmarsh::WeaponType;


TEST_F(PlayerBattleTest, HitsTruncateHealthToAWholeNumberWithinZeroAndTheMaximum) {
  // Traced: 100 - 10.6 = 89.4 becomes 89, 100 - 0.4 = 99.6 becomes 99, and 50.7 - 0.4 = 50.3
  // becomes 50. Fractions are cut off, not rounded. Negative damage would give 130 but stops at
  // the maximum of 100, and 10 - 50 stops at 0.
  struct Case {
    float hp, damage, left;
  } cases[] = {{100, 10.6f, 89}, {100, 0.4f, 99}, {50.7f, 0.4f, 50}, {100, -30, 100}, {10, 50, 0}};
  for (const Case& c : cases) {
    player->SetHp(c.hp);
    // Puts the player back to idle so that a case does not start in the state the previous hit
    // left behind.
    player->SetState(&Player::IDLE_STATE);
    player->OnHit(c.damage);
    EXPECT_EQ(player->GetHp(), c.left) << c.hp << " - " << c.damage;
  }
  // Every hit shakes the phone, the killing one too.
  EXPECT_EQ(HostCalls("show_Phone_Vibrator"), 5);
}

TEST_F(PlayerBattleTest, ArmourAndAvatarSetTheMaximumHealth) {
  // At armour 2 the human has 200, Swat twice that and EnegyArmor three times that, so armour and
  // avatar combine by multiplication.
  struct Case {
    AvatarType avatar;
    int armour;
    float maxHp;
  } cases[] = {{AvatarType::Human, 0, 100}, {AvatarType::Human, 2, 200}, {AvatarType::EnegyArmor, 2, 600},
               {AvatarType::Swat, 2, 400},  {AvatarType::Doctor, 1, 150}};
  for (const Case& c : cases) {
    State().SetAvatar(c.avatar);
    State().SetArmorLevel(c.armour);
    // The maximum is worked out in Init, and the battle's player was initialised before these
    // changes, so each row needs a new player.
    Player p;
    p.Init();
    EXPECT_EQ(p.GetMaxHp(), c.maxHp) << static_cast<int>(c.avatar) << " armour " << c.armour;
    EXPECT_EQ(p.GetHp(), c.maxHp);
  }
}

TEST_F(PlayerBattleTest, TheHudHealthEasesTowardTheHealthAndTheDoctorRegenerates) {
  player->SetState(&Player::IDLE_STATE);
  player->OnHit(50);
  float before = player->GetGuiHp();
  // The hit lowers the real health at once, but the HUD value moves only as frames pass, so it
  // still reads 100 here and lies between 50 and 100 one frame later.
  EXPECT_EQ(before, 100);
  sim.Frames(1);
  EXPECT_LT(player->GetGuiHp(), before);
  EXPECT_GT(player->GetGuiHp(), 50);
  sim.Seconds(3);
  EXPECT_NEAR(player->GetGuiHp(), 50, 0.5f);

  // A doctor gains a hundredth of the maximum per second and never passes it.
  player->SetAvatarType(AvatarType::Doctor);
  sim.Seconds(2);
  // The hit left 50 of 100 health. One hundredth of the maximum is 1 per second, so two seconds
  // give 52.
  EXPECT_NEAR(player->GetHp(), 52, 0.05f);
  player->GetFullyHealed();
  // One more second of healing from full health would give 101 without the cap.
  sim.Seconds(1);
  EXPECT_EQ(player->GetHp(), player->GetMaxHp());
  // Dead, a doctor stays dead.
  player->SetHp(0);
  // Health and state are set together because zero health alone does not mean dead: during a
  // revive offer the player has no health and is not in the dead state.
  player->SetState(&Player::DEAD_STATE);
  sim.Seconds(1);
  EXPECT_EQ(player->GetHp(), 0);
}

TEST_F(PlayerBattleTest, ADeathEndsTheBattleOnceAndAsksForOneInterstitial) {
  // The HUD has to exist before the hit so that it can record the panel opened by the death.
  arena_test::RecordingHud& hud = *arena_test::RecordingHud::Create();
  // Videos have not been switched on in this test, so no revive is offered and the first lethal
  // hit is final.
  player->OnHit(500);
  EXPECT_EQ(player->GetState(), &Player::DEAD_STATE);
  EXPECT_EQ(scene->PlayingState(), Dunmarsh::PlayingState::GameLose);
  EXPECT_EQ(State().GetAchievement().loseTimes, 1);
  EXPECT_EQ(hud.panels, std::vector<int>{1});
  EXPECT_TRUE(engine::GameObject::Find("Main Camera/Screen_Blood_Dead")->activeSelf());
  bool dying = false;
  for (const char* d : {"Death01", "Death02", "Death03"}) dying = dying || Anim()->IsPlaying(d);
  EXPECT_TRUE(dying);
  // The dead state ignores further hits; a second death asks for no second advertisement.
  player->OnHit(10);
  player->OnDead();
  EXPECT_EQ(HostCalls("show_Inter_Ad"), 1);
  // Two hits were taken, and the one on the dead player still shakes the phone although it changes
  // nothing else.
  EXPECT_EQ(HostCalls("show_Phone_Vibrator"), 2);
  sim.Frames(2);
  EXPECT_EQ(player->GetCollider(), nullptr);
}

TEST_F(PlayerBattleTest, TwoRevivesAreOfferedAndTheThirdDeathIsFinal) {
  // Turning videos on is what makes a lethal hit open the revive offer instead of ending the
  // battle.
  GlobalValue::SetVideoAppear(1);
  // reviveIndex goes from 0 to 1 to 2 in this loop; at 2 the next lethal hit finds no offer left
  // and leads to the dead state.
  for (int revive = 0; revive < 2; ++revive) {
    player->OnHit(1000);
    EXPECT_EQ(player->GetHp(), 0);
    EXPECT_NE(player->GetState(), &Player::DEAD_STATE) << revive;
    // The offer stops game time, so the battle stands still until an answer arrives.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    for (const char* name : {"GameRevive_BG", "GameReviveBtn", "GameRevive_txt", "NoReviveBtn"})
      EXPECT_TRUE(CanvasChild(name)->activeSelf()) << name;
    // The video's reward: healed, counted, the offer hidden, time running again.
    Service::OfMainCamera()->CallVideo(4);  // the revive button
    // The reward takes two calls in this order: CallVideo says what the video is for, and the
    // callback with "true" reports that it was watched.
    Service::OfMainCamera()->GetVideoCallback("true");
    EXPECT_EQ(player->reviveIndex, revive + 1);
    EXPECT_EQ(player->GetHp(), player->GetMaxHp());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(CanvasChild("GameRevive_BG")->activeSelf());
    sim.Frames(1);
  }
  player->OnHit(1000);
  EXPECT_EQ(player->GetState(), &Player::DEAD_STATE);
  EXPECT_EQ(scene->PlayingState(), Dunmarsh::PlayingState::GameLose);
  EXPECT_FALSE(CanvasChild("GameRevive_BG")->activeSelf());
}

TEST_F(PlayerBattleTest, ARevivePaidWithNoOfferOpenChangesNothing) {
  GlobalValue::SetVideoAppear(1);
  // A living player: no free heal, nothing counted.
  player->OnHit(10);
  int hp = player->GetHp();
  Service::OfMainCamera()->CallVideo(4);
  Service::OfMainCamera()->GetVideoCallback("true");
  EXPECT_EQ(player->GetHp(), hp);
  EXPECT_EQ(player->reviveIndex, 0);
  // A late answer after the offer was declined and the player died.
  player->isRevive = false;
  // With isRevive false the lethal hit is final even though videos are on, so the answer below
  // arrives when no offer is open.
  player->OnHit(1000);
  ASSERT_EQ(player->GetState(), &Player::DEAD_STATE);
  Service::OfMainCamera()->CallVideo(4);
  Service::OfMainCamera()->GetVideoCallback("true");
  EXPECT_EQ(player->GetHp(), 0);
  EXPECT_EQ(player->GetState(), &Player::DEAD_STATE);
}

TEST_F(PlayerBattleTest, WithoutVideosOrAfterDecliningTheFirstDeathIsFinal) {
  // Declined: no further offer; the next hit at zero health kills.
  GlobalValue::SetVideoAppear(1);
  // Clearing this flag stands for a declined offer; it overrules the video setting above.
  player->isRevive = false;
  player->OnHit(1000);
  EXPECT_EQ(player->GetState(), &Player::DEAD_STATE);
}

TEST_F(PlayerBattleTest, APowerPickUpDoublesDamageForThirtySecondsFromTheLastPickUp) {
  player->OnPickUp(ItemType::Power);
  EXPECT_EQ(player->PowerBuff(), 2);
  EXPECT_TRUE(CanvasChild("Power_txt")->activeSelf());
  EXPECT_EQ(CanvasChild("Power_txt")->GetComponent<engine::Text>()->text, "攻击加倍");
  engine::GameObject* marker = player->PowerObject();
  ASSERT_NE(marker, nullptr);
  // The marker hangs on the player's transform and so moves along with it.
  EXPECT_EQ(marker->transform()->parent(), Body());
  auto* suit = Body()->Find("Avatar_Suit")->gameObject();
  EXPECT_EQ(suit->GetComponent<engine::Renderer>()->material()->shader, "iPhone/SolidTextureBright");
  EXPECT_TRUE(suit->GetComponent<AlphaAnimationScript>()->enableBrightAnimation);
  EXPECT_TRUE(Body()->Find("Avatar_Cap")->gameObject()->GetComponent<AlphaAnimationScript>()->enableBrightAnimation);

  // The second pick-up comes at 29 s and restarts the thirty seconds. At 58.5 s only 29.5 s have
  // passed since then and the buff holds; at 59.5 s it is 30.5 s and the buff is gone. Without the
  // restart it would have ended at 30 s.
  sim.Seconds(29);
  player->OnPickUp(ItemType::Power);
  EXPECT_EQ(player->PowerObject(), marker);  // one marker only
  sim.Seconds(29.5);
  EXPECT_EQ(player->PowerBuff(), 2);
  sim.Seconds(1);
  EXPECT_EQ(player->PowerBuff(), 1);
  EXPECT_EQ(player->PowerObject(), nullptr);
  EXPECT_EQ(suit->GetComponent<engine::Renderer>()->material()->shader, "iPhone/SolidTexture");
  EXPECT_FALSE(suit->GetComponent<AlphaAnimationScript>()->enableBrightAnimation);
  // The normal tint; the idle pulse paints it white again on its next step.
  player->ChangeToNormalState();
  EXPECT_EQ(suit->GetComponent<engine::Renderer>()->material()->GetColor("_TintColor"), engine::Color(0.8f, 0.8f, 0.8f, 1));
}

TEST_F(PlayerBattleTest, PickUpsHealPayAndFillTheMatchingBattleWeapon) {
  // A fractional value well below the maximum shows that the health pick-up fills up completely
  // rather than adding a fixed amount.
  player->SetHp(12.5f);
  player->OnPickUp(ItemType::Hp);
  EXPECT_EQ(player->GetHp(), 100);

  scene->SetDifficultyCashDropFactor(1.05f);
  int cash = State().GetCash();
  player->OnPickUp(ItemType::Gold);
  // The gold is worth 300 times the cash factor: 300 x 1.05 = 315.
  EXPECT_EQ(State().GetCash(), cash + 315);

  // Ammunition goes to the first battle weapon of the kind: half its configured "bullet".
  State().GetWeapons()[0]->SetSelectedForBattle(true);
  // The map leads from a battle slot to an index in the weapon list. It is changed before Init
  // because the new player builds its battle weapons there.
  State().GetRectToWeaponMap()[0] = 0;  // the M4, bullet 50
  Player p;
  p.Init();
  // The count is static, shared by all assault rifles, so it can be set and read without the
  // weapon object: 10 + 50 / 2 = 35.
  Dunmarsh::AssaultRifle::sbulletCount = 10;
  p.OnPickUp(ItemType::AssaultGun);
  EXPECT_EQ(Dunmarsh::AssaultRifle::sbulletCount, 35);
  // No battle weapon of that kind: nothing changes.
  p.OnPickUp(ItemType::LaserGun);
  EXPECT_EQ(Dunmarsh::AssaultRifle::sbulletCount, 35);
}

TEST_F(PlayerBattleTest, NextWeaponCyclesTheBattleListFromIndexOne) {
  arena_test::RecordingHud& hud = *arena_test::RecordingHud::Create();
  // Three battle weapons: MP5, Chainsaw, M4 (slot order).
  State().GetWeapons()[0]->SetSelectedForBattle(true);
  // Fills the third slot with weapon 0, the M4, behind the MP5 and the Chainsaw.
  State().GetRectToWeaponMap()[2] = 0;
  Player p;
  p.Init();
  ASSERT_EQ(p.GetWeaponList().size(), 3u);
  EXPECT_EQ(p.GetWeapon(), p.GetWeaponList()[0]);
  std::vector<std::string> order;
  // Four switches over three weapons show the wrap-around: index 0 is in hand at first, then come
  // 1, 2, 0 and 1.
  for (int i = 0; i < 4; ++i) {
    p.NextWeapon();
    order.push_back(p.GetWeapon()->GetName());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Chainsaw", "M4", "MP5", "Chainsaw"}));
  EXPECT_EQ(p.WeaponNameEnd(), "_Saw");
  EXPECT_EQ(hud.logos.back(), WeaponType::Saw);
  // A weapon taken out of battle is skipped; one that is not in battle is never put in hand.
  p.GetWeaponList()[2]->SetSelectedForBattle(false);
  // The Chainsaw at index 1 is in hand and the M4 at index 2 is out of battle, so the search
  // passes over it and wraps to the MP5 at index 0.
  p.NextWeapon();
  EXPECT_EQ(p.GetWeapon()->GetName(), "MP5");
  p.ChangeWeapon(p.GetWeaponList()[2]);
  EXPECT_EQ(p.GetWeapon()->GetName(), "MP5");
  // With nothing in battle the switch gives up after one turn.
  for (Dunmarsh::Weapon* w : p.GetWeaponList()) w->SetSelectedForBattle(false);
  // The search has to be bounded: with no weapon eligible, looking for the next one without a
  // limit would not end. The weapon in hand stays.
  p.NextWeapon();
  EXPECT_EQ(p.GetWeapon()->GetName(), "MP5");
}

TEST_F(PlayerBattleTest, WalkSpeedFollowsTheAvatarAndTheWeaponsDrag) {
  // The configured walk speed is 5; the weapons of the test configuration have no drag.
  struct Case {
    AvatarType avatar;
    float speed;
  } cases[] = {{AvatarType::Human, 5}, {AvatarType::Plumber, 5}, {AvatarType::EnegyArmor, 6.5f}, {AvatarType::Cowboy, 6.5f}};
  for (const Case& c : cases) {
    // Changing the avatar of a living player takes effect on the speed without another Init.
    player->SetAvatarType(c.avatar);
    EXPECT_FLOAT_EQ(player->WalkSpeed(), c.speed) << static_cast<int>(c.avatar);
  }
}

}  // namespace
}  // namespace arena_test

namespace arena_test {
namespace {

TEST_F(PlayerBattleTest, WithoutABattleWeaponThePlayerStillRunsAndNeverFires) {
  // -1 marks an empty slot. With all three empty, Init leaves the player without a weapon, so
  // GetWeapon returns null.
  State().GetRectToWeaponMap() = {-1, -1, -1};
  Dunmarsh::Player p;
  p.Init();
  EXPECT_EQ(p.GetWeapon(), nullptr);
  EXPECT_FLOAT_EQ(p.WalkSpeed(), 5);
  // Runs the logic of the four states a living player moves and shoots in, and Fire as well, with
  // a null weapon; each has to cope with that.
  for (Dunmarsh::PlayerState* s : std::initializer_list<Dunmarsh::PlayerState*>{
           &Player::IDLE_STATE, &Player::RUN_STATE, &Player::SHOOT_STATE, &Player::RUNSHOOT_STATE}) {
    p.SetState(s);
    p.DoLogic(1.0f / 60);
    p.Fire(1.0f / 60);
  }
  p.NextWeapon();
  EXPECT_EQ(p.ShotsFired(), 0);
}

TEST_F(PlayerBattleTest, TheWeaponButtonsPutThatBattleWeaponInHandOnEveryPlatform) {
  engine::Input::SetButton("Weapon2", true);
  sim.Frames(1);
  EXPECT_EQ(player->GetWeapon()->GetName(), "Chainsaw");
  // A button set to true stays down until it is set to false, so it is released before the next
  // one is tried.
  engine::Input::SetButton("Weapon2", false);
  engine::Input::SetButton("Weapon3", true);  // no third battle weapon
  sim.Frames(1);
  EXPECT_EQ(player->GetWeapon()->GetName(), "Chainsaw");
  engine::Input::SetButton("Weapon3", false);
  engine::Platform::Set(engine::RuntimePlatform::Linux);
  engine::Input::SetButton("Weapon1", true);
  sim.Frames(1);
  EXPECT_EQ(player->GetWeapon()->GetName(), "MP5");
  engine::Input::SetButton("Weapon1", false);
  // A keyboard's number keys are the same buttons.
  engine::Input::SetKey(engine::KeyCode::Alpha2, true);
  sim.Frames(1);
  EXPECT_EQ(player->GetWeapon()->GetName(), "Chainsaw");
  engine::Input::SetKey(engine::KeyCode::Alpha2, false);
  // The third slot is empty, so this key changes nothing, just like the Weapon3 button.
  engine::Input::SetKey(engine::KeyCode::Alpha3, true);
  sim.Frames(1);
  EXPECT_EQ(player->GetWeapon()->GetName(), "Chainsaw");
}

TEST_F(PlayerBattleTest, TheDebugKeysActOnlyInTheEditor) {
  // K stays held from here on. It does nothing on Android, and the same press kills the player in
  // the first frame after the platform becomes the editor.
  engine::Input::SetButton("K", true);
  sim.Frames(2);
  EXPECT_EQ(player->GetHp(), 100);
  engine::Platform::Set(engine::RuntimePlatform::Editor);
  sim.Frames(1);
  EXPECT_EQ(player->GetState(), &Player::DEAD_STATE);
}

}  // namespace
}  // namespace arena_test
