/*
 * Puts the survival scenes together from code. The templates are defined first, because both
 * scenes fetch the connector and the characters by key. A world is then read from its map table:
 * each entry goes to the handler registered for its kind, the day cycle is joined to the sun,
 * items are placed, and the managers come last. The menu takes the same managers, without the
 * world-only ones, and adds its pages.
 */
#include "content/survival/SurvivalScenes.h"

#include "content/kit/Kit.h"
#include "content/survival/SurvivalCharacters.h"
#include "content/survival/SurvivalItems.h"
#include "content/survival/SurvivalMenu.h"
#include "content/survival/SurvivalProbe.h"
#include "content/survival/SurvivalScreens.h"
#include "content/survival/SurvivalStart.h"
#include "content/survival/SurvivalSupplies.h"
#include "content/survival/SurvivalTouch.h"
#include "content/survival/SurvivalVehicles.h"
#include "content/survival/SurvivalWorld.h"
#include "engine/assets/Resources.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkMigrationManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Terrain.h"
#include "engine/scene/GameObject.h"
#include "services/Service_Zombie.h"
#include "survival/manage/BastioManager.h"
#include "survival/manage/ChatLog.h"
#include "survival/manage/DayNightCycle.h"
#include "survival/manage/EnvironmentManager.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/GameNetwork.h"
#include "survival/manage/GoldSystem.h"
#include "survival/manage/LevelManager.h"
#include "survival/manage/NetworkSyncObject.h"
#include "survival/manage/PlayerConnector.h"
#include "survival/manage/PlayerManager.h"
#include "survival/manage/PlayerSave.h"
#include "survival/manage/PlayerSpawner.h"
#include "survival/manage/SceneSave.h"
#include "survival/manage/TreesManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterLiving.h"
#include "survival/world/CharacterManager.h"
#include "survival/world/CharacterMotor.h"
#include "survival/world/FPSController.h"
#include "survival/world/FPSInputController.h"
#include "survival/world/HumanCharacter.h"
#include "survival/world/PlayerHUDCanvas.h"

namespace content {
namespace {

using engine::GameObject;
using kit::MapEntry;

constexpr const char* kConnector = "Survival/PlayerConnector";

// The name serves three times: as the object's name, as part of the template key and as the name
// shown for the preset.
struct PresetDef {
  const char* name;
  const char* description;
};
constexpr PresetDef kPresets[] = {{"Survivor", "A survivor of the first days."},
                                  {"Scout", "Light on the feet, quick to run."}};

// Defining and looking up a preset both go through here, so the keys agree: "Scout" gives
// "Survival/Scout".
std::string PresetTemplate(const char* name) { return std::string("Survival/") + name; }

// Every preset gets the same components and values; only the object's name comes from def. The
// helper calls at the end receive an object that already has its motor, inventory and controllers.
void BuildCharacter(const PresetDef& def) {
  GameObject* go = GameObject::Create(def.name);
  go->tag = "Player";
  go->AddComponent<engine::NetworkIdentity>()->localPlayerAuthority = true;
  auto* capsule = go->AddComponent<engine::CharacterController>();
  // A height of 1.8 centred at 0.9 puts the capsule's bottom at 0, so the character's origin is at
  // its feet.
  capsule->height = 1.8f;
  capsule->radius = 0.3f;
  capsule->center = engine::Vector3(0, 0.9f, 0);
  go->AddComponent<CharacterMotor>();
  auto* human = go->AddComponent<HumanCharacter>();
  human->HPmax = 100;
  human->DestroyOnDead = false;
  // A bare-handed blow reaches a zombie that stands at arm's length to strike.
  human->DamageLength = 2;
  go->AddComponent<CharacterLiving>();
  go->AddComponent<CharacterInventory>();
  go->AddComponent<FPSController>();
  go->AddComponent<FPSInputController>();
  go->AddComponent<GoldSystem>();
  BuildPlayerBody(go);
  AddSurvivalEquipment(go);
  AddSurvivalFirstPerson(go);
  AddSurvivalTouchToCharacter(go);
}

// The persistent manager object; a copy authored by a later scene removes itself.
void GameManagerObject() {
  GameObject* go = GameObject::Create("GameManager");
  go->AddComponent<GameManager>();
  auto* network = go->AddComponent<GameNetwork>();
  network->offlineScene = "mainmenu";
  network->playerPrefab = engine::Runtime::Current().GetTemplate(kConnector);
  go->AddComponent<engine::NetworkMigrationManager>();
  // The HUD component has to come before the builders below: BuildSurvivalScreens does nothing
  // without it, and skips each page it can't find in the HUD's list by then.
  go->AddComponent<PlayerHUDCanvas>();
  BuildPlayerHUD(go);
  BuildSurvivalTouchHUD(go);
  BuildSurvivalGoldTexts(go);
  BuildSurvivalScreens(go);
  // The chosen character is made in the menu and played in the world: its presets travel along.
  auto* characters = go->AddComponent<CharacterManager>();
  // Presets are added in table order. The templates must already be defined, since each prefab is
  // fetched here and not when a character is chosen.
  for (const PresetDef& def : kPresets) {
    CharacterPreset preset;
    preset.CharacterPrefab = engine::Runtime::Current().GetTemplate(PresetTemplate(def.name));
    preset.Name = def.name;
    preset.Description = def.description;
    characters->CharacterPresets.push_back(preset);
  }
}

// The managers every survival scene holds, the main camera with its host bridge, and last the
// locator's filler.
void SceneManagers(bool world) {
  GameManagerObject();
  GameObject::Create("PlayerSave")->AddComponent<PlayerSave>();
  GameObject::Create("LevelManager")->AddComponent<LevelManager>();
  GameObject* camera = kit::MainCamera(engine::Vector3(0, 2, -6));
  camera->AddComponent<Service_Zombie>();
  // The menu passes false and so gets no player manager, synced objects, start or probe.
  if (world) {
    GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    // The environment, the chat and the world parts share this one object and therefore one
    // network identity.
    GameObject* sync = GameObject::Create("NetworkSyncObject");
    sync->AddComponent<engine::NetworkIdentity>();
    sync->AddComponent<NetworkSyncObject>();
    sync->AddComponent<EnvironmentManager>();
    sync->AddComponent<ChatLog>();
    BuildSurvivalWorldParts(sync);
    GameObject* placed = GameObject::Create("SceneSave");
    placed->AddComponent<engine::NetworkIdentity>();
    placed->AddComponent<SceneSave>();
    GameObject* start = GameObject::Create("SurvivalStart");
    start->AddComponent<SurvivalStart>();
    start->AddComponent<SurvivalProbe>();
  }
  // Created last, when the managers above already exist for it to find.
  GameObject::Create("BastioManager")->AddComponent<BastioManager>();
}

}  // namespace

void DefineSurvivalTemplates(engine::Runtime& runtime) {
  runtime.DefineTemplate(kConnector, [] {
    GameObject* go = GameObject::Create("PlayerConnector");
    go->AddComponent<engine::NetworkIdentity>()->localPlayerAuthority = true;
    go->AddComponent<PlayerConnector>();
  });
  DefineSurvivalItemTemplates(runtime);
  DefineSurvivalWorldTemplates(runtime);
  DefineSurvivalTouchTemplates(runtime);
  // The lambda keeps a reference to def. That holds because kPresets has static storage; a
  // reference to a local copy would dangle by the time the template is made.
  for (const PresetDef& def : kPresets) runtime.DefineTemplate(PresetTemplate(def.name), [&def] { BuildCharacter(def); });
  DefineSurvivalCharacterTemplates(runtime);
  DefineSurvivalMenuTemplates(runtime);
}

void BuildSurvivalMenu() {
  SceneManagers(false);
  BuildSurvivalMenuPages();
}

// The scene name picks both the map, so that "sandbox" loads "survival/maps/sandbox", and the
// items placed at the end.
void BuildSurvivalWorld(const std::string& scene) {
  kit::MapTable table = kit::MapTable::Load("survival/maps/" + scene);
  kit::MapBuilder builder;
  builder.On("ground", [](const MapEntry& e, engine::Transform* p) { return kit::Box(kit::ToBoxDef(e, p)); })
      .On("playerspawner", [](const MapEntry& e, engine::Transform* p) {
        // The spawner is a box without a collider, so it doesn't block a character that appears in
        // it. Without an index in the map it gets -1.
        kit::BoxDef def = kit::ToBoxDef(e, p);
        def.collider = false;
        GameObject* go = kit::Box(def);
        go->AddComponent<PlayerSpawner>()->Index = e.IntOr("index", -1);
        return go;
      })
      .On("terrain", [](const MapEntry& e, engine::Transform* p) {
        GameObject* go = kit::Marker(e.name, e.position, p, e.tag);
        auto data = std::make_shared<engine::TerrainData>();
        data->name = e.name;
        data->size = e.size;
        // Trees are authored at world positions; the terrain keeps them normalised.
        for (const MapEntry& tree : e.children) {
          // Children of any other kind are passed over and add nothing to the terrain.
          if (tree.element != "Tree") continue;
          engine::TreeInstance instance;
          // The offset from the terrain's origin is divided by its size: with the terrain at x =
          // 100 and 200 wide, a tree at x = 150 is stored as 0.25. Size x and z must not be zero.
          // Height is stored as 0, whatever the map says.
          const engine::Vector3 local = tree.position - e.position;
          instance.position = engine::Vector3(local.x / e.size.x, 0, local.z / e.size.z);
          instance.prototypeIndex = tree.IntOr("prototype", 0);
          data->treeInstances.push_back(instance);
        }
        go->AddComponent<engine::Terrain>()->terrainData = data;
        auto* trees = go->AddComponent<TreesManager>();
        // The component's own value is the fallback, so a map lists only what it wants to change.
        // The day cycle below does the same.
        trees->TreeHP = e.IntOr("treehp", trees->TreeHP);
        trees->DropNum = e.IntOr("dropnum", trees->DropNum);
        trees->ResetTime = e.FloatOr("resettime", trees->ResetTime);
        // The wood template must be defined before a world is built, as it is looked up while the
        // map is read.
        trees->WoodDrop = engine::Runtime::Current().GetTemplate(SurvivalItemTemplate("Wood"));
        return go;
      })
      .On("daycycle", [](const MapEntry& e, engine::Transform* p) {
        GameObject* go = kit::Marker(e.name, e.position, p, e.tag);
        auto* day = go->AddComponent<DayNightCycle>();
        day->TimePerDay = e.FloatOr("timeperday", day->TimePerDay);
        day->Timer = e.FloatOr("time", day->Timer);
        day->LightRotation = e.BoolOr("lightrotation", day->LightRotation);
        day->SkyColors = engine::Resources::LoadTexture("SkyColors");
        day->LightColor = engine::Resources::LoadTexture("LightColor");
        day->AmbientColor = engine::Resources::LoadTexture("AmbientColor");
        return go;
      })
      .On("sun", [](const MapEntry& e, engine::Transform* p) {
        // Unlike the other markers here, the sun passes on its rotation, because a directional
        // light is defined by where it points.
        GameObject* go = kit::Marker(e.name, e.position, p, e.tag, e.rotation);
        go->AddComponent<engine::Light>()->type = engine::LightType::Directional;
        return go;
      });
  // These calls add the remaining kinds and must all come before Build, which hands the table's
  // entries to the handlers.
  AddSurvivalWorldKinds(builder);
  AddSurvivalCharacterKinds(builder);
  AddSurvivalVehicleKinds(builder);
  AddSurvivalTouchKinds(builder);
  AddSurvivalSupplyKinds(builder);
  builder.Build(table);
  engine::RenderSettings::SetSkybox(engine::Resources::LoadMaterial("SurvivalSky"));
  // Joined only after Build, so the map may list sun and day cycle in either order. The sun is
  // found by name: an entry not called "Directional Light" leaves DirectionLight unset here.
  if (auto* day = GameObject::FindObjectOfType<DayNightCycle>())
    if (GameObject* sun = GameObject::Find("Directional Light")) day->DirectionLight = sun->GetComponent<engine::Light>();
  BuildSurvivalItems(scene);
  SceneManagers(true);
}

}  // namespace content
