#pragma once
// The party menu ("menu"): game list, player count, bots, map pages and the tournament page.
// Its handlers are bound to the scene's buttons by name. Entering the menu ends any
// tournament: the set-up, totals, points and counter keys are deleted.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObjectCore.h"

class MenuController : public engine::Behaviour {
#define MENU_HANDLER(name) {#name, &MenuController::name}
  ENGINE_MESSAGES(MenuController, engine::Behaviour, MENU_HANDLER(SoccerGameButton), MENU_HANDLER(SumoGameButton),
                  MENU_HANDLER(SeaBattleGameButton), MENU_HANDLER(GhostGameButton), MENU_HANDLER(BumperGameButton),
                  MENU_HANDLER(ColorGameButton), MENU_HANDLER(BoxGameButton), MENU_HANDLER(NinjaGameButton),
                  MENU_HANDLER(ChickenGameButton), MENU_HANDLER(BankGameButton), MENU_HANDLER(BombGameButton),
                  MENU_HANDLER(StickmanRun), MENU_HANDLER(TankGameButton), MENU_HANDLER(RaceGameButton),
                  MENU_HANDLER(TournamentButton), MENU_HANDLER(Player1), MENU_HANDLER(Player2),
                  MENU_HANDLER(Player3), MENU_HANDLER(Player4), MENU_HANDLER(NeedBotYes), MENU_HANDLER(NeedBotNo),
                  MENU_HANDLER(BackToMainMenu), MENU_HANDLER(BackToPlayers), MENU_HANDLER(GameMode1Race),
                  MENU_HANDLER(GameMode2Race), MENU_HANDLER(GameMode1Tank), MENU_HANDLER(GameMode2Tank),
                  MENU_HANDLER(GameMode3Tank), MENU_HANDLER(RunMap1), MENU_HANDLER(RunMap2), MENU_HANDLER(RunMap3),
                  MENU_HANDLER(RunMap4), MENU_HANDLER(TankButton1), MENU_HANDLER(TankButton2),
                  MENU_HANDLER(TankButton3), MENU_HANDLER(TankButton4), MENU_HANDLER(TankButton5),
                  MENU_HANDLER(TankButton6), MENU_HANDLER(TankButton7), MENU_HANDLER(TankButton8),
                  MENU_HANDLER(TankButtonDeath1), MENU_HANDLER(TankButtonDeath2), MENU_HANDLER(TankButtonFlag1),
                  MENU_HANDLER(TankButtonFlag2), MENU_HANDLER(TankButtonFlag3), MENU_HANDLER(RaceButton1),
                  MENU_HANDLER(RaceButton2), MENU_HANDLER(RaceButton3), MENU_HANDLER(RaceButton4),
                  MENU_HANDLER(RaceButton5), MENU_HANDLER(RaceButton6), MENU_HANDLER(TournamentRandom),
                  MENU_HANDLER(TournamentTanksRandom), MENU_HANDLER(TournamentBigButton),
                  MENU_HANDLER(TournamentVSButton), MENU_HANDLER(BackToTournaments),
                  MENU_HANDLER(BackToTournamentsVS), MENU_HANDLER(VideoRewarded))
#undef MENU_HANDLER

 public:
  // The controller of the open menu; empty once that menu is gone.
  static inline engine::Ref<MenuController> instance;
  // The party game button whose lock asked for a video; empty when none is pending.
  static inline engine::Ref<engine::GameObject> itemToUnlock;
  // The map page "menu" opens when it starts: 2 run maps, 3 tank maps, 4 race maps, 0 none.
  static inline int isOpenMap = 0;

  // The keys that entering the menu deletes, in this order.
  static constexpr std::array<const char*, 14> kDeletedKeys = {
      "NeedBot",         "PlayerNumers",      "GameMode",     "RedPlayerCount", "BluePlayerCount",
      "GreenPlayerCount", "YellowPlayerCount", "RedNewCount",  "BlueNewCount",   "GreenNewCount",
      "YellowNewCount",  "IsBigTournament",   "TournamentLevelCount", "IsCups"};

  bool IsSoccer = false;
  std::vector<engine::Ref<engine::GameObject>> Cam;  // pages 0 games .. 5 tournaments
  engine::Ref<engine::GameObject> BotsCam;
  int GameNum = 0;
  bool needMap = false;
  std::shared_ptr<engine::AudioClip> ButtonSound, LockSound, ButtonBack;
  engine::Ref<engine::AudioSource> Source;
  std::string LevelName;
  std::array<engine::Ref<engine::GameObject>, 2> GameModeRaceNo, GameModeRaceYes;
  std::array<engine::Ref<engine::GameObject>, 3> GameModeTankNo, GameModeTankYes;
  std::array<engine::Ref<engine::GameObject>, 3> TankMaps;
  std::vector<engine::Ref<engine::GameObject>> VSButton;
  engine::Ref<engine::GameObject> VSblackButton;
  engine::Ref<engine::GameObject> RandomCamera, RandomTanksCamera, BigTournamentCamera, VSTournamentCamera;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SoccerGameButton();
  void SumoGameButton() { SingleGame("Sumo"); }
  void SeaBattleGameButton() { SingleGame("SeaBattle"); }
  void GhostGameButton() { SingleGame("Ghost"); }
  void BumperGameButton() { SingleGame("Bumpercar"); }
  void ColorGameButton() { SingleGame("ColorDash"); }
  void BoxGameButton() { SingleGame("BoxGame"); }
  void NinjaGameButton() { SingleGame("Ninja"); }
  void ChickenGameButton() { SingleGame("ChikkenGame"); }
  void BankGameButton() { SingleGame("BankGame"); }
  void BombGameButton() { SingleGame("BomberGame"); }
  void StickmanRun() { MapGame(2); }
  void TankGameButton() { MapGame(3); }
  void RaceGameButton() { MapGame(4); }
  void TournamentButton();
  void Player1();
  void Player2() { PlayerTwoOrThree(2); }
  void Player3() { PlayerTwoOrThree(3); }
  void Player4();
  void NeedBotYes() { NeedBotChoice(1); }
  void NeedBotNo() { NeedBotChoice(0); }
  void BackToMainMenu();
  void BackToPlayers();
  void GameMode1Race();
  void GameMode2Race();
  void GameMode1Tank() { TankTab(0, 0); }
  void GameMode2Tank() { TankTab(1, 2); }
  void GameMode3Tank() { TankTab(2, 1); }
  void RunMap1() { LoadGame("SampleScene"); }
  void RunMap2() { LoadGame("RunMap2"); }
  void RunMap3() { LoadGame("RunMap3"); }
  void RunMap4() { LoadGame("RunMap4"); }
  void TankButton1() { LoadGame("TankMap1"); }
  void TankButton2() { LoadGame("TankMap2"); }
  void TankButton3() { LoadGame("TankMap3"); }
  void TankButton4() { LoadGame("TankMap4"); }
  void TankButton5() { LoadGame("TankMap5"); }
  void TankButton6() { LoadGame("TankMap6"); }
  void TankButton7() { LoadGame("TankMap7"); }
  void TankButton8() { LoadGame("TankMap8"); }
  void TankButtonDeath1() { LoadGame("TankDeathmatch1"); }
  void TankButtonDeath2() { LoadGame("TankDeathmatch2"); }
  void TankButtonFlag1() { LoadGame("TankFlag1"); }
  void TankButtonFlag2() { LoadGame("TankFlag2"); }
  void TankButtonFlag3() { LoadGame("TankFlag3"); }
  void RaceButton1() { LoadGame("RaceMap1"); }
  void RaceButton2() { LoadGame("RaceMap2"); }
  void RaceButton3() { LoadGame("RaceMap3"); }
  void RaceButton4() { LoadGame("RaceMap4"); }
  void RaceButton5() { LoadGame("RaceMap5"); }
  void RaceButton6() { LoadGame("RaceMap6"); }
  void TournamentRandom() { OpenSetUp(RandomCamera); }
  void TournamentTanksRandom() { OpenSetUp(RandomTanksCamera); }
  void TournamentBigButton() { OpenSetUp(BigTournamentCamera); }
  void TournamentVSButton() { OpenSetUp(VSTournamentCamera); }
  void BackToTournaments() { BackToTournamentPage(); }
  void BackToTournamentsVS() { BackToTournamentPage(); }

  // The reward of a watched unlock video: stores the unlock key of itemToUnlock when its name
  // is one of the unlock names and the key is absent; then the lock sound, and no request is
  // pending any more.
  void VideoRewarded();

  static bool IsUnlockKey(std::string_view name);

  // Registers video 3 with the party's host bridge (Service): the open menu's VideoRewarded.
  static void RegisterHostRewards();

  // Hides the banner and loads a scene, as every load from the menu and the set-ups does.
  static void LoadFromMenu(const std::string& scene);

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
  static void Tick();
  void ShowPage(size_t k, bool shown);
  void SingleGame(const char* level);
  void MapGame(int page);
  void LoadGame(const char* level);
  void PlayerTwoOrThree(int players);
  void NeedBotChoice(int value);
  void TankTab(int tab, int group);
  void OpenSetUp(const engine::Ref<engine::GameObject>& page);
  void BackToTournamentPage();
  void SetRaceTab(int selected);
};
