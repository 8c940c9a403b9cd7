#pragma once
// The survival main menu ("mainmenu") and its level-mode statics: a page switcher that starts a
// game with the chosen character, hosts or finds online games and leads back to the other menus.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Messages.h"
#include "engine/ui/Text.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/PanelsManager.h"
#include "survival/manage/PlayerSaveData.h"

class CharacterCreatorCanvas;

class MainMenuManager : public PanelsManager {
  ENGINE_MESSAGES(MainMenuManager, PanelsManager, {"OpenPanelByName", &MainMenuManager::OpenPage},
                  {"LevelSelected", &MainMenuManager::LevelSelected},
                  {"StartGameClick", &MainMenuManager::StartGameClick},
                  {"StartSinglePlayer", &MainMenuManager::StartSinglePlayer},
                  {"EnterNew", &MainMenuManager::EnterNew}, {"HostGameOnline", &MainMenuManager::HostGameOnline},
                  {"HostGame", &MainMenuManager::HostGame}, {"FindInternetGame", &MainMenuManager::FindInternetGame},
                  {"BackInicio", &MainMenuManager::BackInicio}, {"StopFindGame", &MainMenuManager::StopFindGame},
                  {"ConnectIP", &MainMenuManager::ConnectIP}, {"ConnectingDeny", &MainMenuManager::ConnectingDeny},
                  {"ExitGame", &MainMenuManager::ExitGame}, {"BackMainMenu", &MainMenuManager::BackMainMenu},
                  {"ToGames", &MainMenuManager::ToGames}, {"PlaySound", &MainMenuManager::PlaySound},
                  {"PlaySound2", &MainMenuManager::PlaySound2}, {"Tempo", &MainMenuManager::Tempo},
                  {"Tempo2", &MainMenuManager::Tempo2})

 public:
  // Revives left in the running game.
  static inline int reSpawn = 0;
  // Which level list the menu opens when it starts: 0 kill mode, 1 survival mode, else none.
  static inline int modeOpen = 5;
  static inline bool isRePlay0 = false;
  static inline bool isRePlay1 = false;

  engine::Ref<engine::GameObject> level0;   // level list of the kill mode
  engine::Ref<engine::GameObject> level1;   // level list of the survival mode
  engine::Ref<engine::GameObject> buy9999;  // the video-reward button
  engine::Ref<engine::AudioSource> SourceAudio;
  std::shared_ptr<engine::AudioClip> ButtonAudio;
  std::shared_ptr<engine::AudioClip> Button2;
  std::vector<CharacterSaveData> Characters;  // loaded by EnterNew
  std::string SceneStart = "zombieland";
  engine::Ref<engine::Text> CharacterName;
  engine::Ref<engine::Text> Notice;  // shows what the game manager has to tell on the menu's start
  // The game type the start passes to GameManager::StartGame.
  BastioGameType StartType = BastioGameType::Single;
  engine::Ref<CharacterCreatorCanvas> characterCreator;
  engine::Ref<engine::GameObject> MoreGame1, MoreGame2, MoreGame3;

  void OpenPage(std::string name) { OpenPanelByName(name); }
  void LevelSelected(std::string name);
  void StartGameClick();
  void StartSinglePlayer();
  // Starts the game only with exactly one saved character.
  void EnterNew();
  void HostGameOnline();
  void HostGame();
  void FindInternetGame();
  void BackInicio();
  void StopFindGame();
  void ConnectIP() {}
  void ConnectingDeny();
  void ExitGame();
  void BackMainMenu();
  void ToGames();
  void PlaySound();
  void PlaySound2();

  // The scene of the next game for that level mode and level, r being a draw of 0..999.
  static std::string PickScene(int levelMode, int level, int r, const std::string& current);

  engine::Routine Tempo();
  engine::Routine Tempo2();

  void Start() override;
  void Update() override;

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip, float pitch);
};
