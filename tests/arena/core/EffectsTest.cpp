/*
 * Runs the small visual, sound and timing scripts on a simulated clock and checks what each shows
 * or stores after a given number of frames or seconds. Objects are authored through sim.Author
 * first; Frames or Seconds then advances their scripts, so a value read between two advances is
 * what the last one left. Timings are picked just short of a limit and just past it, which makes
 * the chosen frame rate part of some tests. The sound and battle tests use fixtures that bring a
 * game along, the others a bare Sim.
 */
#include <gtest/gtest.h>

#include "arena/core/Animation2DScript.h"
#include "arena/core/AudioPlayer.h"
#include "arena/core/ClipNearScript.h"
#include "arena/core/ControllerHitScript.h"
#include "arena/core/FadeAnimationScript.h"
#include "arena/core/FatZombieControllerHitScript.h"
#include "arena/core/FireLineScript.h"
#include "arena/core/RemoveTimerScript.h"
#include "arena/core/ScaleAnimationScript.h"
#include "arena/core/SceneUIScript.h"
#include "arena/core/TPSSimpleCameraScript.h"
#include "arena/core/Timer.h"
#include "arena/core/TimerManager.h"
#include "engine/assets/Material.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "tests/arena/core/BattleFixture.h"

using namespace Dunmarsh;
using arena_test::ArenaTest;
using arena_test::BattleTest;

namespace {

// The tint starts at alpha 1 on a material made for this overlay alone. The caller has to run a
// frame before it relies on the script, and the pointer is good only as long as the sim that holds
// the object.
FadeAnimationScript* Overlay(engine::testing::Sim& sim) {
  FadeAnimationScript* fade = nullptr;
  sim.Author([&] {
    engine::GameObject* go = engine::GameObject::Create("CameraFade");
    auto material = std::make_shared<engine::Material>("Fade");
    material->SetColor("_TintColor", engine::Color(0, 0, 0, 1));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    fade = go->AddComponent<FadeAnimationScript>();
  });
  return fade;
}

}  // namespace

TEST(FadeTest, StepsTowardTheEndAlphaAndCompletesExactly) {
  engine::testing::Sim sim;
  FadeAnimationScript* fade = Overlay(sim);
  sim.Frames(1);
  EXPECT_EQ(FadeAnimationScript::GetInstance(), fade);
  EXPECT_TRUE(fade->FadeInComplete()) << "a scene with the defaults starts black";

  fade->FadeOutBlack();  // 0.5 alpha a second: 2 s
  // One second at 0.5 a second covers half the alpha range. The tolerance of 0.05 stands for 0.1 s
  // of fading, enough to absorb the frame steps.
  sim.Seconds(1);
  EXPECT_NEAR(fade->CurrentColor().a, 0.5f, 0.05f);
  EXPECT_FALSE(fade->FadeOutComplete());
  // 2.1 s in all, just past the 2 s the whole fade needs. The completion test holds only if the
  // last step lands on the end alpha without overshooting.
  sim.Seconds(1.1);
  EXPECT_TRUE(fade->FadeOutComplete());
  EXPECT_FALSE(fade->Animating());

  // This fade begins where the last one ended, so FadeOutComplete still holds before a frame has
  // run. It lasts one second: unfinished at 0.9 s, done by 1.1 s.
  fade->FadeInBlack(1);
  EXPECT_TRUE(fade->FadeOutComplete()) << "the start colour is set at once";
  sim.Seconds(0.9);
  EXPECT_FALSE(fade->FadeInComplete());
  sim.Seconds(0.2);
  EXPECT_TRUE(fade->FadeInComplete());

  fade->FadeInBlack(0);  // keeps the speed of 1 a second
  EXPECT_EQ(fade->animationSpeed, 1);
}

TEST(FadeTest, NoOverlayNoInstance) {
  engine::testing::Sim sim;
  // The lookup gives null instead of making an overlay, so a caller in a scene without one has to
  // test the pointer.
  EXPECT_EQ(FadeAnimationScript::GetInstance(), nullptr);
}

class SoundTest : public ArenaTest {
 protected:
  engine::AudioSource* Source(const char* name, float length) {
    engine::AudioSource* src = nullptr;
    sim.Author([&] {
      // The folder is made on the first call and shared by later ones, because AddAudio looks the
      // sounds up by name under one parent.
      if (!folder) folder = engine::GameObject::Create("Audio")->transform();
      src = engine::GameObject::Create(name, folder)->AddComponent<engine::AudioSource>();
      // With this off, a source can be playing only because AudioPlayer started it.
      src->playOnAwake = false;
      src->clip = arena_test::Clip(name, length);
    });
    return src;
  }
  engine::Transform* folder = nullptr;
};

TEST_F(SoundTest, ANamedSoundNeverOverlapsItself) {
  NewGame();
  engine::AudioSource* walk = Source("Walk", 0.5f);
  AudioPlayer player;
  player.AddAudio(folder, "Walk");
  player.AddAudio(folder, "Missing");
  // The null folder comes last and with a name already added, so the check below also shows that a
  // failed add leaves the earlier entry alone.
  player.AddAudio(nullptr, "Walk");
  EXPECT_TRUE(player.Has("Walk"));
  EXPECT_FALSE(player.Has("Missing"));

  player.PlayAudio("Walk");
  EXPECT_FALSE(walk->isPlaying()) << "not before the clip's length has passed since 0";
  sim.Seconds(0.6);
  player.PlayAudio("Walk");
  EXPECT_TRUE(walk->isPlaying());
  float started = player.Find("Walk")->lastPlayingTime;
  sim.Seconds(0.3);
  // Only 0.3 s into a 0.5 s clip. The source is playing either way, so the unchanged
  // lastPlayingTime is what proves that the call was dropped.
  player.PlayAudio("Walk");
  EXPECT_EQ(player.Find("Walk")->lastPlayingTime, started) << "dropped, not queued";

  State().SetMusicOn(false);
  // A full second lets the 0.5 s clip run out. The refusals that follow can then come only from
  // the setting, not from the overlap rule.
  sim.Seconds(1);
  player.PlayAudio("Walk");
  EXPECT_EQ(player.Find("Walk")->lastPlayingTime, started);
  EXPECT_FALSE(walk->isPlaying());
  // The static overload takes a source directly, with no named entry, and still obeys the music
  // setting.
  AudioPlayer::PlayAudio(walk);
  EXPECT_FALSE(walk->isPlaying());
  State().SetMusicOn(true);
  AudioPlayer::PlayAudio(walk);
  EXPECT_TRUE(walk->isPlaying());
}

TEST(TimerTest, ReadyAfterTheIntervalStrictly) {
  // At 100 frames a second a step is 0.01 s, fine enough to stop at 1.99 s and again at 2.01 s, on
  // both sides of the 2 s interval.
  engine::testing::Sim sim(100);
  Timer timer;
  EXPECT_FALSE(timer.Ready());
  sim.Seconds(10);
  // With false the interval counts from this call, so the 10 s that have already gone by do not
  // make the timer ready. With true, as for atOnce below, it is ready without any wait.
  timer.SetTimer(2, false);
  sim.Seconds(1.99);
  EXPECT_FALSE(timer.Ready());
  sim.Seconds(0.02);
  EXPECT_TRUE(timer.Ready());
  // Do starts the interval again; without it a ready timer would stay ready.
  timer.Do();
  EXPECT_FALSE(timer.Ready());

  Timer atOnce;
  atOnce.SetTimer(5, true);
  EXPECT_TRUE(atOnce.Ready());
}

TEST(TimerTest, SharedSlotsAndUnsetSlots) {
  engine::testing::Sim sim;
  TimerManager* timers = TimerManager::GetInstance();
  // An index nobody has set, or a negative one, reads as not ready, so a caller may ask before the
  // slot exists.
  EXPECT_FALSE(timers->Ready(99)) << "a slot never set";
  EXPECT_FALSE(timers->Ready(-1));
  timers->SetTimer(0, 8, true);
  EXPECT_TRUE(timers->Ready(0));
  timers->Do(0);
  // The 8 s count from Do: not ready at 7.9 s, ready at 8.1 s.
  sim.Seconds(7.9);
  EXPECT_FALSE(timers->Ready(0));
  sim.Seconds(0.2);
  EXPECT_TRUE(timers->Ready(0));
}

TEST(SceneUITest, FrameRateOverTheIntervalAndNothingWhilePaused) {
  engine::testing::Sim sim(50);
  SceneUIScript* meter = nullptr;
  sim.Author([&] { meter = engine::GameObject::Create("FPS")->AddComponent<SceneUIScript>(); });
  sim.Seconds(2.1);
  EXPECT_EQ(meter->FpsStr(), "FPS:50");
  engine::Time::SetTimeScale(0);
  // Frames keep running at time scale 0. The reading has to fall from 50 to 0 during the pause, so
  // its refresh cannot depend on scaled time.
  sim.Seconds(4.1);
  EXPECT_EQ(meter->FpsStr(), "FPS:0");
}

TEST(SceneEffectsTest, FlipBookShowsOneTwoZero) {
  engine::testing::Sim sim(100);
  Animation2DScript* book = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  std::vector<std::shared_ptr<engine::Texture>> textures;
  for (const char* n : {"t0", "t1", "t2"}) textures.push_back(std::make_shared<engine::Texture>(engine::Texture{n, 1, 1}));
  sim.Author([&] {
    engine::GameObject* go = engine::GameObject::Create("Book");
    renderer = go->AddComponent<engine::MeshRenderer>();
    book = go->AddComponent<Animation2DScript>();
    // The value works as seconds per picture. Frames of 0.01 s pass 0.015 s on the second one, so
    // each Frames(2) in the loop turns exactly one page.
    book->frameRate = 0.015f;
    book->textures = textures;
  });
  std::vector<std::string> shown;
  for (int i = 0; i < 6; ++i) {
    sim.Frames(2);
    auto t = renderer->material()->GetTexture("_MainTex");
    shown.push_back(t ? t->name : "");
  }
  // The first page turned to is t1; t0 comes up only after the wrap from the last texture.
  EXPECT_EQ(shown, (std::vector<std::string>{"t1", "t2", "t0", "t1", "t2", "t0"}));
}

TEST(SceneEffectsTest, LifetimesScalesAndNearClipping) {
  engine::testing::Sim sim;
  ScaleAnimationScript* big = nullptr;
  engine::GameObject* shortLived = nullptr;
  sim.Author([&] {
    shortLived = engine::GameObject::Create("Flash");
    shortLived->AddComponent<RemoveTimerScript>()->life = 0;
    engine::GameObject* b = engine::GameObject::Create("Big");
    b->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
    big = b->AddComponent<ScaleAnimationScript>();
  });
  // The handle turns false once its object is destroyed, while the raw pointer would be left
  // dangling.
  engine::Ref<engine::GameObject> flash = shortLived;
  sim.Frames(2);
  EXPECT_FALSE(flash);
  EXPECT_EQ(big->transform()->localScale(), engine::Vector3(2, 2, 2)) << "never shrinks";
}

TEST(SceneEffectsTest, ATracerHidesNearItsEnd) {
  engine::testing::Sim sim;
  FireLineScript* line = nullptr;
  sim.Author([&] {
    line = engine::GameObject::Create("FireLine")->AddComponent<FireLineScript>();
    line->beginPos = engine::Vector3();
    line->endPos = engine::Vector3(0, 0, 10);
    // 10 m at 50 m/s take 0.2 s. After 0.1 s the tracer is about halfway and visible, after 0.3 s
    // it is past its end.
    line->speed = 50;
  });
  sim.Seconds(0.1);
  EXPECT_TRUE(line->gameObject()->activeSelf());
  EXPECT_GT(line->transform()->position().z, 1);
  sim.Seconds(0.2);
  // The object is switched off, not destroyed, so reading through the pointer is still valid here.
  EXPECT_FALSE(line->gameObject()->activeSelf());
}

TEST_F(BattleTest, TheBattleCameraHidesWhatIsTooNear) {
  ClipNearScript* clip = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  sim.Author([&] {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->AddComponent<TPSSimpleCameraScript>();
    engine::GameObject* prop = engine::GameObject::Create("Prop");
    renderer = prop->AddComponent<engine::MeshRenderer>();
    clip = prop->AddComponent<ClipNearScript>();
  });
  App()->CreateScene();  // the battle now finds the camera
  // Fetched again after CreateScene, so that the test works with the scene that found the camera.
  scene = App()->GetGameScene();
  ASSERT_NE(scene->GetCamera(), nullptr);
  engine::Transform* cam = scene->GetCamera()->transform();
  sim.Frames(2);
  cam->SetPosition(clip->transform()->position() + engine::Vector3(0, 0, 5));
  sim.Frames(1);
  EXPECT_TRUE(renderer->enabled());
  // At exactly 5 m the prop was still drawn and at 4.99 m it is not, so only what is strictly
  // nearer than 5 m is hidden.
  cam->SetPosition(clip->transform()->position() + engine::Vector3(0, 0, 4.99f));
  sim.Frames(1);
  EXPECT_FALSE(renderer->enabled());
}

TEST_F(BattleTest, ControllersShoveLightEnemiesAndLooseProps) {
  // A controller moving along +x pushes a zombie along +z (the shove takes z, y, x) and a prop
  // on SCENE_OBJECT along +x at twenty times the move.
  Enemy* zombie = SpawnZombie(At(3, 50));
  engine::Rigidbody* prop = nullptr;
  engine::CharacterController* cc = nullptr;
  sim.Author([&] {
    engine::GameObject* box = engine::GameObject::Create("Crate");
    box->layer = PhysicsLayer::SCENE_OBJECT;
    box->transform()->SetPosition(At(3, 60) + engine::Vector3(0, 1, 0));
    box->AddComponent<engine::BoxCollider>();
    prop = box->AddComponent<engine::Rigidbody>();
    // Without gravity the crate stays at the mover's height until it is hit.
    prop->useGravity = false;
    engine::GameObject* mover = engine::GameObject::Create("Mover");
    mover->transform()->SetPosition(At(0, 50) + engine::Vector3(0, 0.05f, 0));
    cc = mover->AddComponent<engine::CharacterController>();
    cc->center = engine::Vector3(0, 1, 0);
    mover->AddComponent<ControllerHitScript>();
    mover->AddComponent<FatZombieControllerHitScript>();
  });
  sim.Frames(1);
  // Twenty moves of 0.2 m go from x 0 towards x 4, through the zombie at x 3. No frame runs in
  // between, so the velocity read next is what the shove itself set.
  for (int i = 0; i < 20; ++i) cc->Move(engine::Vector3(0.2f, 0, 0));
  engine::Rigidbody* zbody = zombie->GetObject()->GetComponent<engine::Rigidbody>();
  EXPECT_GT(zbody->velocity().z, 1.5f);
  EXPECT_NEAR(zbody->velocity().x, 0, 0.1f);

  cc->transform()->SetPosition(At(0, 60) + engine::Vector3(0, 0.05f, 0));
  // The mover was placed through its transform and no frame follows, so physics must be told of
  // the new position before Move tests for contacts.
  engine::Physics::SyncTransforms();
  for (int i = 0; i < 20; ++i) cc->Move(engine::Vector3(0.2f, 0, 0));
  EXPECT_GT(prop->velocity().x, 15);
}
