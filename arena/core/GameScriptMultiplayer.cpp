/*
 * Drives a networked battle as GameScript does, adding the multiplayer components after
 * CreateScene, since they belong on the player's object, which the new battle supplies.
 */
#include "arena/core/GameScriptMultiplayer.h"

#include "arena/core/GameApp.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

void GameScriptMultiplayer::Start() {
  engine::Debug::Log("start");
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  app->Init();
  app->CreateScene();
  app->AddMultiplayerComponents();
  lastUpdateTime = engine::Time::time();
}

void GameScriptMultiplayer::Update() {
  deltaTime += engine::Time::deltaTime();
  Dunmarsh::GameApp::GetInstance()->Loop(deltaTime);
  deltaTime = 0;
}
