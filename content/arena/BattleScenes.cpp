/*
 * Turns a battle's map table into live objects, then adds what every battle needs whatever its
 * map. One handler per entry kind creates the object and its components, while spawn points and
 * triggers are also collected in local lists. Once the whole table is built, those lists turn the
 * spawn names written on triggers into references, and way points are joined to their neighbours.
 * The camera, overlays, canvas and probes come last. Mistakes in names are reported through the
 * map entry they stand on.
 */
#include "content/arena/BattleScenes.h"

#include <array>
#include <map>
#include <vector>
#include <memory>

#include "arena/core/ArenaTriggerFromConfigScript.h"
#include "arena/core/ArenaTriggerScript.h"
#include "arena/core/EnemySpawnScript.h"
#include "arena/core/FadeAnimationScript.h"
#include "arena/core/GameScript.h"
#include "arena/core/GraveScript.h"
#include "arena/core/ItemScript.h"
#include "arena/core/LootManagerScript.h"
#include "arena/core/NameTables.h"
#include "arena/core/PlayerSpawnScript.h"
#include "arena/core/ScreenBloodScript.h"
#include "arena/core/TPSSimpleCameraScript.h"
#include "arena/core/TriggerScript.h"
#include "arena/core/TutorialScript.h"
#include "arena/core/TutorialSteps.h"
#include "arena/core/WayPointScript.h"
#include "arena/core/WoodBoxScript.h"
#include "arena/hud/GameUIScript.h"
#include "content/arena/ArenaResources.h"
#include "content/arena/BattleProbe.h"
#include "content/arena/OutcomeProbe.h"
#include "content/arena/HudCanvas.h"
#include "content/arena/TutorialProbe.h"
#include "content/kit/Kit.h"
#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TextForm.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UI.h"
#include "services/Service.h"

namespace content {
namespace {

using Dunmarsh::PhysicsLayer;
using kit::MapEntry;

// Builds a solid piece of the map. A layer written on the entry wins over the one passed in, while
// walkable is combined: either the entry or the caller can turn it on, and neither can turn it off
// for the other.
engine::GameObject* Layered(const MapEntry& e, engine::Transform* parent, int layer, bool collider, bool walkable) {
  kit::BoxDef def = kit::ToBoxDef(e, parent);
  def.layer = e.Has("layer") ? e.layer : layer;
  def.collider = collider;
  def.walkable = def.walkable || walkable;
  return kit::Box(def);
}

// Builds a marker: whatever the entry says, it gets no collider, so bodies and shots do not
// collide with it. Code finds it by tag or by the component the handler adds.
engine::GameObject* Tagged(const MapEntry& e, engine::Transform* parent, const char* tag) {
  kit::BoxDef def = kit::ToBoxDef(e, parent);
  def.tag = tag;
  def.collider = false;
  return kit::Box(def);
}

// Maps the entry's "enemy" attribute to an enemy type. A missing attribute means zombie; an
// unknown word is reported on the entry and also yields zombie.
Dunmarsh::EnemyType KindOf(const MapEntry& e) {
  static const std::map<std::string, Dunmarsh::EnemyType> kinds = {
      {"zombie", Dunmarsh::EnemyType::E_ZOMBIE}, {"nurse", Dunmarsh::EnemyType::E_NURSE},
      {"tank", Dunmarsh::EnemyType::E_TANK},     {"hunter", Dunmarsh::EnemyType::E_HUNTER},
      {"boomer", Dunmarsh::EnemyType::E_BOOMER}, {"swat", Dunmarsh::EnemyType::E_SWAT}};
  std::string name = e.TextOr("enemy", "zombie");
  auto it = kinds.find(name);
  if (it != kinds.end()) return it->second;
  e.Error("attribute \"enemy\" is \"" + name + "\", not an enemy kind");
  return Dunmarsh::EnemyType::E_ZOMBIE;
}

// Makes a new material on each call, so the blood overlay and the camera fade can change their
// tint without touching each other.
std::shared_ptr<engine::Material> Tinted(const char* name, const engine::Color& tint) {
  auto m = std::make_shared<engine::Material>("iPhone/AlphaBlend_Color");
  m->name = name;
  m->SetColor("_TintColor", tint);
  return m;
}

// The objects every battle's code finds by name, whatever the map.
void SharedObjects() {
  engine::GameObject::Create("GameApp")->AddComponent<GameScript>();

  // The camera comes before the blood and fade overlays because they are created as children of
  // its transform and so move with it.
  engine::GameObject* camera = kit::MainCamera(engine::Vector3(0, 10003, -5));
  camera->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* view = camera->AddComponent<TPSSimpleCameraScript>();
  // Looking 5 degrees down: from its height above the player the view line (which the guns
  // fire along) comes down through an enemy's height from just ahead of the player to some
  // 22 units away; level, it would pass over every head.
  view->angelV = -5;
  view->reticle = engine::Texture::Create(64, 40, "Reticle");
  view->leftTopReticle = engine::Texture::Create(32, 32, "ReticleLeftTop");
  view->rightTopReticle = engine::Texture::Create(32, 32, "ReticleRightTop");
  view->leftBottomReticle = engine::Texture::Create(32, 32, "ReticleLeftBottom");
  view->rightBottomReticle = engine::Texture::Create(32, 32, "ReticleRightBottom");
  camera->AddComponent<Service>();
  engine::GameObject* blood = engine::GameObject::Create("Screen_Blood", camera->transform());
  std::shared_ptr<engine::Material> bloodLook = Tinted("ScreenBlood", engine::Color(1, 0, 0, 0));
  // Both the tint's alpha and this value start at 0, while the fade below starts as opaque black.
  bloodLook->SetFloat("_Alpha", 0);
  blood->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(bloodLook);
  blood->AddComponent<ScreenBloodScript>();
  // Half a unit along the camera's local z axis.
  blood->transform()->SetLocalPosition(engine::Vector3(0, 0, 0.5f));
  engine::GameObject* bloodDead = engine::GameObject::Create("Screen_Blood_Dead", camera->transform());
  bloodDead->SetActive(false);

  engine::GameObject::Create("SceneGUI")->AddComponent<GameUIScript>();

  // Canvas elements are created first and switched off afterwards, so they exist from the start
  // but stay hidden until battle code activates them.
  kit::CanvasBuilder canvas("Canvas");
  canvas.AddText("Power_txt", "", 24)->gameObject()->SetActive(false);
  canvas.AddText("DayClear_txt", "", 32)->gameObject()->SetActive(false);
  for (const char* path : {"GameRevive_BG", "GameRevive_txt"}) canvas.AddImage(path)->gameObject()->SetActive(false);
  for (const char* path : {"GameReviveBtn", "NoReviveBtn"}) canvas.AddButton(path)->gameObject()->SetActive(false);
  // The tutorial's dialog as the player sees it; the HUD binds its tap.
  canvas.AddButton("DialogBtn", kit::RectDef::Centered({0, 0}, {600, 300}));
  canvas.AddText("DialogBtn/dialog_txt", "", 18);
  canvas.AddText("DialogBtn/next_txt", "", 18);
  // The two texts lie under the button's path, so switching the button off hides them too.
  canvas.Element("DialogBtn")->SetActive(false);

  engine::GameObject* fade = engine::GameObject::Create("CameraFade", camera->transform());
  fade->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Tinted("CameraFade", engine::Color(0, 0, 0, 1)));
  fade->AddComponent<FadeAnimationScript>();

  auto* deadMusic = engine::GameObject::Create("ZomblieDeadMusic")->AddComponent<engine::AudioSource>();
  deadMusic->playOnAwake = false;
  deadMusic->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"ZombieDead", 1.2f});

  engine::GameObject* probe = engine::GameObject::Create("BattleProbe");
  probe->AddComponent<BattleProbe>();
  probe->AddComponent<ArenaOutcomeProbe>();
  // Hands on the same builder, so the HUD's elements are added to the canvas begun above.
  BuildHudCanvas(canvas);
}

}  // namespace

// Works in a fixed order: collision rules, map objects, links between them, shared objects. The
// links need every map object to exist, since an entry may name one that stands later in the
// table.
void BuildBattle(const std::string& scene) {
  // A body rising from its grave passes through the floor.
  engine::Physics::IgnoreLayerCollision(PhysicsLayer::SCENE_OBJECT, PhysicsLayer::FLOOR);
  // The player's rockets and beams start inside the avatar.
  engine::Physics::IgnoreLayerCollision(PhysicsLayer::PLAYER_WEAPON, PhysicsLayer::PLAYER);
  EnsureResourceConfig();

  // Must stay alive and unchanged until the triggers are linked: the two trigger lists below keep
  // pointers to entries, not copies.
  kit::MapTable table = kit::MapTable::Load("arena/maps/" + scene);
  std::map<std::string, EnemySpawnScript*> spawnPoints;
  std::vector<std::pair<const MapEntry*, TriggerScript*>> triggers;
  std::vector<std::pair<const MapEntry*, ArenaTriggerScript*>> endlessTriggers;

  kit::MapBuilder builder;
  builder
      .On("floor", [](const MapEntry& e, engine::Transform* p) { return Layered(e, p, PhysicsLayer::FLOOR, true, true); })
      .On("wall", [](const MapEntry& e, engine::Transform* p) { return Layered(e, p, PhysicsLayer::WALL, true, false); })
      .On("seewall",
          [](const MapEntry& e, engine::Transform* p) {
            return Layered(e, p, PhysicsLayer::TRANSPARENT_WALL, true, false);
          })
      .On("grave",
          [](const MapEntry& e, engine::Transform* p) {
            engine::GameObject* go = Tagged(e, p, Dunmarsh::TagName::GRAVE);
            // Puts the entry's size on the transform itself, so the grave's extent can be read
            // from its scale.
            go->transform()->SetLocalScale(e.size);
            go->AddComponent<GraveScript>();
            return go;
          })
      .On("door", [](const MapEntry& e, engine::Transform* p) { return Tagged(e, p, "Door"); })
      .On("path", [](const MapEntry& e, engine::Transform* p) { return Tagged(e, p, "Path"); })
      .On("respawn",
          [](const MapEntry& e, engine::Transform* p) {
            engine::GameObject* go = Tagged(e, p, "Respawn");
            go->AddComponent<PlayerSpawnScript>();
            return go;
          })
      .On("crate",
          [](const MapEntry& e, engine::Transform* p) {
            // Uses the box definition directly instead of Tagged, which would take away the
            // collider that a crate with a rigid body needs.
            kit::BoxDef def = kit::ToBoxDef(e, p);
            def.tag = "WoodBox";
            def.layer = PhysicsLayer::WOODBOX;
            engine::GameObject* go = kit::Box(def);
            // Physics may push or drop the crate but not tip it over.
            go->AddComponent<engine::Rigidbody>()->SetFreezeRotation(true);
            go->AddComponent<WoodBoxScript>()->hp = e.FloatOr("hp", 10);
            auto* loot = go->AddComponent<LootManagerScript>();
            // Item and rate share an index: gold and health each get a rate of 0.5, together 1.
            loot->itemTables[0] = Dunmarsh::ItemType::Gold;
            loot->rateTables[0] = 0.5f;
            loot->itemTables[1] = Dunmarsh::ItemType::Hp;
            loot->rateTables[1] = 0.5f;
            return go;
          })
      .On("spawn",
          [&spawnPoints](const MapEntry& e, engine::Transform* p) {
            engine::GameObject* go = Tagged(e, p, "Untagged");
            auto* point = go->AddComponent<EnemySpawnScript>();
            point->enemyType = KindOf(e);
            point->onlySpawnEvery = e.IntOr("every", 1);
            point->onlySpawnFromRound = e.IntOr("fromRound", 1);
            // Keyed by the entry's name for the triggers' lists. If two entries share a name, both
            // objects exist but the later one replaces the earlier in this lookup.
            spawnPoints[e.name] = point;
            return go;
          })
      .On("daytrigger",
          [](const MapEntry& e, engine::Transform* p) {
            engine::GameObject* go = Tagged(e, p, "Untagged");
            go->AddComponent<ArenaTriggerFromConfigScript>();
            return go;
          })
      .On("endlesstrigger",
          [&endlessTriggers](const MapEntry& e, engine::Transform* p) {
            engine::GameObject* go = Tagged(e, p, "Untagged");
            // Only remembered here; its spawn names are resolved after the build.
            endlessTriggers.push_back({&e, go->AddComponent<ArenaTriggerScript>()});
            return go;
          })
      .On("arrow",
          [](const MapEntry& e, engine::Transform* p) {
            engine::GameObject* go = Tagged(e, p, "Untagged");
            go->AddComponent<ItemScript>();
            return go;
          })
      .On("tutorial",
          [](const MapEntry& e, engine::Transform* p) {
            engine::GameObject* go = Tagged(e, p, "Untagged");
            // The tutorial, its steps and its probe all sit on one object, so they can reach each
            // other as sibling components.
            go->AddComponent<TutorialScript>();
            go->AddComponent<Step1Script>();
            go->AddComponent<Step2Script>();
            go->AddComponent<Step3Script>();
            go->AddComponent<Step4Script>();
            go->AddComponent<Step5Script>();
            go->AddComponent<Step6Script>();
            go->AddComponent<Step7Script>();
            go->AddComponent<Step8Script>();
            go->AddComponent<Step9Script>();
            go->AddComponent<TutorialProbe>();
            return go;
          })
      .On("trigger", [&triggers](const MapEntry& e, engine::Transform* p) {
        engine::GameObject* go = Tagged(e, p, "Untagged");
        auto* trigger = go->AddComponent<TriggerScript>();
        trigger->radius = e.FloatOr("radius", 10);
        trigger->minEnemy = e.IntOr("minEnemy", 0);
        trigger->maxSpawn = e.IntOr("maxSpawn", 0);
        triggers.push_back({&e, trigger});
        return go;
      });
  // The handlers run here, which fills spawnPoints and both trigger lists; before this call they
  // are empty.
  builder.Build(table);

  for (auto& [entry, trigger] : triggers) {
    // Resolves a space-separated list of names into at most five slots. The entry is captured by a
    // copy of its pointer because a structured binding cannot be captured directly in C++17.
    auto fill = [&, entry = entry](const char* attribute, std::array<engine::Ref<EnemySpawnScript>, 5>& slots) {
      size_t i = 0;
      for (const std::string& name : engine::Split(entry->TextOr(attribute, ""), ' ')) {
        if (name.empty()) continue;
        auto it = spawnPoints.find(name);
        if (it == spawnPoints.end()) {
          entry->Error("names no spawn point \"" + name + "\"");
        } else if (i >= slots.size()) {
          entry->Error("lists more than five spawn points");
          break;
        } else {
          // The index moves on only for a name that was found, so slots fill without gaps: for "a
          // x b" with x unknown, a takes slot 0 and b slot 1. With six known names, the sixth
          // finds the index at 5, is reported and ends the list.
          slots[i++] = it->second;
        }
      }
    };
    fill("spawns", trigger->spawns);
    fill("secondary", trigger->secondarySpawns);
  }

  // Endless triggers hold a growing list, so there is no limit of five here. A name written twice
  // adds its spawn point twice, and a missing attribute leaves the list empty.
  for (auto& [entry, endless] : endlessTriggers)
    for (const std::string& name : engine::Split(entry->TextOr("spawns", ""), ' ')) {
      if (name.empty()) continue;
      auto it = spawnPoints.find(name);
      if (it == spawnPoints.end())
        entry->Error("names no spawn point \"" + name + "\"");
      else
        endless->spawns.emplace_back(it->second);
    }

  std::vector<kit::WayPointObject> wayPoints = kit::WayPoints(table.WayPoints(), nullptr, Dunmarsh::TagName::WAYPOINT);
  // Every way point gets its component before any is linked. In a single loop, a neighbour that
  // comes later would have no component yet, and the link to it would be null.
  for (const kit::WayPointObject& wp : wayPoints) wp.object->AddComponent<WayPointScript>();
  for (const kit::WayPointObject& wp : wayPoints) {
    auto* node = wp.object->GetComponent<WayPointScript>();
    for (engine::GameObject* n : wp.neighbours) node->nodes.emplace_back(n->GetComponent<WayPointScript>());
  }

  // Comes last, so the map's objects and their links are in place before the game script, the
  // camera script and the probes are added.
  SharedObjects();
}

}  // namespace content
