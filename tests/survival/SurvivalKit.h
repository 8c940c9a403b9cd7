#pragma once
// A small survival game for the suites: a menu scene with the persistent "GameManager" (game
// manager and network game), a world "Land" with three spawn points and the scene managers,
// the connector and a character template ("Hero": capsule, motor, character, food and water,
// inventory, first-person control) on a flat ground of layer 8.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkServer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CharacterController.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/BastioManager.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/GameNetwork.h"
#include "survival/manage/NetworkSyncObject.h"
#include "survival/manage/PlayerConnector.h"
#include "survival/manage/PlayerManager.h"
#include "survival/manage/PlayerSave.h"
#include "survival/manage/PlayerSpawner.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterLiving.h"
#include "survival/world/CharacterManager.h"
#include "survival/world/CharacterDriver.h"
#include "survival/world/CharacterMotor.h"
#include "survival/world/FPSController.h"
#include "survival/world/HumanCharacter.h"

namespace survival_kit {

using namespace engine;

inline GameObject* Ground(int layer = 8) {
  GameObject* ground = GameObject::Create("Ground");
  ground->layer = layer;
  ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
  ground->AddComponent<BoxCollider>()->size = Vector3(100, 1, 100);
  return ground;
}

// The tagged camera that the screens and the aim look through.
inline GameObject* MainCamera() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<Camera>();
  return camera;
}

// The scene's network object that the score table and the other shared managers sit on.
inline GameObject* SyncObject() {
  GameObject* sync = GameObject::Create("NetworkSyncObject");
  sync->AddComponent<NetworkIdentity>();
  sync->AddComponent<NetworkSyncObject>();
  return sync;
}

inline void HeroBody(GameObject* go) {
  go->tag = "Player";
  go->AddComponent<NetworkIdentity>()->localPlayerAuthority = true;
  auto* capsule = go->AddComponent<CharacterController>();
  capsule->height = 1.8f;
  capsule->radius = 0.3f;
  capsule->center = Vector3(0, 0.9f, 0);
  go->AddComponent<CharacterMotor>();
  auto* human = go->AddComponent<HumanCharacter>();
  human->HPmax = 100;
  human->DestroyOnDead = false;
  go->AddComponent<CharacterLiving>();
  go->AddComponent<CharacterInventory>();
  go->AddComponent<CharacterDriver>();
  go->AddComponent<FPSController>();
}

class SurvivalGame : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  // More objects of the world "Land", authored after its managers.
  std::function<void()> extraLand;

  void SetUp() override {
    sim.rt().DefineTemplate("Connector", [] {
      GameObject* go = GameObject::Create("Connector");
      go->AddComponent<NetworkIdentity>()->localPlayerAuthority = true;
      go->AddComponent<PlayerConnector>();
    });
    sim.rt().DefineTemplate("Hero", [] { HeroBody(GameObject::Create("Hero")); });
    sim.rt().RegisterScene("Land", [this] {
      Ground();
      const Vector3 points[] = {{0, 0.1f, 0}, {10, 0.1f, 0}, {-10, 0.1f, 0}};
      for (int i = 0; i < 3; ++i) {
        GameObject* p = GameObject::Create("Spawn" + std::to_string(i + 1));
        p->transform()->SetPosition(points[i]);
        p->AddComponent<PlayerSpawner>()->Index = i;
      }
      Managers(true);
      if (extraLand) extraLand();
    });
    sim.LoadScene("Menu", [this] { Managers(false); });
  }

  void Managers(bool world) {
    GameObject* go = GameObject::Create("GameManager");
    go->AddComponent<GameManager>();
    auto* network = go->AddComponent<GameNetwork>();
    network->offlineScene = "Menu";
    network->playerPrefab = sim.rt().GetTemplate("Connector");
    auto* characters = go->AddComponent<CharacterManager>();
    GameObject::Create("PlayerSave")->AddComponent<PlayerSave>();
    CharacterPreset preset;
    preset.CharacterPrefab = sim.rt().GetTemplate("Hero");
    preset.Name = "Hero";
    characters->CharacterPresets.push_back(preset);
    if (world) GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    GameObject::Create("BastioManager")->AddComponent<BastioManager>();
  }

  // Creates and chooses a character, hosts a solo game of "Land" and waits for the spawn.
  CharacterSystem* Play(const std::string& name = "Ana") {
    sim.Frames(1);
    CharacterManager* characters = Bastio::characterManager.get();
    characters->SelectCreateCharacter(0);
    EXPECT_TRUE(characters->CreateCharacter(name));
    characters->SetupCharacter(PlayerSave::LoadAllCharacters().back());
    Bastio::gameManager->StartGame("Land", BastioGameType::Single);
    sim.Seconds(1.5);
    return Playing();
  }
  static CharacterSystem* Playing() {
    return PlayerManager::Playing();
  }
};

}  // namespace survival_kit
