/*
 * Drives a battle: Start sets up the app before creating the scene, and Update zeroes deltaTime
 * after Loop, so no time counts twice.
 */
#include "arena/core/GameScript.h"

#include "arena/core/GameApp.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

void GameScript::Start() {
  engine::Debug::Log("start");
  Dunmarsh::GameApp::GetInstance()->Init();
  Dunmarsh::GameApp::GetInstance()->CreateScene();
  lastUpdateTime = engine::Time::time();
}

void GameScript::Update() {
  deltaTime += engine::Time::deltaTime();
  Dunmarsh::GameApp::GetInstance()->Loop(deltaTime);
  deltaTime = 0;
}
