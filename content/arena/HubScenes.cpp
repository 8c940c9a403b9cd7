/*
 * Builds the hub scene from nothing: a camera that carries Service and the fade overlay, a canvas
 * of plates, buttons and a dialog, then the controller object with its sounds, and last the two
 * dialog objects. Everything on the canvas except one button is made before ArenaMenuUI is added;
 * that button waits because its click is bound to the controller's object. Elements that are not
 * wanted at first are still created here and switched off, so showing them later is only a matter
 * of activating them.
 */
#include "content/arena/HubScenes.h"

#include <memory>
#include <string>

#include "arena/core/FadeAnimationScript.h"
#include "arena/menus/ArenaMenuUI.h"
#include "arena/menus/ReviewDialogUI.h"
#include "arena/menus/TopDialogUI.h"
#include "content/kit/Cameras.h"
#include "content/kit/CanvasBuilder.h"
#include "engine/assets/Material.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Service.h"

namespace content {

namespace {

using engine::GameObject;
using kit::RectDef;

RectDef At(float x, float y, float w = 200, float h = 70) { return RectDef::Centered({x, y}, {w, h}); }

std::shared_ptr<engine::AudioClip> Clip(const char* name, float seconds) {
  return std::make_shared<engine::AudioClip>(engine::AudioClip{name, seconds});
}

// playOnAwake is turned off so that the scene does not open with its clips sounding; each source
// waits for an explicit play.
engine::AudioSource* Silent(GameObject* go, const char* clip, float seconds) {
  auto* source = go->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->clip = Clip(clip, seconds);
  return source;
}

// The hub takes touches from its first frame, so its overlay starts clear; the map button fades
// it to black.
void CameraFade(GameObject* camera) {
  GameObject* fade = GameObject::Create("CameraFade", camera->transform());
  auto material = std::make_shared<engine::Material>("iPhone/AlphaBlend_Color");
  material->name = "CameraFade";
  engine::Color clear(0, 0, 0, 0);
  material->SetColor("_TintColor", clear);
  fade->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  auto* script = fade->AddComponent<FadeAnimationScript>();
  // Start and end are the same clear colour, so the script has no visible change to animate until
  // another caller sets new colours.
  script->startColor = clear;
  script->endColor = clear;
  script->animationSpeed = 2;
}

// A plate: an image whose first child carries its text.
void Plate(kit::CanvasBuilder& canvas, const std::string& name, const RectDef& rect, bool active) {
  GameObject* plate = canvas.AddImage("Canvas/" + name + "_Img", nullptr, rect)->gameObject();
  // The image has to be added first: it creates the plate with its own rect, and this path then
  // finds that plate as its parent. The other way round the plate would be created as a stretched
  // parent and would ignore the rect.
  canvas.AddText("Canvas/" + name + "_Img/" + name + "_txt", "", 26, RectDef::Stretch());
  plate->SetActive(active);
}

}  // namespace

void BuildArenaMenuUI() {
  GameObject* camera = kit::MainCamera({0, 0, -10});
  camera->AddComponent<Service>();
  CameraFade(camera);

  kit::CanvasBuilder canvas;
  Plate(canvas, "Cash", At(300, 280, 260, 50), true);
  canvas.AddText("Canvas/Prompts_txt", "商 店", 32, At(-300, 280, 360, 60));
  const char* nav[] = {"ArmoryBtn", "EquipBtn", "CharacterBtn", "MapBtn"};
  const char* navText[] = {"武器", "装备", "角色", "地图"};
  // Rows step down by 90, giving y = 140, 50, -40 and -130; at a height of 70 that leaves gaps of
  // 20. Names and captions are paired by index, so the two arrays must keep the same order.
  for (int i = 0; i < 4; ++i)
    canvas.AddButton(std::string("Canvas/") + nav[i], At(330, 140 - 90 * static_cast<float>(i), 200, 70), navText[i]);
  for (int i = 1; i <= 3; ++i) {
    engine::Button* video = canvas.AddButton("Canvas/VideoBtn" + std::to_string(i),
                                             At(-380, 180 - 90 * static_cast<float>(i), 120, 70), "视频");
    // The plain cash video: the only reward that fits a button of its own.
    video->onClick.AddListener([] {
      // The service is looked up at the click, not captured while the scene is built, and a click
      // that finds none does nothing.
      if (Service* service = Service::OfMainCamera()) service->CallVideo(2);
    });
    video->gameObject()->SetActive(false);
  }
  // High enough to stay on an 800 x 480 screen.
  Plate(canvas, "Cost", At(300, -130, 240, 60), false);
  Plate(canvas, "Level", At(300, -60, 240, 60), false);
  canvas.AddButton("Canvas/UpgradeBtn", At(300, -200, 200, 70), "升级")->gameObject()->SetActive(false);
  // This button has the same place and size as UpgradeBtn, so the two must not be active together.
  canvas.AddButton("Canvas/BuyBtn", At(300, -200, 200, 70), "选择")->gameObject()->SetActive(false);
  GameObject* dialog = canvas.AddImage("Canvas/DialogBtn", nullptr, At(0, 0, 500, 260))->gameObject();
  canvas.AddText("Canvas/DialogBtn/Dialog_txt", "", 30, At(0, 30, 460, 120));
  canvas.AddButton("Canvas/DialogBtn/CloseBtn", At(200, 100, 60, 60), "X");
  dialog->SetActive(false);

  GameObject* hub = GameObject::Create("ArenaMenuUI");
  Silent(hub, "Click", 0.3f);
  GameObject* audio = GameObject::Create("Audio", hub->transform());
  for (const char* name : {"Button", "Upgrade", "Battle"}) Silent(GameObject::Create(name, audio->transform()), name, 0.5f);
  hub->AddComponent<ArenaMenuUI>();
  // Beside the avatar, whose turning area covers the page's left, and on every screen.
  kit::RectDef games{engine::Vector2(0.5f, 0), engine::Vector2(0.5f, 0), engine::Vector2(0.5f, 0.5f), {120, 50}, {160, 70}};
  // The handler is named by a string, so the compiler will not notice if ToGames is renamed.
  canvas.AddButton("Canvas/GamesBtn", games, "更多游戏")->onClick.AddPersistent(hub, "ToGames");

  GameObject::Create("TopDialogUI")->AddComponent<TopDialogUI>();
  GameObject::Create("ReviewDialogUI")->AddComponent<ReviewDialogUI>();
}

}  // namespace content
