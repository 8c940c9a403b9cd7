#include "arena/core/GameApp.h"

#include <optional>
#include <string>
#include <vector>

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

namespace {

// A save that does not load is moved out of the way, so that the next save starts a new file
// and the player's bytes are never written over.
void SetAside(const std::string& path, const std::string& why) {
  if (std::optional<std::string> aside = engine::Files::SetAside(path)) {
    engine::Debug::LogError("the save file is " + why + "; progress not loaded, the file is kept as " + *aside);
  } else {
    engine::Debug::LogError("the save file is " + why + "; progress not loaded");
  }
}

}  // namespace

bool GameApp::Load() {
  std::string path = SaveFilePath();
  if (!engine::Files::Exists(path)) return false;
  if (gameConfig->weaponConfTable().empty()) {
    // Without the weapons to check it against, a good file would read as damaged.
    engine::Debug::LogError("the save file is not read: no weapon configuration");
    return false;
  }
  std::vector<uint8_t> bytes;
  if (!engine::Files::ReadBytes(path, bytes, gameState->MaxSaveBytes())) {
    SetAside(path, "unreadable or larger than a save can be");
    return false;
  }
  SaveReader reader(bytes);
  if (!gameState->LoadData(reader)) {
    SetAside(path, "damaged");
    return false;
  }
  return true;
}

}  // namespace Dunmarsh
