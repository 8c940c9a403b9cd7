/*
 * Builds the touch controls and pick-up parts of the survival mode and ties their clicks to the
 * components that act on them. The coin and list-entry templates have to be defined first, since
 * the coin spawner and the character's pick-up trigger look them up by name while being built. The
 * character function likewise needs a finished first-person rig, and the HUD function needs the
 * play canvas already hanging under the game manager. Clicks reach the game either through a
 * method name bound to an object or through a listener that runs on the tap.
 */
#include "content/survival/SurvivalTouch.h"

#include <memory>
#include <string>

#include "content/kit/CanvasBuilder.h"
#include "content/kit/Kit.h"
#include "content/survival/ProbeMarker.h"
#include "content/survival/TouchProbe.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "survival/manage/AtivarTiro.h"
#include "survival/manage/Botoes.h"
#include "survival/manage/CharacterPick.h"
#include "survival/manage/DetectarObjetos_Qel.h"
#include "survival/manage/GUIItemOnground.h"
#include "survival/manage/GiveGold.h"
#include "survival/manage/ItensAround.h"
#include "survival/manage/PlayerManager.h"
#include "survival/manage/Vida_EnemyBar.h"
#include "survival/world/AnimalCharacter.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/FPSController.h"
#include "survival/world/HumanCharacter.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using kit::RectDef;

constexpr const char* kCoin = "Survival/Coin";
constexpr const char* kEntry = "Survival/ItemOnground";
// Rays pass the pick-up trigger: it is no part of what the player aims at.
constexpr int kIgnoreRaycast = 2;
// How far automatic fire sees: a zombie is shot well before it strikes.
constexpr float kAutoFireRange = 25;

// A trigger box reports the contact but does not block, so a coin never stands in a character's
// way.
void BuildCoin() {
  GameObject* coin = kit::Box({.name = "Coin", .tag = "Coin", .size = {0.4f, 0.4f, 0.1f}, .trigger = true});
  coin->transform()->SetLocalPosition(Vector3());
}

void BuildEntry() {
  kit::CanvasBuilder entry("ItemOnground");
  auto* view = entry.root()->AddComponent<GUIItemOnground>();
  // The row is laid out from the left edge: the icon covers 4 to 36, the name starts at 40 and
  // runs to 200. The amount hangs from the right edge instead, so it follows the row's width.
  view->Nome = entry.AddText("Nome", "", 16, RectDef{Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(40, 0), Vector2(160, 30)},
                             engine::TextAnchor::MiddleLeft);
  view->Icon = entry.AddImage("Icon", nullptr, RectDef{Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(4, 0), Vector2(32, 32)});
  view->Quantidade = entry.AddText("Quantidade", "", 16, RectDef{Vector2(1, 0.5f), Vector2(1, 0.5f), Vector2(1, 0.5f), Vector2(-4, 0), Vector2(40, 30)},
                                   engine::TextAnchor::MiddleRight);
  // The button stretches over the whole row, so a tap anywhere on it counts. GetItem is bound by
  // its name, which the compiler does not check against the component.
  entry.AddButton("Pegar", RectDef::Stretch())->onClick.AddPersistent(entry.root(), "GetItem");
}

// The local player's first-person controller, or null.
FPSController* LocalControl() {
  CharacterSystem* mine = PlayerManager::Playing();
  return mine ? mine->GetComponent<FPSController>() : nullptr;
}

// A tap of a weapon button pulls the hands' trigger once.
void TapFires(engine::Button* button) {
  // The controller is looked up on each tap and not captured here, because the HUD is built apart
  // from the character. Without a playing character the tap does nothing.
  button->onClick.AddListener([] {
    if (FPSController* fps = LocalControl()) {
      // Press and release come in the same call, so a tap never leaves the trigger held down.
      fps->Trigger1(true);
      fps->Trigger1(false);
    }
  });
}

}  // namespace

void DefineSurvivalTouchTemplates(engine::Runtime& runtime) {
  runtime.DefineTemplate(kCoin, BuildCoin);
  runtime.DefineTemplate(kEntry, BuildEntry);
}

void AddSurvivalTouchKinds(kit::MapBuilder& builder) {
  builder
      .On("givegold",
          [](const kit::MapEntry& e, engine::Transform* p) {
            GameObject* go = kit::Marker(e.name, e.position, p, e.tag, e.rotation);
            go->AddComponent<GiveGold>()->CoinPrefab = engine::Runtime::Current().GetTemplate(kCoin);
            return go;
          })
      .On("touchprobe", ProbeMarker<TouchProbe>);
}

void AddSurvivalTouchToCharacter(GameObject* character) {
  // At height 0.5 with radius 0.5 the sphere reaches from the character's origin up to 1 unit
  // above it.
  GameObject* pick = kit::Marker("ItensAround", Vector3(0, 0.5f, 0), character->transform());
  pick->layer = kIgnoreRaycast;
  auto* reach = pick->AddComponent<engine::SphereCollider>();
  reach->isTrigger = true;
  reach->radius = 0.5f;
  // A trigger that moves with the character needs a body of its own to meet resting triggers.
  pick->AddComponent<engine::Rigidbody>()->isKinematic = true;
  // The character must already have its CharacterSystem here, as the link is made once.
  pick->AddComponent<CharacterPick>()->Player = character->GetComponent<CharacterSystem>();
  auto* around = pick->AddComponent<ItensAround>();
  around->SourceAudio = pick->AddComponent<engine::AudioSource>();
  around->CoinAudio = std::make_shared<engine::AudioClip>(engine::AudioClip{"CoinPickup", 0.4f});
  // Without the entry template the list prefab stays unset, and the rest of the pick-up trigger is
  // still built.
  if (GameObject* entry = engine::Runtime::Current().GetTemplate(kEntry)) around->GUIItemPrefab = entry->GetComponent<GUIItemOnground>();
  // The search includes inactive objects and goes by name, so renaming the rig's item view would
  // silently leave the character without automatic fire.
  for (engine::Transform* t : character->GetComponentsInChildren<engine::Transform>(true))
    if (t->gameObject()->name == "FPSItemView") t->gameObject()->AddComponent<DetectarObjetos_Qel>()->rangetiro = kAutoFireRange;
}

// Looks for the play canvas among inactive children too, because the player HUD leaves it switched
// off. If there is none, nothing is built.
void BuildSurvivalTouchHUD(GameObject* gameManager) {
  GameObject* play = nullptr;
  for (engine::Transform* t : gameManager->GetComponentsInChildren<engine::Transform>(true))
    if (t->gameObject()->name == "HUDCanvas") play = t->gameObject();
  if (!play) return;
  kit::CanvasBuilder hud(play);
  // The weapon buttons at the lower right; the fire state with automatic fire off to begin with.
  GameObject* panelObject = hud.Element("HUDCanvas/Botoes", RectDef{Vector2(1, 0), Vector2(1, 0), Vector2(1, 0), Vector2(-20, 80), Vector2(260, 260)});
  auto* panel = panelObject->AddComponent<Botoes>();
  auto button = [&](const char* name, Vector2 at, const char* label) {
    return hud.AddButton(std::string("HUDCanvas/Botoes/") + name, RectDef::Centered(at, Vector2(80, 80)), label);
  };
  // These four share one spot, and "On" and "Off" share another, so just one of each group should
  // be active at a time.
  engine::Button* fire = button("Fire", Vector2(60, -60), "Fire");
  engine::Button* use = button("Use", Vector2(60, -60), "Use");
  engine::Button* axe = button("Axe", Vector2(60, -60), "Axe");
  engine::Button* granade = button("Granade", Vector2(60, -60), "Grenade");
  engine::Button* on = button("On", Vector2(-60, -60), "Auto");
  engine::Button* off = button("Off", Vector2(-60, -60), "Manual");
  for (engine::Button* b : {fire, use, axe, granade}) TapFires(b);
  panel->FireButton = fire->gameObject();
  panel->UseButton = use->gameObject();
  panel->Axe = axe->gameObject();
  panel->Granade = granade->gameObject();
  panel->On = on->gameObject();
  panel->Off = off->gameObject();
  // "Off" is the switch: shown, it turns automatic fire on.
  off->gameObject()->AddComponent<AtivarTiro>();
  // The listeners keep references and test them before use, so a tap does not touch a button
  // object that has gone.
  engine::Ref<GameObject> onObject = on->gameObject(), offObject = off->gameObject();
  // The two buttons swap places: tapping "On" hides it and shows "Off", and tapping "Off" does the
  // reverse.
  on->onClick.AddListener([onObject, offObject] {
    if (onObject) onObject->SetActive(false);
    if (offObject) offObject->SetActive(true);
  });
  off->onClick.AddPersistent(offObject, "AtivarDesativar", false);
  off->onClick.AddListener([onObject, offObject] {
    if (offObject) offObject->SetActive(false);
    if (onObject) onObject->SetActive(true);
  });
  // Leaves "Fire" and "On" as the visible pair to start with, which matches the manual state.
  for (engine::Button* b : {use, axe, granade, off}) b->gameObject()->SetActive(false);
  // The states' own buttons: what the hands are meant to do.
  const std::pair<const char*, const char*> modes[] = {{"UseMode", "AtivouUse"}, {"FireMode", "DesativouUse"}, {"AxeMode", "Machado"}, {"GrenadeMode", "Granada"}};
  // Steps of 60 put the four centres at -90, -30, 30 and 90. With a width of 56 that leaves a gap
  // of 4 between neighbours.
  float x = -90;
  for (const auto& [name, method] : modes) {
    // The methods are called by name on the panel object, so the names in the table must match
    // those of its component.
    hud.AddButton(std::string("HUDCanvas/Botoes/Modes/") + name, RectDef::Centered(Vector2(x, 110), Vector2(56, 36)), name)
        ->onClick.AddPersistent(panelObject, method);
    x += 60;
  }
  // The pick-up list: "ItensScroll", its view, and the content rectangle the entries go in.
  hud.Element("HUDCanvas/ItensScroll", RectDef{Vector2(1, 0.5f), Vector2(1, 0.5f), Vector2(1, 0.5f), Vector2(-20, 0), Vector2(240, 300)});
  hud.Element("HUDCanvas/ItensScroll/Viewport", RectDef::Stretch());
  hud.Element("HUDCanvas/ItensScroll/Viewport/Content", RectDef::Stretch());
}

void AddSurvivalEnemyBar(GameObject* creature, float height) {
  kit::CanvasBuilder bar("VidaBar");
  bar.root()->transform()->SetParent(creature->transform(), false);
  bar.root()->transform()->SetLocalPosition(Vector3(0, height, 0));
  // Shrinks canvas units to world units: the 100 by 12 fill becomes 1 by 0.12 on a creature of
  // scale 1.
  bar.root()->transform()->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
  bar.canvas()->renderMode = engine::RenderMode::WorldSpace;
  auto* health = bar.root()->AddComponent<Vida_EnemyBar>();
  engine::Image* fill = bar.AddImage("Fill", nullptr, RectDef::Centered({}, Vector2(100, 12)));
  // A horizontally filled image can show a share of its width, which lets the bar shrink without
  // being resized.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->color = engine::Color(0.8f, 0.1f, 0.1f, 1);
  health->VidaAmount = fill;
  // Human and animal creatures each keep their own link to the bar. A creature with neither
  // component still gets a bar, but nothing here links it.
  if (auto* human = creature->GetComponent<HumanCharacter>()) human->BarraVida = health;
  if (auto* animal = creature->GetComponent<AnimalCharacter>()) animal->BarraVida = health;
}

}  // namespace content
