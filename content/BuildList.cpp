#include "content/BuildList.h"

#include <string>
#include <vector>

#include "arena/core/ArenaRewards.h"
#include "arena/core/GameApp.h"
#include "arena/menus/ArenaMenuTexturePosition.h"
#include "arena/menus/CreditsMenuUI.h"
#include "arena/menus/MapUIPosition.h"
#include "arena/menus/WeaponsLogoTexturePosition.h"
#include "arena/menus/MenuRewards.h"
#include "content/arena/ArenaLooks.h"
#include "content/arena/ArenaResources.h"
#include "content/arena/BattleScenes.h"
#include "content/arena/FrontScenes.h"
#include "content/arena/HubScenes.h"
#include "content/party/ArenaGameScenes.h"
#include "content/kit/Looks.h"
#include "content/party/NinjaScene.h"
#include "content/party/PartyLooks.h"
#include "content/party/PartyScenes.h"
#include "content/party/RaceScenes.h"
#include "content/party/RunnerScenes.h"
#include "content/party/SeaBattleScene.h"
#include "content/party/SoccerScene.h"
#include "content/party/SumoScene.h"
#include "content/party/TankScenes.h"
#include "content/shell/ShellScenes.h"
#include "content/survival/SurvivalLooks.h"
#include "content/survival/SurvivalScenes.h"
#include "engine/scene/AuthoredHook.h"
#include "party/hub/MenuController.h"
#include "services/Service.h"
#include "services/Service_Zombie.h"
#include "survival/manage/Bastio.h"
#include "survival/world/SurvivalRewards.h"
#include "uikit/ButtonsTexturePosition.h"
#include "uikit/DialogTexturePosition.h"
#include "uikit/ResolutionConstant.h"
#include "uikit/UIResourceMgr.h"
#include "uikit/iPhoneInputMgr.h"
#include "uikit/mgrFont.h"

namespace content {

void RegisterHostRewards() {
  Dunmarsh::RegisterArenaRewards();
  RegisterMenuRewards();
  MenuController::RegisterHostRewards();
  RegisterSurvivalRewards();
}

void ResetProcessState() {
  Dunmarsh::GameApp::ResetForTests();
  ResolutionConstant::ResetForTests();
  UIResourceMgr::ResetForTests();
  mgrFont::ResetForTests();
  iPhoneInputMgr::ResetForTests();
  ButtonsTexturePosition::ResetForTests();
  DialogTexturePosition::ResetForTests();
  ArenaMenuTexturePosition::ResetForTests();
  ShopTexturePosition::ResetForTests();
  AvatarTexturePosition::ResetForTests();
  StartMenuTexturePosition::ResetForTests();
  MapUITexturePosition::ResetForTests();
  CreditsMenuTexturePosition::ResetForTests();
  WeaponsLogoTexturePosition::ResetForTests();
  engine::SetAuthoredHook({});
  kit::ClearLookRules();
  Service::ResetSlots();
  Service_Zombie::ResetSlots();
  Service_Zombie::order_num3 = Service_Zombie::kNone;
  // The survival mode's memory (the level list to open, replays, chosen levels, revives, the
  // locator and the cursor lock) lives only as long as the program does.
  Bastio::ResetProcessState();
}

namespace {

// Every authored scene and template takes its game's looks; a template takes those of the
// scene that first asks for it, which is always one of its own game. The game is told by the
// build list's order, looked up on the runtime that authors (a test may author on another).
kit::Game GameOfActiveScene() {
  engine::Runtime& runtime = engine::Runtime::Current();
  auto index = [&runtime](const char* name) {
    const engine::SceneInfo* s = runtime.FindScene(name);
    return s ? s->buildIndex : -1;
  };
  const int at = runtime.activeSceneIndex();
  const int arenaFrom = index("StartMenuUI"), partyFrom = index("Intro"), survivalFrom = index("mainmenu");
  if (at < 0 || arenaFrom < 0 || partyFrom < 0 || survivalFrom < 0) return kit::Game::Shell;
  if (at == index("PartyBoard") || (at >= partyFrom && at < survivalFrom)) return kit::Game::Party;
  if (at >= survivalFrom) return kit::Game::Survival;
  if (at >= arenaFrom) return kit::Game::Arena;
  return kit::Game::Shell;
}

void DressAuthored() {
  kit::ClearLookRules();
  AddArenaLooks();
  AddPartyLooks();
  AddSurvivalLooks();
  engine::SetAuthoredHook([](const std::vector<engine::GameObject*>& roots, bool isTemplate) {
    if (!engine::Runtime::HasCurrent()) return;
    const kit::Game game = GameOfActiveScene();
    kit::Dress(game, roots);
    if (!isTemplate) kit::KeysHelp(game);
  });
}

}  // namespace

void RegisterScenes(engine::Runtime& runtime) {
  DefineArenaResources(runtime);
  DefineSurvivalTemplates(runtime);

  runtime.RegisterScene("Splash", BuildSplash);

  // The arena: start menus, map and hub, then the battle maps in this order, since a battle
  // reads its map index as its build index minus 1.
  runtime.RegisterScene("StartMenuUI", BuildStartMenu);
  runtime.RegisterScene("StartMenuUI1", BuildStartMenu);
  runtime.RegisterScene("MapUI", BuildMapUI);
  runtime.RegisterScene("ArenaMenuUI", BuildArenaMenuUI);
  for (const char* name : kBattleScenes) runtime.RegisterScene(name, [scene = std::string(name)] { BuildBattle(scene); });

  // The party hub, its games and the tournament results.
  runtime.RegisterScene("Intro", BuildIntro);
  runtime.RegisterScene("menu", BuildPartyMenu);
  runtime.RegisterScene("Soccer", BuildSoccer);
  runtime.RegisterScene("Sumo", BuildSumo);
  runtime.RegisterScene("SeaBattle", BuildSeaBattle);
  runtime.RegisterScene("Ghost", BuildGhost);
  runtime.RegisterScene("Bumpercar", BuildBumpercar);
  runtime.RegisterScene("ColorDash", BuildColorDash);
  runtime.RegisterScene("BoxGame", BuildBoxGame);
  runtime.RegisterScene("Ninja", BuildNinja);
  runtime.RegisterScene("ChikkenGame", BuildChikkenGame);
  runtime.RegisterScene("BankGame", BuildBankGame);
  runtime.RegisterScene("BomberGame", BuildBomberGame);
  runtime.RegisterScene("SampleScene", [] { BuildRunMap("SampleScene"); });
  for (int i = 2; i <= 4; ++i) runtime.RegisterScene("RunMap" + std::to_string(i), [i] { BuildRunMap("RunMap" + std::to_string(i)); });
  for (int i = 1; i <= 8; ++i) runtime.RegisterScene("TankMap" + std::to_string(i), [i] { BuildTankMap("TankMap" + std::to_string(i)); });
  for (int i = 1; i <= 2; ++i) runtime.RegisterScene("TankDeathmatch" + std::to_string(i),
                                          [i] { BuildTankDeathmatch("TankDeathmatch" + std::to_string(i)); });
  for (int i = 1; i <= 3; ++i) runtime.RegisterScene("TankFlag" + std::to_string(i), [i] { BuildTankFlag("TankFlag" + std::to_string(i)); });
  for (int i = 1; i <= 6; ++i) runtime.RegisterScene("RaceMap" + std::to_string(i), [i] { BuildRaceMap("RaceMap" + std::to_string(i)); });
  runtime.RegisterScene("TournamentScene", BuildTournamentScene);
  runtime.RegisterScene("TournamentSceneVS", BuildTournamentSceneVS);

  // The survival mode.
  runtime.RegisterScene("mainmenu", BuildSurvivalMenu);
  runtime.RegisterScene("zombieland", [] { BuildSurvivalWorld("zombieland"); });
  runtime.RegisterScene("sandbox", [] { BuildSurvivalWorld("sandbox"); });

  // The party match pattern's exercise board, last so that it moves no other build index.
  runtime.RegisterScene("PartyBoard", BuildPartyBoard);
  // The arena's endless day, after every other scene for the same reason; no screen opens it.
  runtime.RegisterScene(kEndlessBattle, [] { BuildBattle(kEndlessBattle); });

  DressAuthored();
}

}  // namespace content
