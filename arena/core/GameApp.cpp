#include "arena/core/GameApp.h"

#include "arena/core/GameConfig.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameScript.h"
#include "arena/core/GameState.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/SaveIo.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"

namespace Dunmarsh {

std::unique_ptr<GameApp>& GameApp::Instance() {
  static std::unique_ptr<GameApp> instance;
  return instance;
}

GameApp* GameApp::GetInstance() {
  auto& instance = Instance();
  if (!instance) instance.reset(new GameApp());
  return instance.get();
}

void GameApp::ResetForTests() { Instance().reset(); }

GameApp::GameApp() : gameConfig(std::make_unique<GameConfig>()) {
  // The state's constructor may reach back for the instance, so it comes second.
  gameState = std::make_unique<GameState>();
}

GameApp::~GameApp() = default;

ResourceConfigScript* GameApp::GetResourceConfig() const { return resourceConfig.get(); }

GameScript* GameApp::GetScript() const { return script.get(); }

void GameApp::Init() {
  LoadResource();
  LoadConfig();
  gameState->Init();
}

void GameApp::LoadResource() {
  engine::GameObject* holder = engine::GameObject::Find("ResourceConfig");
  resourceConfig = holder ? holder->GetComponent<ResourceConfigScript>() : nullptr;
  if (!resourceConfig) engine::Debug::LogError("no \"ResourceConfig\" registry in the scene");
}

void GameApp::LoadConfig() {
  // Read once per run: a document without monsters, or one whose parse stopped, is not read
  // again (that would append its avatars and weapons a second time).
  if (gameConfig->monsterConfTable().empty() && !gameConfig->WasRead()) gameConfig->LoadFromXML();
}

void GameApp::InitGameState() { gameState->Init(); }

void GameApp::CreateScene() {
  engine::GameObject* driver = engine::GameObject::Find("GameApp");
  script = driver ? driver->GetComponent<GameScript>() : nullptr;
  scene = std::make_unique<GameScene>();
  scene->Init(engine::SceneManager::GetActiveSceneBuildIndex() - 1);
}

void GameApp::Loop(float deltaTime) {
  if (scene) scene->DoLogic(deltaTime);
}

void GameApp::ClearScene() { scene.reset(); }

void GameApp::AddMultiplayerComponents() {
  if (scene) scene->AddNetworkComponents();
}

std::string GameApp::SaveFilePath() {
  return engine::Paths::DataFolder() + "/../Documents/" + kSaveFileName;
}

bool GameApp::SaveFileExists() { return engine::Files::Exists(SaveFilePath()); }

bool GameApp::Save() {
  std::string folder = engine::Paths::DataFolder() + "/../Documents/";
  engine::Debug::Log("path" + folder);
  if (!engine::Files::DirectoryExists(folder)) engine::Files::CreateDirectory(folder);
  SaveWriter writer;
  gameState->SaveData(writer);
  if (!engine::Files::WriteBytes(folder + kSaveFileName, writer.Bytes())) {
    engine::Debug::LogError("the save file could not be written; the last one is kept");
    return false;
  }
  return true;
}

bool GameApp::Load() {
  std::string path = SaveFilePath();
  if (!engine::Files::Exists(path)) return false;
  std::vector<uint8_t> bytes;
  if (!engine::Files::ReadBytes(path, bytes)) return false;
  SaveReader reader(bytes);
  if (!gameState->LoadData(reader)) {
    engine::Debug::LogError("the save file is damaged; progress not loaded, file kept");
    return false;
  }
  return true;
}

}  // namespace Dunmarsh
