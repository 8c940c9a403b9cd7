#pragma once
// The arena's single application object: it outlives every scene load and is where arena
// screens and battle objects reach the configuration, the progress, the current battle and
// the scene's resource registry. It also reads and writes the save file.
#include <memory>
#include <string>

#include "engine/scene/Object.h"

class ResourceConfigScript;
class GameScript;

class GameConfig;

namespace Dunmarsh {

class GameState;
class GameScene;

class GameApp {
 public:
  static constexpr const char* kSaveFileName = "MySavedGame.game";

  // The instance, created on first use with an empty configuration and a new state.
  static GameApp* GetInstance();

  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Binds the registry of the current scene, reads the configuration once, initialises the
  // state once. Safe to call many times.
  void Init();
  void LoadResource();
  void LoadConfig();
  void InitGameState();

  // Starts a new battle of the loaded scene (build index minus 1); replaces the previous one.
  void CreateScene();
  void Loop(float deltaTime);
  void ClearScene();
  // Adds the legacy network components to the battle's player.
  void AddMultiplayerComponents();

  // Writes the save file atomically; false (logged) when it could not be written.
  bool Save();
  // False when there is no file, or when it is truncated or damaged (the state is then left
  // as it was and the file is kept).
  bool Load();
  // The save file's full path: the document folder beside the persistent data folder.
  static std::string SaveFilePath();
  static bool SaveFileExists();

  GameState& GetGameState() { return *gameState; }
  GameConfig& GetGameConfig() { return *gameConfig; }
  ResourceConfigScript* GetResourceConfig() const;
  // The current battle, or null outside a battle.
  GameScene* GetGameScene() const { return scene.get(); }
  GameScript* GetScript() const;

  // Drops the instance so the next GetInstance starts afresh (tests only).
  static void ResetForTests();

 private:
  GameApp();
  static std::unique_ptr<GameApp>& Instance();

  engine::Ref<ResourceConfigScript> resourceConfig;
  std::unique_ptr<GameConfig> gameConfig;
  std::unique_ptr<GameState> gameState;
  std::unique_ptr<GameScene> scene;
  engine::Ref<GameScript> script;
};

}  // namespace Dunmarsh
