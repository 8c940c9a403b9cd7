/*
 * Sets up a running battle for player tests by building the scene objects and templates, resetting
 * the game state, and then letting one frame create the scene and its player. The avatar comes
 * from a template in the registry, while the camera, canvas, floor and respawn point are placed
 * directly in the scene. Derived fixtures change the starting state through a hook that runs after
 * the reset and before the battle. Tests then drive the player directly or through input, and
 * observe it through the camera, the canvas and the counted host calls.
 */
#pragma once
// A battle with a full avatar for the player's suites: the registry's human avatar carries the
// clips of every weapon suffix, the four sounds, a suit and a cap; "Main Camera" carries the
// third-person camera with its blood overlay, the host bridge and a lose sound; "Canvas" holds
// the revive and power texts. The screen is 960 x 640 on Android unless a test says otherwise.
#include <memory>
#include <string>

#include "arena/core/AlphaAnimationScript.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameScript.h"
#include "arena/core/NameTables.h"
#include "arena/core/Player.h"
#include "arena/core/ScreenBloodScript.h"
#include "arena/core/TPSSimpleCameraScript.h"
#include "arena/core/Weapon.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Material.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Platform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "services/Service.h"
#include "tests/arena/core/ArenaFixture.h"
#include "tests/arena/core/BattleFixture.h"

namespace arena_test {

// The player's avatar as the battle maps have it.
inline engine::GameObject* PlayerAvatarTemplate() {
  // The objects are created inside the builder so that they form a template; the registry hands it
  // out as the human avatar.
  return engine::Runtime::Current().BuildTemplate([] {
    engine::GameObject* avatar = engine::GameObject::Create("Human");
    avatar->layer = Dunmarsh::PhysicsLayer::PLAYER;
    auto* cc = avatar->AddComponent<engine::CharacterController>();
    cc->center = engine::Vector3(0, 1, 0);
    auto* anim = avatar->AddComponent<engine::Animation>();
    anim->playAutomatically = false;
    AddClips(anim, {{"Damage01", 0.4f}, {"Death01", 1.5f}, {"Death02", 1.5f}, {"Death03", 1.5f}});
    // Five weapon endings times five base names give 25 clips, such as "Run01_Saw", besides the
    // four damage and death clips above. The player appends the ending of the weapon in hand, so
    // each combination needs a clip.
    for (const char* end : {"", "_Shotgun", "_RPG", "_Saw", "_Saw2"})
      for (const char* base : {"Idle01", "Run01", "Run02", "Shoot01", "RunShoot01"}) {
        auto c = std::make_shared<engine::AnimationClip>();
        c->name = std::string(base) + end;
        // rfind with position 0 tests for a prefix. "RunShoot01" does not start with "Shoot", so
        // it needs the second test to get 0.3 s; "Run01" matches neither and gets 0.8 s. Tests
        // that wait for a shot to end count on the short length.
        c->length = std::string(base).rfind("Shoot", 0) == 0 || std::string(base).rfind("RunShoot", 0) == 0 ? 0.3f : 0.8f;
        anim->AddClip(c);
      }
    engine::GameObject* audio = engine::GameObject::Create("Audio", avatar->transform());
    for (const char* s : {"GetItem", "Dead", "Switch", "Walk"}) {
      auto* src = engine::GameObject::Create(s, audio->transform())->AddComponent<engine::AudioSource>();
      src->playOnAwake = false;
      src->clip = Clip(s, 0.3f);
    }
    for (const char* part : {"Avatar_Suit", "Avatar_Cap"}) {
      engine::GameObject* go = engine::GameObject::Create(part, avatar->transform());
      // Each part gets a material of its own, starting with the shader that the power pick-up test
      // expects to see again once the buff has ended.
      go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("iPhone/SolidTexture"));
      go->AddComponent<AlphaAnimationScript>();
    }
  });
}

class PlayerBattleTest : public ArenaTest {
 protected:
  // The order matters: registry and scene objects come first, then the state is cleared and the
  // weapons are set up, then the hook runs, and only then is the GameApp object added. The scene
  // and the player are read after the frame that follows.
  void SetUp() override {
    ArenaTest::SetUp();
    engine::Platform::Set(engine::RuntimePlatform::Android);
    engine::Screen::SetSize(960, 640);
    registry = AddRegistry(kTestConfig);
    registry->enemy[0] = EnemyTemplate("Zombie");
    registry->deadbody[0] = PlainTemplate("DeadBody");
    registry->hitBlood = PlainTemplate("HitBlood");
    registry->human = PlayerAvatarTemplate();
    registry->powerLogo = PlainTemplate("PowerLogo");
    sim.Author([this] {
      engine::GameObject* floor = engine::GameObject::Create("Floor");
      floor->layer = Dunmarsh::PhysicsLayer::FLOOR;
      // The box is 1 high and centred half a unit below the floor height, so its top lies exactly
      // at FLOORHEIGHT, where the respawn point stands.
      floor->transform()->SetPosition(engine::Vector3(0, Dunmarsh::Constant::FLOORHEIGHT - 0.5f, 0));
      floor->AddComponent<engine::BoxCollider>()->size = engine::Vector3(200, 1, 200);
      engine::GameObject* respawn = engine::GameObject::Create("Respawn");
      respawn->tag = "Respawn";
      respawn->transform()->SetPosition(engine::Vector3(0, Dunmarsh::Constant::FLOORHEIGHT, 0));

      engine::GameObject* camera = engine::GameObject::Create("Main Camera");
      camera->tag = "MainCamera";
      camera->AddComponent<engine::Camera>();
      camera->AddComponent<engine::AudioSource>()->playOnAwake = false;
      camera->AddComponent<Service>();
      view = camera->AddComponent<TPSSimpleCameraScript>();
      view->cameraDistanceFromPlayerWhenIdle = engine::Vector3(0, 3, -5);
      view->cameraDistanceFromPlayerWhenAimed = engine::Vector3(0, 2, -2);
      view->minAngelV = -30;
      view->maxAngelV = 60;
      auto* lose = engine::GameObject::Create("Lose", camera->transform())->AddComponent<engine::AudioSource>();
      lose->playOnAwake = false;
      lose->clip = Clip("LoseTune", 3);
      view->loseAudio = lose;
      engine::GameObject* blood = engine::GameObject::Create("Screen_Blood", camera->transform());
      auto look = std::make_shared<engine::Material>("iPhone/AlphaBlend_Color");
      // The overlay starts fully transparent, so an alpha above zero shows that a hit has splashed
      // it.
      look->SetFloat("_Alpha", 0);
      blood->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(look);
      blood->AddComponent<ScreenBloodScript>();
      // Starts hidden; a final death switches it on, which tests read through activeSelf.
      engine::GameObject::Create("Screen_Blood_Dead", camera->transform())->SetActive(false);

      engine::GameObject* canvas = engine::GameObject::Create("Canvas");
      // The children start inactive under an active canvas. Tests read activeSelf to see whether
      // the revive offer or the power text is being shown.
      for (const char* name : {"GameRevive_BG", "GameReviveBtn", "GameRevive_txt", "NoReviveBtn", "Power_txt"}) {
        engine::GameObject* child = engine::GameObject::Create(name, canvas->transform());
        child->AddComponent<engine::Text>();
        child->SetActive(false);
      }
      engine::GameObject* music = engine::GameObject::Create("ZomblieDeadMusic");
      music->AddComponent<engine::AudioSource>()->playOnAwake = false;
    });
    App()->Init();
    // Clearing comes before BeforeBattle so that what a derived fixture sets there is not wiped
    // again.
    State().ClearState();
    State().InitWeapons();
    State().SetMusicOn(true);
    BeforeBattle();
    sim.Author([] { engine::GameObject::Create("GameApp")->AddComponent<GameScript>(); });
    sim.Frames(1);
    scene = App()->GetGameScene();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so tests can use scene and
    // player without checking them for null.
    ASSERT_NE(scene, nullptr);
    player = scene->GetPlayer();
    ASSERT_NE(player, nullptr);
    // Forgets the host calls made while starting up, so that HostCalls counts from the beginning
    // of the test body.
    sim.host().ClearCalls();
  }
  void TearDown() override {
    // Some tests switch to Linux or the editor; the platform is put back so that the switch does
    // not reach the next test.
    engine::Platform::Set(engine::RuntimePlatform::Android);
    ArenaTest::TearDown();
  }
  // Changes to the new game before the battle starts (avatar, armour, slots).
  virtual void BeforeBattle() {}

  int HostCalls(const std::string& method) const {
    // The cast is needed because sim is const inside a const method, while host() is reached here
    // through a non-const fixture. The method only reads a count.
    return const_cast<PlayerBattleTest*>(this)->sim.host().Count(method);
  }
  engine::GameObject* CanvasChild(const char* name) { return engine::GameObject::Find(std::string("Canvas/") + name); }
  engine::Transform* Body() { return player->GetTransform(); }
  engine::Animation* Anim() { return player->PlayerObject()->GetComponent<engine::Animation>(); }

  // These four are borrowed, filled in by SetUp and not deleted by the fixture.
  ResourceConfigScript* registry = nullptr;
  TPSSimpleCameraScript* view = nullptr;
  Dunmarsh::GameScene* scene = nullptr;
  Dunmarsh::Player* player = nullptr;
};

}  // namespace arena_test
