#include "content/arena/FrontScenes.h"

#include <memory>
#include <string>

#include "arena/core/FadeAnimationScript.h"
#include "arena/hud/StartMenuUIScript.h"
#include "arena/menus/MapUI.h"
#include "content/arena/ArenaResources.h"
#include "content/kit/Cameras.h"
#include "content/kit/CanvasBuilder.h"
#include "engine/assets/Material.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Service.h"

namespace content {

namespace {

using engine::GameObject;
using kit::RectDef;

RectDef At(float x, float y, float w = 200, float h = 70) { return RectDef::Centered({x, y}, {w, h}); }

// A rectangle held at a point of the screen given as shares of its width and height (0 to 1),
// offset from it in pixels: it keeps its place by that edge or corner on every screen size.
RectDef Pinned(float u, float v, float x, float y, float w, float h) {
  return {engine::Vector2(u, v), engine::Vector2(u, v), engine::Vector2(0.5f, 0.5f), {x, y}, {w, h}};
}

// The screen fade overlay; `black` says how it starts. A fade takes half a second.
void CameraFade(GameObject* camera, bool black) {
  GameObject* fade = GameObject::Create("CameraFade", camera->transform());
  auto material = std::make_shared<engine::Material>("iPhone/AlphaBlend_Color");
  material->name = "CameraFade";
  engine::Color start(0, 0, 0, black ? 1.0f : 0.0f);
  material->SetColor("_TintColor", start);
  fade->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  auto* script = fade->AddComponent<FadeAnimationScript>();
  // The start screen takes sprite touches only while the overlay is clear, so it starts clear.
  script->startColor = start;
  script->endColor = start;
  script->animationSpeed = 2;
}

engine::Button* Bound(kit::CanvasBuilder& canvas, std::string_view path, const RectDef& rect, GameObject* target,
                      const char* method, std::string label) {
  engine::Button* button = canvas.AddButton(path, rect, std::move(label));
  button->onClick.AddPersistent(target, method);
  return button;
}

std::shared_ptr<engine::AudioClip> Clip(const char* name, float seconds) {
  return std::make_shared<engine::AudioClip>(engine::AudioClip{name, seconds});
}

}  // namespace

void BuildStartMenu() {
  GameObject* camera = kit::MainCamera({0, 0, -10});
  camera->AddComponent<Service>();
  CameraFade(camera, false);

  GameObject* screen = GameObject::Create("StartMenuUI");
  auto* click = screen->AddComponent<engine::AudioSource>();
  click->playOnAwake = false;
  click->clip = Clip("Click", 0.3f);
  auto* script = screen->AddComponent<StartMenuUIScript>();

  kit::CanvasBuilder canvas;
  // Above the sprite page's NEW GAME and CONTINUE, which lie along the bottom: a tap lands on
  // one of the two sets, never on both.
  Bound(canvas, "Canvas/StartBtn", At(-240, 60), screen, "StartBtn", "新游戏");
  Bound(canvas, "Canvas/ContinueBtn", At(240, 60), screen, "ContinueBtn", "继续");
  Bound(canvas, "Canvas/SurvivalBtn", At(0, -40), screen, "ContinueBtn1", "生存模式");
  GameObject* dialog = canvas.Element("Canvas/Dialog", At(0, 0, 600, 300));
  canvas.AddText("Canvas/Dialog/Message", "确定要清除进度并开始新游戏吗？", 24, At(0, 60, 560, 120));
  Bound(canvas, "Canvas/Dialog/YesBtn", At(-140, -90, 180, 60), screen, "Yes", "确定");
  Bound(canvas, "Canvas/Dialog/NoBtn", At(140, -90, 180, 60), screen, "No", "取消");
  dialog->SetActive(false);
  script->Dialog = dialog;
}

void BuildMapUI() {
  EnsureResourceConfig();
  GameObject* camera = kit::MainCamera({0, 0, -10});
  camera->AddComponent<Service>();
  CameraFade(camera, true);

  kit::CanvasBuilder canvas;
  // The map's own size table scales its maps per screen; a canvas scaled again by the screen's
  // height would push them over the sprite page and the corner buttons.
  canvas.root()->AddComponent<engine::CanvasScaler>();
  canvas.AddImage("Canvas/BG", nullptr, RectDef::Stretch());
  // The corners and edges hold the buttons that the size table does not place (return, video,
  // games) and the read-outs, so that none of them lies over a map on any screen; the groups of
  // the day, cash and games are as small as what they hold, so that the table's scales shrink
  // them where they are.
  engine::Button* video = canvas.AddButton("Canvas/BG/VideoBtn", Pinned(1, 1, -70, -100, 120, 80), "视频");
  // The plain cash video: the only reward that fits a button of its own.
  video->onClick.AddListener([] {
    if (Service* service = Service::OfMainCamera()) service->CallVideo(2);
  });
  video->gameObject()->SetActive(false);

  GameObject* screen = GameObject::Create("MapUI");
  GameObject* audio = GameObject::Create("Audio", screen->transform());
  for (const char* name : {"Button", "Battle"}) {
    auto* source = GameObject::Create(name, audio->transform())->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = Clip(name, 0.5f);
  }
  auto* map = screen->AddComponent<MapUI>();

  const char* maps[] = {"Factory", "Hospital", "Parking", "Village"};
  const float x[] = {-250, 0, -20, 260}, y[] = {120, 60, -160, 80};
  for (size_t k = 0; k < 4; ++k) {
    std::string name = maps[k];
    GameObject* picture = canvas.AddImage("Canvas/Maps/" + name + "Img", nullptr, At(x[k], y[k], 220, 180))->gameObject();
    GameObject* button = canvas.AddButton("Canvas/Maps/" + name, At(x[k], y[k], 220, 180))->gameObject();
    picture->SetActive(false);
    button->SetActive(false);
    map->Btns[k] = button;
    map->Btn_imgs[k] = picture;
  }
  map->ShopBtn = canvas.AddButton("Canvas/ShopBtn", At(330, -170, 180, 150), "商店")->gameObject();
  map->ReturnBtn = canvas.AddButton("Canvas/ReturnBtn", Pinned(0.5f, 1, 0, -45, 130, 70), "返回")->gameObject();
  canvas.Element("Canvas/Games", Pinned(1, 0.5f, -80, -55, 140, 80));
  engine::Button* games = canvas.AddButton("Canvas/Games/GamesBtn", RectDef::Stretch(), "更多游戏");
  games->onClick.AddPersistent(screen, "ToGames");
  map->games = games->gameObject();
  map->videoBtn = video->gameObject();
  canvas.Element("Canvas/Day", Pinned(0, 1, 180, -40, 220, 50));
  canvas.Element("Canvas/Cash", Pinned(1, 1, -180, -40, 220, 50));
  map->Day_txt = canvas.AddText("Canvas/Day/Day_txt", "", 28, RectDef::Stretch());
  map->Cash_txt = canvas.AddText("Canvas/Cash/Cash_txt", "", 28, RectDef::Stretch());
  // Read-outs take no taps: the buttons under or beside them do.
  map->Day_txt->raycastTarget = false;
  map->Cash_txt->raycastTarget = false;
}

}  // namespace content
