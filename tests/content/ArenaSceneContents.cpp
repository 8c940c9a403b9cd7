#include <string>

#include "arena/core/ArenaTriggerScript.h"
#include "arena/core/EnemySpawnScript.h"
#include "arena/core/FadeAnimationScript.h"
#include "arena/core/GameScript.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/TPSSimpleCameraScript.h"
#include "arena/core/ItemScript.h"
#include "arena/core/TriggerScript.h"
#include "arena/core/TutorialScript.h"
#include "arena/core/TutorialSteps.h"
#include "arena/core/WoodBoxScript.h"
#include "arena/hud/GameUIScript.h"
#include "arena/hud/StartMenuUIScript.h"
#include "arena/menus/MapUI.h"
#include "services/Service.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "tests/content/SceneContents.h"

namespace content_suite {

namespace {

// What a battle's code finds: the registry, the driver, the camera and its overlays, the HUD
// object and the canvas texts, the death sound, and the tagged scene data.
SceneContents Battle(const std::string& scene, bool spawns) {
  SceneContents row{scene,
                    {"ResourceConfig", "GameApp", "Main Camera", "Main Camera/Screen_Blood", "SceneGUI", "Canvas",
                     "Canvas/Power_txt", "Canvas/GameRevive_BG", "Canvas/GameReviveBtn", "Canvas/GameRevive_txt",
                     "Canvas/NoReviveBtn", "Canvas/DayClear_txt", "Canvas/DialogBtn/dialog_txt", "CameraFade",
                     "ZomblieDeadMusic"},
                    {"Grave", "Door", "Respawn", "Path", "WoodBox", "WayPoint", "MainCamera"},
                    {Has<ResourceConfigScript>("ResourceConfig"), Has<GameScript>("GameApp"),
                     Has<TPSSimpleCameraScript>("Main Camera"), Has<GameUIScript>("SceneGUI"),
                     Has<FadeAnimationScript>("CameraFade"), Has<engine::AudioSource>("ZomblieDeadMusic")}};
  if (spawns) row.holds.push_back(Has<TriggerScript>("AreaTrigger"));
  if (spawns) row.holds.push_back(Has<EnemySpawnScript>("Spawn1"));
  if (scene == "Dunmarsh_Tutorial") {
    // The tutorial's own: its steps, the box to shoot, the bobbing arrow, the dialog's texts.
    row.holds.push_back(Has<TutorialScript>("Tutorial"));
    row.holds.push_back(Has<Step9Script>("Tutorial"));
    row.holds.push_back(Has<WoodBoxScript>("WoodBox"));
    row.holds.push_back(Has<ItemScript>("Arrow"));
    row.holds.push_back(Has<engine::Text>("Canvas/DialogBtn/next_txt"));
  }
  return row;
}

// The endless day: the wave loop over the placed points in place of the day's plan.
SceneContents Endless() {
  SceneContents row = Battle("Dunmarsh_Endless", false);
  row.holds.push_back(Has<ArenaTriggerScript>("ArenaTrigger"));
  row.holds.push_back(Has<EnemySpawnScript>("Spawn1"));
  row.holds.push_back(Has<EnemySpawnScript>("Tank"));
  return row;
}

// The start screen: its controller and click sound, the fade, the bridge, and the canvas
// buttons and confirmation bound to its handlers.
SceneContents StartMenu(const std::string& scene) {
  return {scene,
          {"StartMenuUI", "CameraFade", "Canvas/StartBtn", "Canvas/ContinueBtn", "Canvas/SurvivalBtn", "Canvas/Dialog",
           "Canvas/Dialog/YesBtn", "Canvas/Dialog/NoBtn"},
          {"MainCamera"},
          {Has<StartMenuUIScript>("StartMenuUI"), Has<engine::AudioSource>("StartMenuUI"),
           Has<FadeAnimationScript>("CameraFade"), Has<Service>("Main Camera")}};
}

}  // namespace

std::vector<SceneContents> ArenaScenes() {
  return {StartMenu("StartMenuUI"), StartMenu("StartMenuUI1"),
          {"MapUI",
           {"ResourceConfig", "MapUI", "MapUI/Audio/Button", "MapUI/Audio/Battle", "CameraFade", "Canvas/BG/VideoBtn",
            "Canvas/Cash/Cash_txt", "Canvas/Day/Day_txt", "Canvas/Maps/Factory", "Canvas/Maps/Hospital",
            "Canvas/Maps/Parking", "Canvas/Maps/Village", "Canvas/ShopBtn", "Canvas/ReturnBtn", "Canvas/Games/GamesBtn"},
           {"MainCamera"},
           {Has<MapUI>("MapUI"), Has<engine::AudioSource>("MapUI/Audio/Button"),
            Has<engine::AudioSource>("MapUI/Audio/Battle"), Has<FadeAnimationScript>("CameraFade"),
            Has<Service>("Main Camera")}},
          Battle("Dunmarsh_Tutorial", false), Battle("Dunmarsh_Arena", true), Battle("Dunmarsh_Hospital", true),
          Battle("Dunmarsh_ParkingLot", true), Battle("Dunmarsh_Village", true), Endless()};
}

}  // namespace content_suite
