#include "content/BuildList.h"

#include <string>

#include "arena/core/ArenaRewards.h"
#include "arena/menus/MenuRewards.h"
#include "content/arena/ArenaResources.h"
#include "content/arena/BattleScenes.h"
#include "content/party/PartyScenes.h"
#include "content/party/SoccerScene.h"
#include "content/party/TankScenes.h"
#include "content/shell/ShellScenes.h"
#include "content/survival/SurvivalScenes.h"
#include "party/hub/MenuController.h"
#include "survival/world/SurvivalRewards.h"

namespace content {
namespace {

// A scene whose content is still to be authored: loading it by name works, and it holds
// nothing yet.
void Placeholder() {}

}  // namespace

void RegisterHostRewards() {
  Dunmarsh::RegisterArenaRewards();
  RegisterMenuRewards();
  MenuController::RegisterHostRewards();
  RegisterSurvivalRewards();
}

void RegisterScenes(engine::Runtime& runtime) {
  DefineArenaResources(runtime);
  DefineSurvivalTemplates(runtime);

  runtime.RegisterScene("Splash", BuildSplash);

  // The arena: start menus, map and hub, then the battle maps in this order, since a battle
  // reads its map index as its build index minus 1.
  for (const char* name : {"StartMenuUI", "StartMenuUI1", "MapUI", "ArenaMenuUI"})
    runtime.RegisterScene(name, Placeholder);
  for (const char* name : kBattleScenes) runtime.RegisterScene(name, [scene = std::string(name)] { BuildBattle(scene); });

  // The party hub, its games and the tournament results.
  runtime.RegisterScene("Intro", BuildIntro);
  runtime.RegisterScene("menu", BuildPartyMenu);
  runtime.RegisterScene("Soccer", BuildSoccer);
  for (const char* name : {"Sumo", "SeaBattle", "Ghost", "Bumpercar", "ColorDash", "BoxGame", "Ninja",
                           "ChikkenGame", "BankGame", "BomberGame", "SampleScene"})
    runtime.RegisterScene(name, Placeholder);
  for (int i = 2; i <= 4; ++i) runtime.RegisterScene("RunMap" + std::to_string(i), Placeholder);
  for (int i = 1; i <= 8; ++i) runtime.RegisterScene("TankMap" + std::to_string(i), [i] { BuildTankMap("TankMap" + std::to_string(i)); });
  for (int i = 1; i <= 2; ++i) runtime.RegisterScene("TankDeathmatch" + std::to_string(i),
                                          [i] { BuildTankDeathmatch("TankDeathmatch" + std::to_string(i)); });
  for (int i = 1; i <= 3; ++i) runtime.RegisterScene("TankFlag" + std::to_string(i), [i] { BuildTankFlag("TankFlag" + std::to_string(i)); });
  for (int i = 1; i <= 6; ++i) runtime.RegisterScene("RaceMap" + std::to_string(i), Placeholder);
  runtime.RegisterScene("TournamentScene", BuildTournamentScene);
  runtime.RegisterScene("TournamentSceneVS", BuildTournamentSceneVS);

  // The survival mode.
  runtime.RegisterScene("mainmenu", BuildSurvivalMenu);
  runtime.RegisterScene("zombieland", [] { BuildSurvivalWorld("zombieland"); });
  runtime.RegisterScene("sandbox", Placeholder);

  // The party match pattern's exercise board, last so that it moves no other build index.
  runtime.RegisterScene("PartyBoard", BuildPartyBoard);
}

}  // namespace content
