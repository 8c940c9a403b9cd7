/*
 * Lists what the menu and the zombie land are expected to contain, as a table for the scene
 * checks. Each entry names a scene, the objects to look for and the components with the object
 * that carries each. Managers() gives the part both scenes share, and SurvivalScenes() adds the
 * world's own components to a copy of it for the zombie land.
 */
#include "services/Service_Zombie.h"
#include "survival/manage/BastioManager.h"
#include "survival/manage/DayNightCycle.h"
#include "survival/manage/EnvironmentManager.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/GameNetwork.h"
#include "survival/manage/NetworkSyncObject.h"
#include "survival/manage/PlayerManager.h"
#include "survival/manage/PlayerSave.h"
#include "survival/manage/PlayerSpawner.h"
#include "survival/manage/TreesManager.h"
#include "survival/world/CharacterManager.h"
#include "survival/world/PlayerHUDCanvas.h"
#include "tests/content/SceneContents.h"

namespace content_suite {

namespace {

// The persistent manager object, the managers every survival scene holds and the main camera
// with its host bridge; the locator's filler comes last.
std::vector<Holds> Managers() {
  // One object may carry several managers: four of these sit on "GameManager", so renaming that
  // object touches four entries here besides the object lists below.
  return {Has<GameManager>("GameManager"),         Has<GameNetwork>("GameManager"),
          Has<PlayerHUDCanvas>("GameManager"),     Has<PlayerSave>("PlayerSave"),
          Has<CharacterManager>("GameManager"), Has<Service_Zombie>("Main Camera"),
          Has<BastioManager>("BastioManager")};
}

}  // namespace

std::vector<SceneContents> SurvivalScenes() {
  // Starting from the shared list means that a manager added there is at once expected in both
  // scenes.
  std::vector<Holds> world = Managers();
  // A type may be listed once for each object that has it, as the three spawners are, and one
  // object may appear under two types, as "NetworkSyncObject" does.
  for (Holds h : {Has<PlayerManager>("PlayerManager"), Has<NetworkSyncObject>("NetworkSyncObject"),
                  Has<PlayerSpawner>("PlayerSpawner1"), Has<PlayerSpawner>("PlayerSpawner2"),
                  Has<PlayerSpawner>("PlayerSpawner3"), Has<EnvironmentManager>("NetworkSyncObject"),
                  Has<TreesManager>("Terrain"), Has<DayNightCycle>("DayNightCycle")})
    world.push_back(h);
  return {
      {"mainmenu", {"GameManager", "Main Camera", "BastioManager"}, {"MainCamera"}, Managers()},
      {"zombieland", {"GameManager", "Main Camera", "Ground", "BastioManager"}, {"MainCamera"}, world},
  };
}

}  // namespace content_suite
