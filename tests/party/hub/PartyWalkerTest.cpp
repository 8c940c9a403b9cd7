/*
 * Drives walkers in a 2D scene without gravity, by stick axes or by a bot's target sensor, and
 * checks their facing, movement and animation clip. Walker assembles a complete player object, and
 * the tests then set axes or move targets, run the simulation and read the result. The axes are
 * set through static calls on TouchJoystick, not on a walker, so the tests that use them put them
 * back to 0 at the end.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/input/TouchJoystick.h"
#include "engine/physics/Physics2D.h"
#include "engine/testing/Sim.h"
#include "party/hub/PartyWalker.h"

namespace {

// Players and targets sit on different layers, so a bot's sensor mask finds neither itself nor
// other walkers.
constexpr int kPlayers = 8, kTargets = 9;

class PartyWalkerTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;

  // Called inside Author. IsSMove is left as it is, and tests that want the walker to move switch
  // it on themselves.
  static PartyWalker* Walker(const char* name, engine::Vector3 at) {
    auto* go = engine::GameObject::Create(name);
    go->tag = "Player";
    go->layer = kPlayers;
    go->transform()->SetPosition(at);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->gravityScale = 0;
    // Keeps collisions from spinning the body, so the facing the tests read comes from the walker.
    body->SetFreezeRotation(true);
    go->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
    auto* anim = go->AddComponent<engine::Animation>();
    // Registers the two clip names that the tests later ask IsPlaying about.
    for (const char* clip : {"PlayerStopAnimation", "PlayerMoveAnimation"})
      anim->AddClip(std::make_shared<engine::AnimationClip>(engine::AnimationClip{clip, 100, {}, 60, {}, true}), clip);
    auto* walker = go->AddComponent<PartyWalker>();
    walker->MoveSpeed = 2;
    walker->HorizontalAxys = "Horizontal1";
    walker->VertivcalAxys = "Vertical1";
    return walker;
  }
  // Folds an angle of 0 to 360 into -180 to 180, so a walker facing right reads -90 and not 270.
  static float ZAngle(const PartyWalker& w) {
    float z = w.transform()->eulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
};

TEST_F(PartyWalkerTest, TheStickSetsTheFacing) {
  struct Case {
    float h, v, angle;
  };
  // Signs are dropped because straight down may come out as 180 or -180. The check after the loop
  // pins the sign for a stick to the right.
  for (const Case& c : {Case{0, 1, 0}, Case{1, 0, -90}, Case{-1, 0, 90}, Case{0, -1, 180}})
    EXPECT_NEAR(std::abs(PartyWalker::StickAngle(c.h, c.v)), std::abs(c.angle), 1e-3f) << c.h << "," << c.v;
  EXPECT_NEAR(PartyWalker::StickAngle(1, 0), -90, 1e-3f);

  engine::Ref<PartyWalker> walker;
  sim.Author([&] { walker = Walker("PlayerRed", {0, 0, 0}); });
  walker->IsSMove = true;
  engine::TouchJoystick::SetAxis("Horizontal1", -1);
  engine::TouchJoystick::SetAxis("Vertical1", 0);
  sim.Seconds(1);
  EXPECT_NEAR(ZAngle(*walker), 90, 1);
  // A speed of 2 for one second is about 2 units; the bound of 1.5 leaves some slack.
  EXPECT_LT(walker->transform()->position().x, -1.5f);
  EXPECT_TRUE(walker->GetComponent<engine::Animation>()->IsPlaying("PlayerMoveAnimation"));
  engine::TouchJoystick::SetAxis("Horizontal1", 0);
}

TEST_F(PartyWalkerTest, ACentredStickOrAClosedGateStopsTheWalkerAtOnce) {
  engine::Ref<PartyWalker> walker;
  sim.Author([&] { walker = Walker("PlayerRed", {0, 0, 0}); });
  walker->IsSMove = true;
  engine::TouchJoystick::SetAxis("Horizontal1", 1);
  sim.Seconds(0.5);
  engine::TouchJoystick::SetAxis("Horizontal1", 0);
  engine::TouchJoystick::SetAxis("Vertical1", 0);
  sim.Frames(1);  // back to the rotation of the last physics step, then held
  float facing = ZAngle(*walker);
  EXPECT_NEAR(facing, -90, 2);
  engine::Vector3 at = walker->transform()->position();
  // With the stick centred, neither angle nor position may drift, so there is no coasting after
  // release.
  sim.Seconds(0.3);
  EXPECT_NEAR(ZAngle(*walker), facing, 0.01f);
  EXPECT_NEAR((walker->transform()->position() - at).magnitude(), 0, 0.01f);
  EXPECT_EQ(walker->StepTimer, 0);
  EXPECT_TRUE(walker->GetComponent<engine::Animation>()->IsPlaying("PlayerStopAnimation"));

  // The stick is pushed fully up while the gate is closed, so only the gate can be holding the
  // walker.
  engine::TouchJoystick::SetAxis("Vertical1", 1);
  walker->SetMoveGate(false);
  at = walker->transform()->position();
  sim.Seconds(0.3);
  EXPECT_NEAR((walker->transform()->position() - at).magnitude(), 0, 0.01f);
  EXPECT_TRUE(walker->GetComponent<engine::Animation>()->IsPlaying("PlayerStopAnimation"));
  engine::TouchJoystick::SetAxis("Vertical1", 0);
}

TEST_F(PartyWalkerTest, ABotWalksToItsNearestTargetAndTurnsWhenTheTargetMoves) {
  engine::Ref<PartyWalker> bot;
  engine::Ref<engine::GameObject> target;
  sim.Author([&] {
    bot = Walker("PlayerBlue", {0, 0, 0});
    bot->IsAIPlayer = true;
    bot->IsSMove = true;
    auto* sensor = bot->gameObject()->AddComponent<GameObjectSens>();
    sensor->checkRadius = 20;
    sensor->CheckLayers = 1 << kTargets;
    bot->CheckTarget = sensor;
    target = engine::GameObject::Create("Chicken");
    target->layer = kTargets;
    target->transform()->SetPosition({4, 0, 0});
    // As a trigger the target can be sensed without blocking or pushing the bot.
    target->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
  });
  sim.Seconds(1);
  // A bot heading along +x has angle 0, whereas a stick pushed to the right gives -90. Bots
  // measure their facing from the x axis, stick walkers from straight up.
  EXPECT_NEAR(ZAngle(*bot), 0, 1);
  EXPECT_GT(bot->transform()->position().x, 1.5f);
  EXPECT_NEAR(bot->transform()->position().y, 0, 0.05f);
  EXPECT_EQ(bot->Puck.get(), target.get());

  // Straight above the bot's present x, so the new heading is exactly 90 degrees.
  target->transform()->SetPosition({bot->transform()->position().x, 5, 0});
  sim.Seconds(1);
  EXPECT_NEAR(ZAngle(*bot), 90, 1);
  EXPECT_GT(bot->transform()->position().y, 1.5f);
  EXPECT_TRUE(bot->GetComponent<engine::Animation>()->IsPlaying("PlayerMoveAnimation"));
}

TEST_F(PartyWalkerTest, TwoWalkersThatMeetPushThemselvesApart) {
  engine::Ref<PartyWalker> red, blue;
  sim.Author([&] {
    // The centres are 0.5 apart and the radii add up to 0.6, so the two overlap from the start.
    red = Walker("PlayerRed", {-0.25f, 0, 0});
    blue = Walker("PlayerBlue", {0.25f, 0, 0});
  });
  sim.Frames(3);
  // The velocities must point outwards: red, on the left, goes left and blue goes right.
  EXPECT_LT(red->GetComponent<engine::Rigidbody2D>()->velocity().x, 0);
  EXPECT_GT(blue->GetComponent<engine::Rigidbody2D>()->velocity().x, 0);
}

}  // namespace
