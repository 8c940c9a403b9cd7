#pragma once
// A game with a scene whose main camera carries a host bridge, and a recording host.
#include <gtest/gtest.h>

#include <string>

#include "arena/core/ArenaRewards.h"
#include "arena/menus/MenuRewards.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "services/Service.h"
#include "services/Service_Zombie.h"
#include "party/hub/MenuController.h"
#include "survival/world/SurvivalRewards.h"

// The rewards the games register with the bridges, as the program does at start-up.
inline void RegisterGameRewards() {
  Dunmarsh::RegisterArenaRewards();
  RegisterMenuRewards();
  MenuController::RegisterHostRewards();
  RegisterSurvivalRewards();
}

template <class Bridge>
void ResetBridgeSlots() {
  Bridge::order_num = Bridge::order_num1 = Bridge::order_num2 = Bridge::kNone;
  Bridge::order_price1 = 0;
  Bridge::laterVideos.clear();
  Bridge::videoDeclined = false;
  Bridge::InEditor = false;
}

// Authors the main camera of a scene, with the bridge.
template <class Bridge>
Bridge* AuthorCamera() {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>();
  return camera->AddComponent<Bridge>();
}

// Authors "Canvas" with inactive children of those names.
inline void AuthorCanvas(std::initializer_list<const char*> childPaths) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  for (const char* path : childPaths) {
    engine::Transform* parent = canvas->transform();
    std::string rest = path;
    for (size_t slash; (slash = rest.find('/')) != std::string::npos; rest = rest.substr(slash + 1)) {
      std::string step = rest.substr(0, slash);
      engine::Transform* found = parent->Find(step);
      parent = found ? found : engine::GameObject::Create(step, parent)->transform();
    }
    engine::GameObject::Create(rest, parent);
  }
}
