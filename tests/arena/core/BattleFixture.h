/*
 * Builds enemy, avatar and effect templates in code, registers them and starts a battle through
 * the game's own startup, so a test begins with a live scene and no enemies. The helpers ahead of
 * the class make single templates; SetUp puts them in the registry, authors the level objects,
 * prepares the game state and lets one frame run, after which `scene` points at the running
 * battle. SpawnZombie then takes a body from the scene's pool, wraps it in an enemy and hands that
 * enemy to the scene. Registry and level have to be in place before the frame in which GameScript
 * starts the battle.
 */
#pragma once
// A small battle for each test: the registry with enemy, avatar and effect templates, a floor
// at the battle height, a respawn point, then a started battle (GameApp::CreateScene).
#include <memory>
#include <string>

#include "arena/core/Enemy.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameScript.h"
#include "arena/core/NameTables.h"
#include "arena/core/Zombie.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "tests/arena/core/ArenaFixture.h"

namespace arena_test {

inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float length) {
  return std::make_shared<engine::AudioClip>(engine::AudioClip{name, length});
}

// The clips carry a name and a length but no curves, so they can be timed and queried while the
// bones stay where they were built.
inline void AddClips(engine::Animation* a, std::initializer_list<std::pair<const char*, float>> clips) {
  for (auto& [name, length] : clips) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = name;
    c->length = length;
    a->AddClip(c);
  }
}

// A template with a collider, a body, the enemy clips, the head bone and five sounds.
inline engine::GameObject* EnemyTemplate(const char* name) {
  return engine::Runtime::Current().BuildTemplate([name] {
    engine::GameObject* body = engine::GameObject::Create(name);
    auto* capsule = body->AddComponent<engine::CapsuleCollider>();
    capsule->center = engine::Vector3(0, 1, 0);
    auto* rb = body->AddComponent<engine::Rigidbody>();
    rb->SetFreezeRotation(true);
    rb->useGravity = false;
    // Damage is the one clip shorter than a second: 0.5 s, which lies inside the 0.6 s the stagger
    // test waits for the chase to resume.
    AddClips(body->AddComponent<engine::Animation>(),
             {{"Idle01", 1}, {"Run", 1}, {"Forward01", 1}, {"Forward02", 1}, {"Forward03", 1}, {"Attack01", 1},
              {"Damage", 0.5f}, {"Death01", 1}});
    engine::Transform* t = body->transform();
    // `t` moves on to the bone just made, so the names form one chain, with Bip01 Head as its last
    // link, and not six children of the body.
    for (const char* bone : {"Bip01", "Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1", "Bip01 Neck", "Bip01 Head"})
      t = engine::GameObject::Create(bone, t)->transform();
    engine::GameObject* audio = engine::GameObject::Create("Audio", body->transform());
    for (const char* s : {"Attack", "Walk", "Dead", "Special", "Shout"}) {
      auto* src = engine::GameObject::Create(s, audio->transform())->AddComponent<engine::AudioSource>();
      src->playOnAwake = false;
      src->clip = Clip(s, 0.5f);
    }
  });
}

// A named object without further components, enough where a test asks only whether something was
// spawned.
inline engine::GameObject* PlainTemplate(const char* name) {
  return engine::Runtime::Current().BuildTemplate([name] { engine::GameObject::Create(name); });
}

// `scene` is a raw pointer fetched at the end of SetUp. A test that calls CreateScene has to fetch
// the scene again.
class BattleTest : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    registry = AddRegistry(kTestConfig);
    // Slot 0 serves E_ZOMBIE. SetUp fills no other enemy slot, which is why the tank's dead-body
    // pool counts as uninitialised.
    registry->enemy[0] = EnemyTemplate("Zombie");
    registry->deadbody[0] = PlainTemplate("DeadBody");
    registry->deadhead[0] = engine::Runtime::Current().BuildTemplate([] {
      engine::GameObject::Create("Head")->AddComponent<engine::Rigidbody>();
    });
    registry->hitBlood = PlainTemplate("HitBlood");
    registry->deadBlood = PlainTemplate("DeadBlood");
    registry->deadFoorblood = PlainTemplate("FloorBlood");
    registry->deadFoorblood2 = PlainTemplate("FloorBlood2");
    registry->human = engine::Runtime::Current().BuildTemplate([] {
      engine::GameObject* avatar = engine::GameObject::Create("Human");
      avatar->layer = Dunmarsh::PhysicsLayer::PLAYER;
      auto* cc = avatar->AddComponent<engine::CharacterController>();
      cc->center = engine::Vector3(0, 1, 0);
    });
    // As the battle maps have it: a body rising from its grave passes through the floor.
    engine::Physics::IgnoreLayerCollision(Dunmarsh::PhysicsLayer::SCENE_OBJECT, Dunmarsh::PhysicsLayer::FLOOR);
    sim.Author([] {
      engine::GameObject* floor = engine::GameObject::Create("Floor");
      floor->layer = Dunmarsh::PhysicsLayer::FLOOR;
      // The box is 1 high and centred half a unit under FLOORHEIGHT, so its top face lies exactly
      // at FLOORHEIGHT, where the respawn point and At() put things.
      floor->transform()->SetPosition(engine::Vector3(0, Dunmarsh::Constant::FLOORHEIGHT - 0.5f, 0));
      floor->AddComponent<engine::BoxCollider>()->size = engine::Vector3(200, 1, 200);
      engine::GameObject* respawn = engine::GameObject::Create("Respawn");
      respawn->tag = "Respawn";
      respawn->transform()->SetPosition(engine::Vector3(0, Dunmarsh::Constant::FLOORHEIGHT, 0));
      engine::GameObject* music = engine::GameObject::Create("ZomblieDeadMusic");
      auto* src = music->AddComponent<engine::AudioSource>();
      src->playOnAwake = false;
      src->clip = Clip("dead", 1);
    });
    // Init reads its configuration from the registry, so AddRegistry must come first; without one
    // it logs an error and loads nothing.
    App()->Init();
    State().ClearState();
    State().InitWeapons();
    State().SetMusicOn(true);
    // The battle driver starts the battle at its start step and steps it every frame.
    sim.Author([] { engine::GameObject::Create("GameApp")->AddComponent<GameScript>(); });
    sim.Frames(1);
    scene = App()->GetGameScene();
    // A fatal failure in SetUp keeps the test body from running, so tests may use `scene` without
    // a null check.
    ASSERT_NE(scene, nullptr);
  }

  // A zombie from the pool at `pos`, named and added as the day of waves does it.
  Dunmarsh::Enemy* SpawnZombie(const engine::Vector3& pos, bool elite = false) {
    engine::GameObject* body =
        scene->GetEnemyPool(Dunmarsh::EnemyType::E_ZOMBIE).CreateObject(pos, engine::Quaternion::identity());
    body->layer = Dunmarsh::PhysicsLayer::ENEMY;
    // The name is also the key in the scene's enemy table, and the numbers count up: the first
    // spawn of a battle is E_1, the second E_2.
    body->name = "E_" + std::to_string(scene->GetNextEnemyID());
    auto zombie = std::make_unique<Dunmarsh::Zombie>();
    zombie->IsElite = elite;
    zombie->Init(body);
    zombie->SetEnemyType(Dunmarsh::EnemyType::E_ZOMBIE);
    zombie->SetName(body->name);
    // Taken before the move, since `zombie` is null afterwards. The scene owns the enemy from then
    // on, so the returned pointer is good only until the enemy leaves the table; tests that look
    // further ahead keep the name or the body.
    Dunmarsh::Enemy* raw = zombie.get();
    scene->AddEnemy(std::move(zombie));
    return raw;
  }

  static engine::Vector3 At(float x, float z) { return engine::Vector3(x, Dunmarsh::Constant::FLOORHEIGHT, z); }

  ResourceConfigScript* registry = nullptr;
  Dunmarsh::GameScene* scene = nullptr;
};

}  // namespace arena_test
