#include "content/arena/HudCanvas.h"

#include <string>
#include <utility>

#include "arena/core/FadeAnimationScript.h"
#include "arena/hud/ClosePowerTxt.h"
#include "arena/hud/NewItemUI.h"
#include "arena/hud/GameUIName.h"
#include "arena/hud/GameUIScript.h"
#include "arena/hud/UnLockNewGame.h"
#include "engine/core/Clock.h"
#include "engine/core/Trace.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Service.h"

namespace content {
namespace {

using kit::RectDef;

RectDef At(float x, float y, float w, float h) { return RectDef::Centered({x, y}, {w, h}); }

// Traces what the HUD shows whenever it changes: the pause, game-over and new-item panels, the
// game-over buttons, the revive offer and the time scale. Nothing without a trace.
class HudProbe : public engine::Behaviour {
 public:
  void Update() override {
    if (!engine::Trace::Enabled()) return;
    GameUIScript* hud = GameUIScript::GetGameUIScript();
    if (!hud || !hud->Built()) return;
    auto visible = [hud](int id) {
      UIPanel* panel = hud->GetPanel(id);
      return panel && panel->Visible();
    };
    auto active = [](const char* path) {
      engine::GameObject* go = engine::GameObject::Find(path);
      return go && go->activeInHierarchy();
    };
    State now{visible(GameUIName::PAUSE), visible(GameUIName::GAME_OVER), active("Canvas/RetryBtn"),
              visible(GameUIName::NEW_ITEM), active("Canvas/GameRevive_BG"), engine::Time::timeScale()};
    if (traced && now == last) return;
    traced = true;
    last = now;
    engine::TraceEvent e("hud");
    e.Bool("pause", now.pause).Bool("gameover", now.gameOver).Bool("retry", now.retry).Bool("newitem", now.newItem);
    e.Bool("revive", now.revive).Num("timescale", now.timeScale);
    if (auto* newItem = dynamic_cast<NewItemUI*>(hud->GetPanel(GameUIName::NEW_ITEM)); newItem && now.newItem)
      e.Str("item", newItem->FirstLine().GetText());
    engine::Trace::Emit(e);
  }

 private:
  struct State {
    bool pause, gameOver, retry, newItem, revive;
    float timeScale;
    bool operator==(const State&) const = default;
  };
  State last{};
  bool traced = false;
};

}  // namespace

void BuildHudCanvas(kit::CanvasBuilder& canvas) {
  engine::GameObject* gui = engine::GameObject::Find("SceneGUI");

  // The counters and weapon texts wait for the HUD, which shows them once the day runs.
  canvas.AddText("DayCount_txt", "", 28, At(-380, 290, 200, 40))->gameObject()->SetActive(false);
  canvas.AddText("CashCount_txt", "", 28, At(-150, 290, 240, 40))->gameObject()->SetActive(false);
  canvas.AddText("EnemyCount_txt", "", 28, At(120, 290, 280, 40))->gameObject()->SetActive(false);
  canvas.AddText("BulletCount_txt", "", 28, At(300, 200, 160, 40))->gameObject()->SetActive(false);
  canvas.AddText("SwitchWeapons_txt", "点击切换武器", 20, At(260, 160, 200, 30))->gameObject()->SetActive(false);

  canvas.AddText("GameOver_txt", "游戏结束", 60, At(0, 100, 500, 100))->gameObject()->SetActive(false);
  canvas.AddButton("RetryBtn", At(-200, -200, 220, 90), "重试")->gameObject()->SetActive(false);
  canvas.AddButton("QuitBtn", At(200, -200, 220, 90), "退出")->gameObject()->SetActive(false);
  engine::Button* video = canvas.AddButton("VideoBtn", At(0, -200, 160, 90), "视频");
  // The plain cash video: the only reward that fits a button of its own.
  video->onClick.AddListener([] {
    if (Service* service = Service::OfMainCamera()) service->CallVideo(2);
  });
  video->gameObject()->SetActive(false);
  engine::Button* games = canvas.AddButton("Game", At(0, -50, 200, 80), "更多游戏");
  if (gui) games->onClick.AddPersistent(gui, "OpenGame");
  games->gameObject()->SetActive(false);

  // The revive offer: its two buttons side by side under its text. The request waits for the
  // host's answer for the revive itself.
  const std::pair<const char*, RectDef> offer[] = {{"GameRevive_txt", At(0, 100, 500, 100)},
                                                   {"GameReviveBtn", At(-200, -200, 220, 90)},
                                                   {"NoReviveBtn", At(200, -200, 220, 90)}};
  for (const auto& [name, rect] : offer)
    if (engine::GameObject* go = engine::GameObject::Find(std::string("Canvas/") + name))
      if (auto* place = go->GetComponent<engine::RectTransform>()) {
        place->anchoredPosition = rect.position;
        place->sizeDelta = rect.size;
      }
  if (engine::GameObject* revive = engine::GameObject::Find("Canvas/GameReviveBtn"))
    revive->AddComponent<UnLockNewGame>();

  // The tutorial dialog is closed by a tap on its Canvas copy.
  if (engine::GameObject* dialog = canvas.Element("DialogBtn")) {
    auto* button = dialog->GetComponent<engine::Button>();
    if (!button) button = dialog->AddComponent<engine::Button>();
    bool bound = false;
    for (int i = 0; i < button->onClick.GetPersistentEventCount(); ++i)
      bound = bound || button->onClick.GetPersistentMethodName(i) == "Yes";
    if (gui && !bound) button->onClick.AddPersistent(gui, "Yes");
  }

  // The power-buff text can hide itself again.
  if (engine::GameObject* power = engine::GameObject::Find("Canvas/Power_txt")) power->AddComponent<ClosePowerTxt>();

  // The HUD takes touches once the fade-out is complete; a battle starts in the clear.
  if (engine::GameObject* fade = engine::GameObject::Find("CameraFade"))
    if (auto* script = fade->GetComponent<FadeAnimationScript>()) script->startColor = engine::Color(0, 0, 0, 0);

  engine::GameObject::Create("HudProbe")->AddComponent<HudProbe>();
}

}  // namespace content
