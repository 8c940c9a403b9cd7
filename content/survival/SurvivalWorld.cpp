/*
 * Builds the shared parts of a survival world: spawners from map entries, the player's HUD and
 * menu pages, the death page, the hit body of a character and the managers on the network object.
 * Templates come first, because the kill feed, the character's dead replacement and the spawners
 * fetch theirs by name when they are built. The HUD is split over two canvases under the game
 * manager: the play canvas starts hidden as a whole, while the pages canvas stays active and hides
 * its pages one by one.
 */
#include "content/survival/SurvivalWorld.h"

#include <vector>

#include "content/kit/CanvasBuilder.h"
#include "content/kit/Kit.h"
#include "content/survival/SurvivalLevels.h"
#include "content/survival/WorldProbe.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/TextForm.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "services/RewardedVideo.h"
#include "survival/manage/AfterDeadHUD.h"
#include "survival/manage/GUIKillBadge.h"
#include "survival/manage/GUIKillBadgeManager.h"
#include "survival/manage/PanelInstance.h"
#include "survival/manage/PlayersManager.h"
#include "survival/manage/ScoreManager.h"
#include "survival/manage/SpectreCamera.h"
#include "survival/world/DamageManager.h"
#include "survival/world/EnemySpawner.h"
#include "survival/world/HitMark.h"
#include "survival/world/ObjectSpawn.h"
#include "survival/world/ObjectsSpawner.h"
#include "survival/world/PlayerHUDCanvas.h"
#include "survival/world/ValueBar.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using kit::MapEntry;
using kit::RectDef;

// The kill line and the fallen player are fetched again further down under these names. A map
// entry can name any defined template, the crate included, in its "templates" text.
constexpr const char* kKillBadge = "Survival/KillBadge";
constexpr const char* kSupplyCrate = "Survival/SupplyCrate";
constexpr const char* kDeadSurvivor = "Survival/DeadSurvivor";

// Reads "templates", or "template" when the first is missing, as names parted by spaces. Double
// spaces and names without a template are skipped without an error, so the result can be shorter
// than the text or empty.
std::vector<engine::Ref<GameObject>> Templates(const MapEntry& e) {
  std::vector<engine::Ref<GameObject>> out;
  for (const std::string& name : engine::Split(e.TextOr("templates", e.TextOr("template", "")), ' '))
    if (!name.empty())
      if (GameObject* t = engine::Runtime::Current().GetTemplate(name)) out.emplace_back(t);
  return out;
}

// A spawner's area is its scale; the map gives it as "area".
GameObject* SpawnerObject(const MapEntry& e, engine::Transform* parent) {
  GameObject* go = kit::Marker(e.name, e.position, parent, e.tag, e.rotation);
  // Scale 1 in each direction when the entry gives no area.
  go->transform()->SetLocalScale(e.Vec3Or("area", engine::Vector3(1, 1, 1)));
  go->AddComponent<engine::NetworkIdentity>();
  return go;
}

// Builds one status bar at the lower left, with y as its middle. The callers use 100, 70 and 40,
// so bars 24 high stand 6 apart.
ValueBar* Bar(kit::CanvasBuilder& canvas, const std::string& name, float y, engine::Color color) {
  const std::string path = "HUDCanvas/" + name;
  GameObject* go = canvas.Element(path, RectDef{Vector2(0, 0), Vector2(0, 0), Vector2(0, 0.5f), Vector2(20, y),
                                                Vector2(200, 24)});
  auto* bar = go->AddComponent<ValueBar>();
  // Backdrop and bar share a size and a pivot on the left edge, so a change of width moves the
  // right end and leaves the left one in place.
  canvas.AddImage(path + "/BarBG", nullptr, RectDef{Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(0, 0.5f), {}, Vector2(200, 24)})
      ->color = engine::Color(0, 0, 0, 0.5f);
  canvas.AddImage(path + "/Bar", nullptr, RectDef{Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(0, 0.5f), {}, Vector2(200, 24)})
      ->color = color;
  bar->ValueText = canvas.AddText(path + "/Value", "", 16, RectDef::Centered({}, Vector2(200, 24)));
  // Asking for a path that was just built gives back that element, which is how the two images are
  // linked to the bar.
  bar->BarBG = canvas.Element(path + "/BarBG")->GetComponent<engine::RectTransform>();
  bar->Bar = canvas.Element(path + "/Bar")->GetComponent<engine::RectTransform>();
  return bar;
}

// The page "Afterdead": the revive button and its text, or the way back and its text.
void DeathPanel(kit::CanvasBuilder& pages, PlayerHUDCanvas* hud) {
  // The page was already made by the HUD's page loop, so this fetches it and adds the panel to the
  // same object.
  GameObject* page = pages.Element("HUDPages/Afterdead");
  auto* panel = page->AddComponent<AfterDeadHUD>();
  panel->hud = hud;
  panel->SpawnButton = pages.AddButton("HUDPages/Afterdead/SpawnButton", RectDef::Centered(Vector2(0, -60), Vector2(260, 60)),
                                       "Revive")->gameObject();
  engine::Button* spawn = panel->SpawnButton->GetComponent<engine::Button>();
  // Both calls go by name to the page's own component, in the order they are bound. The names are
  // plain strings, so a renamed method must be changed here too.
  spawn->onClick.AddPersistent(page, "ZerarTempo");
  spawn->onClick.AddPersistent(page, "ReSpawn");
  panel->backBtn = pages.AddButton("HUDPages/Afterdead/BackButton", RectDef::Centered(Vector2(0, -140), Vector2(260, 60)),
                                   "Main menu")->gameObject();
  panel->backBtn->GetComponent<engine::Button>()->onClick.AddPersistent(page, "ZerarTempo");
  panel->backBtn->GetComponent<engine::Button>()->onClick.AddPersistent(page, "BackMain");
  // Both texts take the same rectangle, so just one of them is meant to show at a time.
  panel->t1 = pages.AddText("HUDPages/Afterdead/T1", "Watch a video to live again", 24,
                            RectDef::Centered(Vector2(0, 40), Vector2(600, 40)))->gameObject();
  panel->t2 = pages.AddText("HUDPages/Afterdead/T2", "You died", 24, RectDef::Centered(Vector2(0, 40), Vector2(600, 40)))
                  ->gameObject();
  // The text to be changed is the one on t1, so it is hidden and shown together with that object.
  panel->SpawnText = panel->t1->GetComponent<engine::Text>();
  // The services' revive-button controller sits with the panel and knows its button; the
  // panel's own rule shows and hides the button, so none of its operations is bound.
  auto* reward = page->AddComponent<RewardedVideo>();
  reward->BotaoReviver = panel->SpawnButton;
  panel->reward = reward;
}

}  // namespace

void DefineSurvivalWorldTemplates(engine::Runtime& runtime) {
  runtime.DefineTemplate(kKillBadge, [] {
    kit::CanvasBuilder line(GameObject::Create("KillBadge"));
    // As wide as the kill feed that takes the lines, which is 400 too.
    engine::RectTransform::Of(line.root())->sizeDelta = Vector2(400, 30);
    auto* badge = line.root()->AddComponent<GUIKillBadge>();
    badge->KillText = line.AddText("Text", "", 18, RectDef::Stretch(), engine::TextAnchor::MiddleRight);
  });
  // A fallen player: the body falls where the character stood.
  runtime.DefineTemplate(kDeadSurvivor, [] {
    GameObject* root = GameObject::Create("DeadSurvivor");
    kit::BoxDef def;
    def.name = "Body";
    def.size = engine::Vector3(0.6f, 1.8f, 0.6f);
    def.position = engine::Vector3(0, 0.9f, 0);
    def.parent = root->transform();
    // The rigid body sits on the child, so the root stays where it was put while the body falls
    // away from it. A box 1.8 high centred at 0.9 starts with its feet at the root.
    kit::Box(def)->AddComponent<engine::Rigidbody>();
  });
  runtime.DefineTemplate(kSupplyCrate, [] {
    kit::BoxDef def;
    def.name = "SupplyCrate";
    def.size = engine::Vector3(0.8f, 0.6f, 0.8f);
    // The identity belongs to the template, so a crate made by a spawner already has one.
    kit::Box(def)->AddComponent<engine::NetworkIdentity>();
  });
}

void AddSurvivalWorldKinds(kit::MapBuilder& builder) {
  builder
      .On("enemyspawner",
          [](const MapEntry& e, engine::Transform* p) {
            GameObject* go = SpawnerObject(e, p);
            auto* spawner = go->AddComponent<EnemySpawner>();
            spawner->Objectman = Templates(e);
            // Here and in the kinds below, passing the component's current value as the fallback
            // keeps its default when the entry leaves the key out.
            spawner->TimeSpawn = e.FloatOr("timespawn", spawner->TimeSpawn);
            spawner->MaxObject = e.IntOr("max", spawner->MaxObject);
            spawner->PlayerEnter = e.BoolOr("playerenter", spawner->PlayerEnter);
            return go;
          })
      .On("objectsspawner",
          [](const MapEntry& e, engine::Transform* p) {
            GameObject* go = SpawnerObject(e, p);
            auto* spawner = go->AddComponent<ObjectsSpawner>();
            spawner->Obj = Templates(e);
            spawner->timeSpawn = e.FloatOr("timespawn", spawner->timeSpawn);
            spawner->ObjMax = e.IntOr("max", spawner->ObjMax);
            spawner->SpawnOnStart = e.BoolOr("spawnonstart", spawner->SpawnOnStart);
            spawner->PlaceOnGround = e.BoolOr("ground", spawner->PlaceOnGround);
            return go;
          })
      .On("objectspawn", [](const MapEntry& e, engine::Transform* p) {
        GameObject* go = kit::Marker(e.name, e.position, p, e.tag, e.rotation);
        auto* spawn = go->AddComponent<ObjectSpawn>();
        std::vector<engine::Ref<GameObject>> item = Templates(e);
        // This kind holds a single object, so the first template found is taken and others are
        // ignored. With none found, Item stays unset and the ids below are still filled in.
        if (!item.empty()) spawn->Item = item.front();
        spawn->ItemID = e.TextOr("itemid", "");
        spawn->ItemUID = e.TextOr("itemuid", "");
        return go;
      });
}

// Needs the PlayerHUDCanvas on the game manager and does nothing without it. The components built
// here are written into its fields, so that it can reach them later.
void BuildPlayerHUD(GameObject* gameManager) {
  auto* hud = gameManager->GetComponent<PlayerHUDCanvas>();
  if (!hud) return;
  kit::CanvasBuilder play("HUDCanvas");
  play.root()->transform()->SetParent(gameManager->transform(), false);
  hud->Canvas = play.root()->GetComponent<engine::RectTransform>();
  hud->HPbar = Bar(play, "HPbar", 100, engine::Color(0.8f, 0.1f, 0.1f, 1));
  hud->FoodBar = Bar(play, "FoodBar", 70, engine::Color(0.9f, 0.6f, 0.1f, 1));
  hud->WaterBar = Bar(play, "WaterBar", 40, engine::Color(0.1f, 0.5f, 0.9f, 1));
  hud->AmmoText = play.AddText("HUDCanvas/AmmoText", "", 22,
                               RectDef{Vector2(1, 0), Vector2(1, 0), Vector2(1, 0), Vector2(-20, 40), Vector2(200, 30)},
                               engine::TextAnchor::MiddleRight);
  hud->Info = play.AddText("HUDCanvas/Info", "", 18, RectDef::Centered({}, Vector2(300, 40)));
  // The text is stored before it is hidden, so the HUD can switch it on through its own field.
  hud->Info->gameObject()->SetActive(false);
  play.root()->SetActive(false);  // shown once a character plays

  kit::CanvasBuilder pages("HUDPages", 1);
  pages.root()->transform()->SetParent(gameManager->transform(), false);
  // The pages the HUD's keys and the player manager open; their contents belong to their screens.
  for (const char* name : {"Inventory", "InGameMenu", "WInGameMenu", "Scoreboard", "Craft", "InventoryTrade", "InventoryStock", "Afterdead"}) {
    GameObject* page = pages.Element(std::string("HUDPages/") + name, RectDef::Stretch());
    hud->Pages.emplace_back(page->AddComponent<PanelInstance>());
    page->SetActive(false);
  }
  // Must follow the loop above, which creates the death page and adds its PanelInstance.
  DeathPanel(pages, hud);
  BuildSurvivalLevelHUD(play, pages, hud);
  hud->Canvas2 = pages.Element("HUDPages/Canvas2", RectDef::Stretch());
  // Unlike Canvas2, which stays active, this one starts hidden.
  hud->CanvasDead = pages.Element("HUDPages/CanvasDead", RectDef::Stretch());
  hud->CanvasDead->SetActive(false);
  // The feed hangs in the top right corner, 20 units in from both edges. It belongs to the pages
  // canvas, so it stays visible while the play canvas is hidden.
  GameObject* feed = pages.Element("HUDPages/KillFeed", RectDef{Vector2(1, 1), Vector2(1, 1), Vector2(1, 1),
                                                                Vector2(-20, -20), Vector2(400, 300)});
  auto* kills = feed->AddComponent<GUIKillBadgeManager>();
  // Without the kill line template the feed is still built, but its line prefab stays unset.
  if (GameObject* line = engine::Runtime::Current().GetTemplate(kKillBadge)) kills->killBadge = line->GetComponent<GUIKillBadge>();
}

// Gives the character a body that can be hit, with the same size and height as the fallen one, so
// the replacement matches what stood there.
void BuildPlayerBody(GameObject* character) {
  kit::BoxDef def;
  def.name = "Body";
  def.layer = 8;
  def.size = engine::Vector3(0.6f, 1.8f, 0.6f);
  def.position = engine::Vector3(0, 0.9f, 0);
  def.trigger = true;  // characters walk through each other's bodies
  def.parent = character->transform();
  kit::Box(def)->AddComponent<HitMark>();
  // The template must be defined by now, as the link is made once. A character without a
  // DamageManager just keeps its body.
  if (auto* self = character->GetComponent<DamageManager>()) self->DeadReplacement = engine::Runtime::Current().GetTemplate(kDeadSurvivor);
}

// Puts the player and score managers on the network object and gives the spectator camera and the
// probe objects of their own.
void BuildSurvivalWorldParts(GameObject* networkObject) {
  networkObject->AddComponent<PlayersManager>();
  networkObject->AddComponent<ScoreManager>();
  GameObject* spectre = GameObject::Create("SpectreCamera");
  spectre->transform()->SetPosition(engine::Vector3(0, 10, -10));
  // Camera and listener both start switched off, so adding them changes neither the picture nor
  // the sound until something enables them.
  spectre->AddComponent<engine::Camera>()->SetEnabled(false);
  spectre->AddComponent<engine::AudioListener>()->SetEnabled(false);
  spectre->AddComponent<SpectreCamera>();
  GameObject::Create("WorldProbe")->AddComponent<WorldProbe>();
}

}  // namespace content
