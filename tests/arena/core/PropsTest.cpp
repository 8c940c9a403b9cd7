/*
 * Runs arena props and small scene scripts in a simulated engine and checks what they do over
 * time. A typical test builds its objects inside sim.Author, moves the clock with Frames or
 * Seconds, then reads state through pointers it kept. The BattleTest cases work in the battle
 * their fixture sets up, while the SceneEffectsTest cases make their own Sim at 50 steps a second.
 * Timed behaviour is checked shortly before and after the expected moment, so a changed delay or
 * rate in a script moves these limits too.
 */
#include <gtest/gtest.h>

#include "arena/core/AlphaAnimationScript.h"
#include "arena/core/BodyExplodeScript.h"
#include "arena/core/BombSpot.h"
#include "arena/core/CopBombScript.h"
#include "arena/core/DelayCameraDisplayScript.h"
#include "arena/core/GameScriptMultiplayer.h"
#include "engine/net/LegacyNetwork.h"
#include "engine/net/NetworkView.h"
#include "arena/core/LaserTrembleScript.h"
#include "arena/core/MoveAroundScript.h"
#include "arena/core/OneShotParticleScript.h"
#include "arena/core/PlayerNetworkViewScript.h"
#include "arena/core/Quest.h"
#include "arena/core/UVAnimationScript.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/assets/Material.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "tests/arena/core/BattleFixture.h"

using namespace Dunmarsh;
using arena_test::BattleTest;

namespace {

// The object is placed before the script is added, so the script starts at its final position. The
// returned pointer must not be used once the bomb has gone off, because the object is removed
// then.
CopBombScript* Bomb(engine::testing::Sim& sim, const engine::Vector3& at) {
  CopBombScript* bomb = nullptr;
  sim.Author([&] {
    engine::GameObject* go = engine::GameObject::Create("CopBomb");
    go->transform()->SetPosition(at);
    bomb = go->AddComponent<CopBombScript>();
  });
  return bomb;
}

}  // namespace

TEST_F(BattleTest, TheSwatBombHurtsWithinItsRadiusOnceAfterFourSeconds) {
  registry->rocketExlposion = arena_test::PlainTemplate("Blast");
  Player* player = scene->GetPlayer();
  engine::Vector3 p = player->GetTransform()->position();
  // Placed on opposite sides, 4.9 and 5 m away. The drop from 100 to 80 is the 20 of a single
  // bomb, so a distance of exactly 5 lies outside the radius.
  Bomb(sim, p + engine::Vector3(4.9f, 0, 0));
  Bomb(sim, p + engine::Vector3(-5, 0, 0));
  sim.Seconds(3.9);
  EXPECT_EQ(player->GetHp(), 100);
  sim.Seconds(0.2);
  EXPECT_EQ(player->GetHp(), 80) << "the bomb at 4.9 m hurts, the one at 5 m does not";
  sim.Seconds(1);
  EXPECT_EQ(player->GetHp(), 80);
  EXPECT_EQ(engine::GameObject::Find("CopBomb"), nullptr);
}

TEST_F(BattleTest, AWallShieldsThePlayerFromTheBomb) {
  Player* player = scene->GetPlayer();
  // Raised by 1 so that the wall, centred at this height and 3 high, stands across the straight
  // line to the bomb at x + 4. That bomb is well inside the radius, so the unchanged 100 must come
  // from the wall.
  engine::Vector3 p = player->GetTransform()->position() + engine::Vector3(0, 1, 0);
  sim.Author([&] {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->layer = PhysicsLayer::WALL;
    wall->transform()->SetPosition(p + engine::Vector3(2, 0, 0));
    wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(0.2f, 3, 3);
  });
  Bomb(sim, p + engine::Vector3(4, 0, 0));
  sim.Seconds(4.2);
  EXPECT_EQ(player->GetHp(), 100);
}

TEST_F(BattleTest, ABombSpotInstallsInFiveSecondsUnlessALivingEnemyComes) {
  engine::GameObject* spotObject = nullptr;
  sim.Author([&] {
    spotObject = engine::GameObject::Create("BombSpot");
    spotObject->transform()->SetPosition(At(0, 2));
  });
  // The spot is a plain object on the stack, so no frame updates it: time passes in sim, and the
  // state moves on when the test calls DoLogic.
  BombSpot spot(spotObject);
  spot.Init();
  EXPECT_TRUE(spot.CheckInSpot());
  spot.Install();
  EXPECT_FALSE(spot.CheckInSpot()) << "only while uninstalled";
  Enemy* dead = SpawnZombie(At(1, 2));
  dead->SetState(Enemy::DEAD_STATE);
  dead->SetHP(0);
  sim.Seconds(2);
  spot.DoLogic();
  EXPECT_TRUE(spot.isInstalling()) << "a dead enemy does not cancel";
  sim.Seconds(3.1);
  spot.DoLogic();
  EXPECT_EQ(spot.GetSpotState(), BombSpotState::Installed);

  // A new BombSpot on the same scene object starts uninstalled again. No time passes here: the
  // living zombie cancels at the first DoLogic.
  BombSpot second(spotObject);
  second.Init();
  second.Install();
  SpawnZombie(At(-1, 2));
  second.DoLogic();
  EXPECT_EQ(second.GetSpotState(), BombSpotState::UnInstalled);
}

TEST_F(BattleTest, QuestTexts) {
  KillAllQuest kill;
  kill.Init();
  // The argument is a change, not a total: the scene goes to 9, 10 and then 0 enemies. The text
  // shows the number at 9 and hides it at 10.
  scene->ModifyEnemyNum(9);
  kill.DoLogic();
  EXPECT_EQ(kill.GetQuestInfo(), "Mission: Kill Them All  9");
  scene->ModifyEnemyNum(1);
  kill.DoLogic();
  EXPECT_EQ(kill.GetQuestInfo(), "Mission: Kill Them All  ???");
  scene->ModifyEnemyNum(-10);
  kill.DoLogic();
  EXPECT_FALSE(kill.QuestCompleted()) << "not before the triggers have spawned their maximum";

  SurvivalQuest survive;
  survive.Init();
  // 125 s is 2 * 60 + 5, shown with two digits for each part.
  survive.timeSurvive = 125;
  EXPECT_EQ(survive.GetQuestInfo(), "02:05");

  BombQuest bomb;
  bomb.Init();
  EXPECT_EQ(bomb.GetQuestInfo(), "Mission: Bomb 0/0");
  // With no bomb spots counted, 0 of 0 passes as complete, but the text changes only after this
  // check has run.
  bomb.CheckAllBombComplete();
  EXPECT_EQ(bomb.GetQuestInfo(), "Mission: Bomb Complete, Get to The Exit!");
}

TEST_F(BattleTest, TheNetworkedDriverGivesThePlayerItsViewAndConnectsNowhere) {
  sim.Author([] { engine::GameObject::Create("NetDriver")->AddComponent<GameScriptMultiplayer>(); });
  sim.Frames(1);
  engine::GameObject* avatar = App()->GetGameScene()->GetPlayer()->PlayerObject();
  ASSERT_NE(avatar, nullptr);
  auto* view = avatar->GetComponent<engine::NetworkView>();
  ASSERT_NE(view, nullptr);
  avatar->transform()->SetLocalPosition(engine::Vector3(1, 2, 3));
  // An empty stream is written to and one built from bytes is read from, so the same Serialize
  // call goes both ways.
  engine::BitStream out;
  EXPECT_TRUE(view->Serialize(out));
  EXPECT_TRUE(sim.log().Contains("send packets:(1, 2, 3),(0, 0, 0, 1)"));

  // Moved away from the sent (1, 2, 3) first; otherwise a read that applied the packet would leave
  // the position unchanged and go unnoticed.
  avatar->transform()->SetLocalPosition(engine::Vector3(4, 5, 6));
  engine::BitStream in(out.bytes());
  EXPECT_TRUE(view->Serialize(in));
  EXPECT_FALSE(in.failed());
  EXPECT_EQ(avatar->transform()->localPosition(), engine::Vector3(4, 5, 6)) << "read, not applied";
}

TEST(SceneEffectsTest, AnAlphaPulseClimbsFallsAndClimbs) {
  engine::testing::Sim sim(50);
  AlphaAnimationScript* pulse = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  sim.Author([&] {
    engine::GameObject* go = engine::GameObject::Create("Glow");
    auto m = std::make_shared<engine::Material>();
    m->SetColor("_TintColor", engine::Color(1, 1, 1, 0.5f));
    renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(m);
    pulse = go->AddComponent<AlphaAnimationScript>();
    pulse->enableAlphaAnimation = true;
  });
  auto alpha = [&] { return renderer->material()->GetColor("_TintColor").a; };
  // 0.5 + 5 * 0.11 = 1.05 is held at 1 and turns the direction; ten steps down give 1 - 1.1 =
  // -0.1, held at 0, which turns it again.
  sim.Frames(5);  // 0.02 s a step, 0.11 alpha a step
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_FALSE(pulse->increasing);
  sim.Frames(10);
  EXPECT_FLOAT_EQ(alpha(), 0);
  EXPECT_TRUE(pulse->increasing);
  sim.Frames(1);
  EXPECT_NEAR(alpha(), 0.11f, 1e-4);
}

TEST(SceneEffectsTest, APatrolGoesBackAndForth) {
  engine::testing::Sim sim(50);
  MoveAroundScript* mover = nullptr;
  sim.Author([&] {
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    b->transform()->SetPosition(engine::Vector3(10, 0, 0));
    engine::GameObject* go = engine::GameObject::Create("Mover");
    go->transform()->SetPosition(engine::Vector3(5, 0, 0));
    mover = go->AddComponent<MoveAroundScript>();
    mover->pointA = a;
    mover->pointB = b;
    mover->target = b;
  });
  // The greatest x over 50 frames is kept because the final position alone could not show that the
  // mover got to B. The limits 9 and 10.2 allow a small overshoot past 10.
  float furthest = 0;
  for (int i = 0; i < 50; ++i) {
    sim.Frames(1);
    furthest = std::max(furthest, mover->transform()->position().x);
  }
  EXPECT_GT(furthest, 9);
  EXPECT_LT(furthest, 10.2f);
  EXPECT_LT(mover->transform()->position().x, furthest - 3) << "turned at B";
}

TEST(SceneEffectsTest, BodyPartsFlyApartAlongSevenDirections) {
  engine::testing::Sim sim(50);
  BodyExplodeScript* burst = nullptr;
  std::vector<engine::Transform*> parts;
  sim.Author([&] {
    engine::GameObject* root = engine::GameObject::Create("DeadBody");
    for (int i = 0; i < 3; ++i) parts.push_back(engine::GameObject::Create("Limb", root->transform())->transform());
    burst = root->AddComponent<BodyExplodeScript>();
  });
  sim.Seconds(1);
  ASSERT_EQ(burst->Directions().size(), 7u);
  // Neighbouring directions are a seventh of a full turn apart: 360 / 7 = 51.43 degrees.
  EXPECT_NEAR(engine::Vector3::Angle(burst->Directions()[0], burst->Directions()[1]), 51.43f, 0.05f);
  // A hierarchy of four moves its four transforms; each child also rides on the root.
  EXPECT_GT(burst->transform()->position().magnitude(), 0.9f);
  EXPECT_GT(parts[2]->position().magnitude(), 0.2f);
}

TEST(SceneEffectsTest, ScrollingTexturesAndTheLaserShimmer) {
  engine::testing::Sim sim(50);
  engine::MeshRenderer* renderer = nullptr;
  LaserTrembleScript* laser = nullptr;
  sim.Author([&] {
    engine::GameObject* go = engine::GameObject::Create("River");
    renderer = go->AddComponent<engine::MeshRenderer>();
    auto* uv = go->AddComponent<UVAnimationScript>();
    uv->v = false;
    uv->scrollSpeed = 0.5f;
    engine::GameObject* beam = engine::GameObject::Create("Laser");
    beam->transform()->SetLocalScale(engine::Vector3(0.015f, 1, 7));
    laser = beam->AddComponent<LaserTrembleScript>();
  });
  // 0.5 a second for 1.5 s gives 0.75 along x; y stays at 0 because v is off.
  sim.Seconds(1.5);
  engine::Vector2 o = renderer->material()->GetTextureOffset("_MainTex");
  EXPECT_NEAR(o.x, 0.75f, 0.02f);
  EXPECT_EQ(o.y, 0);
  // Both start outside the expected range of 0.01 to 0.02, so the first sample replaces them. The
  // 100 frames are 2 s of shimmer around the starting 0.015.
  float lo = 1, hi = 0;
  for (int i = 0; i < 100; ++i) {
    sim.Frames(1);
    lo = std::min(lo, laser->transform()->localScale().x);
    hi = std::max(hi, laser->transform()->localScale().x);
  }
  EXPECT_NEAR(lo, 0.01f, 0.003f);
  EXPECT_NEAR(hi, 0.02f, 0.003f);
  EXPECT_EQ(laser->transform()->localScale().z, 7);
}

TEST(SceneEffectsTest, AOneShotEmitterStopsAfterHalfItsShortestLife) {
  engine::testing::Sim sim(50);
  engine::ParticleSystem* emitter = nullptr;
  sim.Author([&] {
    engine::GameObject* go = engine::GameObject::Create("Sparks");
    emitter = go->AddComponent<engine::ParticleSystem>();
    emitter->startLifetime = engine::MinMaxValue(1, 2);
    go->AddComponent<OneShotParticleScript>();
  });
  // The shortest life is 1 s, so emission should end at 0.5 s: still on at 0.4, off at 0.6.
  sim.Seconds(0.4);
  EXPECT_TRUE(emitter->enableEmission);
  sim.Seconds(0.2);
  EXPECT_FALSE(emitter->enableEmission);
}

TEST(SceneEffectsTest, ADelayedCameraComesOnAfterItsDelay) {
  engine::testing::Sim sim(50);
  engine::Camera* cam = nullptr;
  sim.Author([&] {
    engine::GameObject* go = engine::GameObject::Create("Cam");
    cam = go->AddComponent<engine::Camera>();
    go->AddComponent<DelayCameraDisplayScript>();
  });
  sim.Frames(1);
  EXPECT_FALSE(cam->enabled());
  sim.Seconds(0.6);
  EXPECT_TRUE(cam->enabled());
}
