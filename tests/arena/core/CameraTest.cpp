/*
 * Checks the view camera in a running battle: its place behind the player, the walls it turns
 * see-through, its circling after a lost or won day, the music, the reticle and the screen fade.
 * The tests advance frames with `sim`, or call LateUpdate themselves when one camera pass on known
 * input is wanted, and read the result from `view`, the player's body and the materials of the
 * walls. What was drawn on screen is read back from the GUI journal. CameraTest adds helpers to
 * place a wall, read its shader and shift it out of the way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "arena/core/CameraFadeScript.h"
#include "arena/core/Sniper.h"
#include "engine/assets/Texture.h"
#include "engine/core/Clock.h"
#include "engine/gui/GUIJournal.h"
#include "tests/arena/core/PlayerFixture.h"

namespace arena_test {
namespace {

using Dunmarsh::PhysicsLayer;
using Dunmarsh::PlayingState;

// The camera stands at the player's local (0, 3, -5), so thin walls across z < 0 lie between.
class CameraTest : public PlayerBattleTest {
 protected:
  // The name comes from the distance, so walls half a unit apart stay distinct: z = -1.5 gives
  // Wall15. The box is centred at floor height and 12 high, so it reaches 6 above the floor, well
  // over the camera's 3.
  engine::GameObject* Wall(float z, int layer = PhysicsLayer::WALL) {
    engine::GameObject* wall = nullptr;
    sim.Author([&] {
      wall = engine::GameObject::Create("Wall" + std::to_string(static_cast<int>(-z * 10)));
      wall->layer = layer;
      wall->transform()->SetPosition(engine::Vector3(0, Dunmarsh::Constant::FLOORHEIGHT, z));
      wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(4, 12, 0.2f);
      // Each wall has a material of its own, so a change to one cannot show on another. The
      // texture sits under _texBase, and the see-through look has to carry it over to _MainTex.
      auto look = std::make_shared<engine::Material>("iPhone/LightMap");
      look->SetTexture("_texBase", engine::Texture::Create(2, 2, "Bricks"));
      wall->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(look);
    });
    return wall;
  }
  static std::string Shader(engine::GameObject* wall) {
    return wall->GetComponent<engine::Renderer>()->material()->shader;
  }
  // Moves a wall out of the line of sight, off to the side.
  static void Aside(engine::GameObject* wall) {
    // A wall reaches 2 units to each side, so a shift of 20 takes it well clear.
    wall->transform()->SetPosition(wall->transform()->position() + engine::Vector3(20, 0, 0));
  }
  // Measured in the player's space, so an expected offset holds whichever way the body faces.
  engine::Vector3 Local() { return Body()->InverseTransformPoint(view->transform()->position()); }
};

TEST_F(CameraTest, TheCameraFollowsBehindThePlayerAndTurnsItWithTheView) {
  // Android: the scene's turn rate times 0.4.
  EXPECT_FLOAT_EQ(view->cameraSwingSpeed, 0.4f);
  sim.Frames(2);
  engine::Vector3 local = Local();
  EXPECT_NEAR(local.y, 3, 0.01f);
  EXPECT_NEAR(local.z, -5, 0.01f);
  float before = view->angelH;
  player->InputController()->SetCameraRotation(engine::Vector2(10, 0));
  // Called by hand so that one pass uses the rotation just set, before a frame's input handling
  // can touch it.
  view->LateUpdate();
  // 10 x 0.03 x 0.4 turns the view by 0.12 degrees, and the body's yaw has to follow.
  EXPECT_FLOAT_EQ(view->angelH, before + 10 * 0.03f * 0.4f);
  EXPECT_NEAR(Body()->eulerAngles().y, view->angelH, 1e-3f);
}

TEST_F(CameraTest, WallsInTheWayTurnSeeThroughFiveAtMostAndAClearLineRestoresThem) {
  std::vector<engine::GameObject*> walls;
  // Six walls at z = -1, -1.5 and so on to -3.5, nearest the player first. The loop below counts
  // on wall i having turned by its own frame.
  for (int i = 0; i < 6; ++i) walls.push_back(Wall(-1.0f - 0.5f * static_cast<float>(i)));
  for (int i = 0; i < 5; ++i) {
    sim.Frames(1);
    EXPECT_EQ(Shader(walls[i]), "iPhone/AlphaBlend_Color") << i;
    EXPECT_EQ(walls[i]->layer, PhysicsLayer::TRANSPARENT_WALL);
    EXPECT_EQ(walls[i]->GetComponent<engine::Renderer>()->material()->GetColor("_TintColor"),
              engine::Color(0.5f, 0.5f, 0.5f, 0.1f));
    EXPECT_EQ(walls[i]->GetComponent<engine::Renderer>()->material()->GetTexture("_MainTex")->name, "Bricks");
    // Out of the way, so the next frame meets the next wall. The moved wall stays see-through and
    // keeps its slot, because the remaining walls still block the line.
    Aside(walls[i]);
  }
  // A sixth wall cannot be remembered, so it stays solid.
  sim.Frames(1);
  EXPECT_EQ(Shader(walls[5]), "iPhone/LightMap");
  EXPECT_EQ(walls[5]->layer, PhysicsLayer::WALL);
  // The last obstacle goes, and with the line clear all five remembered walls come back in a
  // single frame.
  Aside(walls[5]);
  sim.Frames(1);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Shader(walls[i]), "iPhone/LightMap") << i;
    // Back on the wall layer, so that shots and sight lines meet it again.
    EXPECT_EQ(walls[i]->layer, PhysicsLayer::WALL) << i;
    // The slot has to be emptied along with the restore, or the wall would go on counting towards
    // the limit of five.
    EXPECT_EQ(view->TransparentWall(static_cast<size_t>(i)), nullptr);
  }
}

TEST_F(CameraTest, PausedTheViewStandsStillYetWallsStillTurnSeeThrough) {
  sim.Frames(1);
  engine::Vector3 at = view->transform()->position();
  engine::Time::SetTimeScale(0);
  engine::GameObject* wall = Wall(-2);
  sim.Frames(1);  // a paused frame: no time passes
  float before = view->angelH;
  player->InputController()->SetCameraRotation(engine::Vector2(10, 10));
  view->LateUpdate();
  EXPECT_EQ(view->angelH, before);
  EXPECT_EQ(Shader(wall), "iPhone/AlphaBlend_Color");
  Body()->SetPosition(Body()->position() + engine::Vector3(3, 0, 0));
  view->LateUpdate();
  EXPECT_EQ(view->transform()->position(), at);
  // The time scale is engine-wide, so it is put back before the test ends.
  engine::Time::SetTimeScale(1);
}

TEST_F(CameraTest, ALostDayCirclesThePlayerSlowlyAndAWonDayFromItsOwnStart) {
  scene->SetPlayingState(PlayingState::GameLose);
  for (int i = 0; i < 3; ++i) {
    sim.Seconds(1);
    float t = sim.time();
    // The angle grows by 0.3 radians a second on a circle of radius 3, 4 units above the body, so
    // a full round takes about 21 s. It is taken from the whole simulation time, so where the
    // circle begins depends on when the day was lost.
    engine::Vector3 expected(std::sin(0.3f * t) * 3, 4, std::cos(0.3f * t) * 3);
    EXPECT_NEAR(engine::Vector3::Distance(Local(), expected), 0, 1e-3f) << t;
    engine::Vector3 toPlayer = (Body()->position() - view->transform()->position()).normalized();
    // For two unit vectors a dot product of 1 means the same direction: the camera looks straight
    // at the player.
    EXPECT_NEAR(engine::Vector3::Dot(view->transform()->forward(), toPlayer), 1, 1e-4f);
  }
  EXPECT_EQ(view->minAngelV, -70);
  EXPECT_EQ(view->maxAngelV, 70);

  scene->SetPlayingState(PlayingState::GameWin);
  sim.Frames(1);
  float start = sim.time();
  // The winning circle is timed from its own start less 1.7 s. The first frame therefore stands at
  // -1.7 x 0.3 = -0.51 radians, and 1.7 s later the angle is back at about 0, directly in front of
  // the player.
  EXPECT_NEAR(engine::Vector3::Distance(Local(), engine::Vector3(std::sin(-0.51f) * 3, 2, std::cos(-0.51f) * 3)), 0, 1e-3f);
  sim.Seconds(1.7);
  float a = (sim.time() - start - 1.7f) * 0.3f;
  EXPECT_NEAR(engine::Vector3::Distance(Local(), engine::Vector3(std::sin(a) * 3, 2, std::cos(a) * 3)), 0, 1e-3f);

  // Quit: the camera stays.
  scene->SetPlayingState(PlayingState::GameQuit);
  engine::Vector3 at = view->transform()->position();
  sim.Frames(5);
  EXPECT_EQ(view->transform()->position(), at);
}

TEST_F(CameraTest, AfterADeathTheLoseTuneIsNotDrownedByTheMusic) {
  view->audioClips = {Clip("BattleA", 10), Clip("BattleB", 10)};
  sim.Frames(1);
  auto* music = view->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(music->isPlaying());
  // Far more than the player's health, so a single hit ends the day.
  player->OnHit(1000);
  sim.Frames(2);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(view->loseAudio->isPlaying());
}

TEST_F(CameraTest, TheReticleIsDrawnOnItsPositionAndTheSniperDrawsItsLockArea) {
  view->reticle = engine::Texture::Create(64, 40, "Reticle");
  for (auto* corner : {&view->leftTopReticle, &view->rightTopReticle, &view->leftBottomReticle, &view->rightBottomReticle})
    *corner = engine::Texture::Create(32, 32, "Corner");
  sim.Frames(1);
  auto textures = engine::GUIJournal::OfKind(engine::GUIDrawKind::Texture);
  ASSERT_EQ(textures.size(), 1u);
  // Half the texture's 64 x 40 is taken off the position (480, 320), which puts its corner at
  // (448, 300).
  EXPECT_EQ(textures[0].rect, engine::Rect(480 - 32, 320 - 20, 64, 40));
  // Shooting off (the tutorial): no reticle.
  player->InputController()->EnableShootingInput = false;
  sim.Frames(1);
  // The list is empty after one frame, so the journal shows the latest frame and not everything
  // drawn so far.
  EXPECT_TRUE(engine::GUIJournal::OfKind(engine::GUIDrawKind::Texture).empty());
  player->InputController()->EnableShootingInput = true;

  // The sniper: the four corners of its lock area (630, 300, 500, 250 with y up) and a mark
  // on each lock.
  Dunmarsh::Sniper pgm;
  pgm.SetSelectedForBattle(true);
  player->ChangeWeapon(&pgm);
  Dunmarsh::NearestEnemyInfo lock;
  lock.currentScreenPos = engine::Vector2(700, 200);
  pgm.GetNearestEnemyInfoList().push_back(lock);
  sim.Frames(1);
  std::vector<engine::Rect> rects;
  for (const auto& d : engine::GUIJournal::OfKind(engine::GUIDrawKind::Texture)) rects.push_back(d.rect);
  // Each 32 x 32 texture is centred on a corner of the area, with y turned over against a height
  // of 640: left 630 - 16 = 614, right 630 + 500 - 16 = 1114, top 640 - 550 - 16 = 74, bottom 640
  // - 300 - 16 = 324. The lock's position is used without turning y over.
  EXPECT_EQ(rects, (std::vector<engine::Rect>{{614, 74, 32, 32}, {1114, 74, 32, 32}, {614, 324, 32, 32},
                                              {1114, 324, 32, 32}, {700 - 32, 200 - 20, 64, 40}}));
  // `pgm` is a local, so the player must hold another weapon before it goes out of scope.
  player->ChangeWeapon(State().GetBattleWeapons()[0]);
}

TEST_F(CameraTest, TheColourFadeRunsFromBlackToClearOverItsDuration) {
  CameraFadeScript* fade = nullptr;
  sim.Author([&] { fade = engine::GameObject::Create("CameraFade")->AddComponent<CameraFadeScript>(); });
  EXPECT_EQ(CameraFadeScript::GetInstance(), fade);
  sim.Frames(1);
  // One frame of 1/60 s out of a three-second fade takes off 1/180, leaving about 0.994.
  EXPECT_NEAR(fade->GetAlpha(), 1 - 1.0f / 60 / 3, 1e-4f);
  auto labels = engine::GUIJournal::OfKind(engine::GUIDrawKind::Label);
  bool over = false;
  // The depth of -1000 picks the fade out among the labels. Starting at (-10, -10), its 970 x 650
  // end exactly at (960, 640).
  for (const auto& d : labels) over = over || (d.depth == -1000 && d.rect == engine::Rect(-10, -10, 970, 650));
  EXPECT_TRUE(over);
  sim.Seconds(3.1);
  EXPECT_EQ(fade->GetAlpha(), 0);
  // Nothing is drawn once clear.
  sim.Frames(1);
  for (const auto& d : engine::GUIJournal::OfKind(engine::GUIDrawKind::Label)) EXPECT_NE(d.depth, -1000);
  // A zero duration jumps; FadeInBlack from black clears first.
  fade->StartFade(engine::Color(1, 0, 0, 0.5f), 0);
  EXPECT_EQ(fade->CurrentColor(), engine::Color(1, 0, 0, 0.5f));
  fade->SetScreenOverlayColor(engine::Color(0, 0, 0, 1));
  fade->FadeInBlack();
  EXPECT_EQ(fade->GetAlpha(), 0);
  sim.Seconds(0.5);
  // Half black after 0.5 s means this fade lasts one second. The tolerance of 0.02 leaves room for
  // one frame, about 0.017.
  EXPECT_NEAR(fade->GetAlpha(), 0.5f, 0.02f);
}

}  // namespace
}  // namespace arena_test
