#include <gtest/gtest.h>

#include "arena/core/AssaultRifle.h"
#include "arena/core/Saw.h"
#include "arena/core/ShotGun.h"
#include "tests/arena/core/PlayerFixture.h"

namespace arena_test {
namespace {

using Dunmarsh::Player;

// The sticks of a 960 x 640 screen in touch coordinates: move (110, 110), fire (852, 110),
// radius 85. Each frame's state is recorded after the frame.
class PlayerStateTest : public PlayerBattleTest {
 protected:
  // Script lines keyed by frames from now: {1, "down 0 170 110"}.
  void Play(std::initializer_list<std::pair<int, std::string>> lines) {
    int base = sim.frame();
    std::vector<std::string> script;
    for (auto& [frame, line] : lines) script.push_back(sim.At(base + frame) + line);
    ASSERT_TRUE(sim.Script(script));
  }
  std::vector<std::string> Run(int frames) {
    std::vector<std::string> states;
    for (int i = 0; i < frames; ++i) {
      sim.Frames(1);
      states.push_back(player->GetState()->Name());
    }
    return states;
  }
  static bool All(const std::vector<std::string>& states, size_t from, size_t to, const std::string& name) {
    for (size_t i = from; i < to && i < states.size(); ++i)
      if (states[i] != name) return false;
    return true;
  }
};

TEST_F(PlayerStateTest, TheMoveStickRunsThePlayerAlongItsFacingAndLettingGoStops) {
  engine::Vector3 start = Body()->position();
  Play({{1, "down 0 110 110"}, {2, "move 0 170 110"}, {40, "up 0"}});
  std::vector<std::string> s = Run(45);
  EXPECT_EQ(s[0], "IDLE");  // a finger that just went down does nothing yet
  EXPECT_EQ(s[1], "RUN");
  EXPECT_TRUE(All(s, 1, 39, "RUN"));
  EXPECT_EQ(s.back(), "IDLE");
  engine::Vector3 moved = Body()->position() - start;
  // About 0.7 of the walk speed (5) for 38 frames, along the avatar's right (+x).
  EXPECT_NEAR(moved.x, 0.7f * 5 * 38 / 60, 0.15f);
  EXPECT_NEAR(moved.z, 0, 0.01f);
  EXPECT_FALSE(player->IsRunning());
}

TEST_F(PlayerStateTest, TheFireStickShootsFromTheFrameAfterTouchDownUntilReleased) {
  Play({{1, "down 1 852 110"}, {60, "up 1"}});
  std::vector<std::string> s = Run(65);
  EXPECT_EQ(s[0], "IDLE");
  EXPECT_TRUE(All(s, 1, 59, "SHOOT"));
  EXPECT_EQ(s.back(), "IDLE");
  // The MP5 fires once more than its half second between shots has passed.
  EXPECT_GT(player->ShotsFired(), 0);
  // Running while the fire stick is held: shoot on the run.
  Play({{1, "down 1 852 110"}, {3, "down 0 110 110"}, {4, "move 0 110 170"}, {20, "up 0"}, {30, "up 1"}});
  s = Run(35);
  EXPECT_EQ(s[1], "SHOOT");
  EXPECT_EQ(s[4], "RUNSHOOT");
  EXPECT_EQ(s[22], "SHOOT");
  EXPECT_EQ(s.back(), "IDLE");
}

TEST_F(PlayerStateTest, AnEmptyWeaponAlternatesIdleAndShootAndNeverFires) {
  Dunmarsh::AssaultRifle::sbulletCount = 0;
  Play({{1, "down 1 852 110"}});
  std::vector<std::string> s = Run(12);
  for (size_t i = 1; i + 1 < s.size(); ++i) EXPECT_NE(s[i], s[i + 1]) << i;
  EXPECT_EQ(player->ShotsFired(), 0);
}

TEST_F(PlayerStateTest, AHitFlinchesUntilDamageEndsAndReadsNoInputMeanwhile) {
  Play({{1, "down 0 110 110"}, {2, "move 0 170 110"}});
  Run(3);
  ASSERT_EQ(std::string(player->GetState()->Name()), "RUN");
  player->OnHit(10);
  EXPECT_EQ(std::string(player->GetState()->Name()), "GOTHIT");
  engine::Vector3 at = Body()->position();
  std::vector<std::string> s = Run(30);
  // "Damage01" lasts 0.4 s: 24 frames of flinch without a step, then back to running.
  EXPECT_TRUE(All(s, 0, 23, "GOTHIT"));
  EXPECT_EQ(s.back(), "RUN");
  EXPECT_GT(Body()->position().x, at.x);
  // The splash came with the hit.
  auto* blood = engine::GameObject::Find("Main Camera/Screen_Blood")->GetComponent<ScreenBloodScript>();
  EXPECT_GT(blood->Alpha(), 0.5f);
}

TEST_F(PlayerStateTest, ASecondHitWithinHalfASecondHurtsWithoutAFlinch) {
  player->OnHit(10);
  sim.Seconds(0.3);
  auto* blood = engine::GameObject::Find("Main Camera/Screen_Blood")->GetComponent<ScreenBloodScript>();
  float fading = blood->Alpha();
  player->OnHit(10);
  EXPECT_EQ(player->GetHp(), 80);
  EXPECT_EQ(blood->Alpha(), fading);  // no new splash
  sim.Seconds(0.3);
  EXPECT_EQ(std::string(player->GetState()->Name()), "IDLE");
  // The splash is gone two seconds after the last accepted hit.
  sim.Seconds(1.5);
  EXPECT_LE(blood->Alpha(), 0);
  EXPECT_FALSE(blood->GetComponent<engine::Renderer>()->enabled());
}

TEST_F(PlayerStateTest, WithTheSawInHandAHitHurtsButKeepsTheState) {
  player->NextWeapon();
  ASSERT_EQ(player->GetWeapon()->GetWeaponType(), Dunmarsh::WeaponType::Saw);
  player->OnHit(10);
  EXPECT_EQ(player->GetHp(), 90);
  EXPECT_EQ(std::string(player->GetState()->Name()), "IDLE");
  EXPECT_GT(engine::GameObject::Find("Main Camera/Screen_Blood")->GetComponent<ScreenBloodScript>()->Alpha(), 0.5f);
}

TEST_F(PlayerStateTest, AShotgunBlastHoldsTheShootStateUntilItsClipEnds) {
  // The pump gun in the first slot: its shot plays once and the state waits for it.
  State().GetWeapons()[1]->SetSelectedForBattle(true);
  Dunmarsh::ShotGun::sbulletCount = 10;
  player->ChangeWeapon(State().GetWeapons()[1].get());
  ASSERT_EQ(player->WeaponNameEnd(), "_Shotgun");
  sim.Seconds(0.6);  // past the half second between shots
  Play({{1, "down 1 852 110"}, {4, "up 1"}});
  std::vector<std::string> s = Run(30);
  EXPECT_GE(player->ShotsFired(), 1) << testing::PrintToString(s);
  // Released right after the shot; the 0.3 s blast (18 frames) keeps the state.
  EXPECT_TRUE(All(s, 1, 15, "SHOOT"));
  EXPECT_EQ(s.back(), "IDLE");
}

TEST_F(PlayerStateTest, MovingSwitchedOffLeavesTheStateMachineStill) {
  player->InputController()->EnableMoveInput = false;
  Play({{1, "down 0 110 110"}, {2, "move 0 170 110"}});
  std::vector<std::string> s = Run(10);
  EXPECT_TRUE(All(s, 0, s.size(), "IDLE"));
  // Shooting off: the fire stick does nothing.
  player->InputController()->EnableShootingInput = false;
  Play({{1, "down 1 852 110"}});
  s = Run(5);
  EXPECT_TRUE(All(s, 0, s.size(), "IDLE"));
}

}  // namespace
}  // namespace arena_test
