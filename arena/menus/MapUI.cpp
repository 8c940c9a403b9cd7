/*
 * Runs the map screen from loading to leaving. Awake fits the canvas to the screen size, Start
 * creates the UIManager, the sounds and the loading panel, and Init builds the sprite page a frame
 * later and connects the canvas buttons to it. After that Update drives the page's logic and
 * passes touches to the manager. The page decides which maps are open; the code here only mirrors
 * that onto the canvas.
 */
#include "arena/menus/MapUI.h"

#include <string>

#include "arena/core/FadeAnimationScript.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameState.h"
#include "arena/menus/LoadingPanel.h"
#include "arena/menus/MapCanvasLayout.h"
#include "arena/menus/MapUIPanel.h"
#include "arena/menus/MenuObjects.h"
#include "arena/menus/OptionsMenuUI.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "services/GlobalValue.h"
#include "services/MenuMusicScript.h"
#include "uikit/UIResourceMgr.h"
#include "uikit/iPhoneInputMgr.h"

namespace {

Dunmarsh::GameState& State() { return Dunmarsh::GameApp::GetInstance()->GetGameState(); }

engine::Transform* Parent(const engine::Component* c) { return c ? c->transform()->parent() : nullptr; }
engine::Transform* Of(const engine::Ref<engine::GameObject>& go) { return go ? go->transform() : nullptr; }

}  // namespace

// Defined here rather than in the header because the unique_ptr members point to classes that are
// only declared there, and destroying them needs the full types.
MapUI::MapUI() = default;
MapUI::~MapUI() = default;

MapUI* MapUI::GetInstance() {
  engine::GameObject* go = engine::GameObject::Find("MapUI");
  return go ? go->GetComponent<MapUI>() : nullptr;
}

void MapUI::Awake() {
  MenuObjects::EnsureMusic();
  MapCanvasTargets targets;
  targets.dayGroup = Parent(Day_txt.get());
  targets.cashGroup = Parent(Cash_txt.get());
  for (size_t k = 0; k < 4; ++k) targets.btns[k] = Of(Btns[k]);
  targets.shopBtn = Of(ShopBtn);
  targets.returnBtn = Of(ReturnBtn);
  targets.gamesGroup = games ? games->transform()->parent() : nullptr;
  targets.videoBtn = Of(videoBtn);
  MapCanvasLayout::Apply(engine::Screen::width(), engine::Screen::height(), targets);
}

void MapUI::Start() {
  if (games) games->SetActive(GlobalValue::UITpyeAppear() == 1);
  loadingPanel = std::make_unique<LoadingPanel>();
  loadingPanel->Show();
  UIManager* manager = gameObject()->AddComponent<UIManager>();
  manager->SetParameter(8, 1, true);
  m_UIManager = manager;
  engine::GameObject* audio = engine::GameObject::Find("MapUI/Audio");
  engine::Transform* folder = audio ? audio->transform() : nullptr;
  audioPlayer.AddAudio(folder, "Button");
  audioPlayer.AddAudio(folder, "Battle");
  State().GetAchievement().SubmitAllToGameCenter();
  // The from-shop flag has to be read before Init clears it. Coming from the shop, the loading
  // panel exists but isn't given to the manager.
  if (!State().GetFromShopMenu()) manager->Add(loadingPanel.get());
  StartCoroutine("Init");
  if (Day_txt) Day_txt->text = "第 " + std::to_string(State().GetLevelNum()) + " 天";
  if (Cash_txt) Cash_txt->text = "$ " + std::to_string(State().GetCash());
}

engine::Routine MapUI::Init() {
  // Until this frame has passed, mapPanel and optionsUI are null, so GetMapUI and GetOptionsMenuUI
  // return null and Update skips the page's logic.
  co_await engine::NextFrame{};
  // Has to come before mapPanel->Start(), which asks for its materials by name.
  UIResourceMgr::GetInstance().LoadMapUIMaterials();
  if (FadeAnimationScript* fade = FadeAnimationScript::GetInstance()) fade->FadeOutBlack();
  State().SetFromShopMenu(false);

  mapPanel = std::make_unique<MapUIPanel>();
  if (m_UIManager) m_UIManager->Add(mapPanel.get());
  // Start decides the open maps, so it has to run before the loop over Infection().
  mapPanel->Start();
  mapPanel->Show();
  optionsUI = std::make_unique<OptionsMenuUI>();
  if (m_UIManager) m_UIManager->Add(optionsUI.get());

  for (int map : mapPanel->Infection()) {
    // -1 marks a closed map and would turn into a huge index in the casts below. With {2, -1, -1,
    // -1} only button and picture 2 are turned on; the others keep the state the scene gave them.
    if (map < 0) continue;
    if (Btns[static_cast<size_t>(map)]) Btns[static_cast<size_t>(map)]->SetActive(true);
    if (Btn_imgs[static_cast<size_t>(map)]) Btn_imgs[static_cast<size_t>(map)]->SetActive(true);
  }
  engine::Ref<MapUI> self(this);
  auto listen = [&self](const engine::Ref<engine::GameObject>& go, void (MapUIPanel::*action)()) {
    engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // The click comes after Init has ended, so the lambda copies self and action instead of
    // referring to Init's locals. It checks self and mapPanel on each click because the button may
    // outlive either.
    button->onClick.AddListener([self, action] {
      if (self && self->mapPanel) (self->mapPanel.get()->*action)();
    });
  };
  listen(Btns[0], &MapUIPanel::OnFactoryBtn);
  listen(Btns[1], &MapUIPanel::OnHospitalBtn);
  listen(Btns[2], &MapUIPanel::OnParkingBtn);
  listen(Btns[3], &MapUIPanel::OnVillageBtn);
  listen(ShopBtn, &MapUIPanel::OnShopBtn);
  listen(ReturnBtn, &MapUIPanel::OnReturnBtn);
}

void MapUI::Update() {
  if (mapPanel) mapPanel->UpdateLogic();
  if (!m_UIManager) return;
  // Touches are handled after the page's logic, so a choice made by one is first seen by
  // UpdateLogic in the next frame.
  for (const UITouchInner& touch : iPhoneInputMgr::MockTouches()) m_UIManager->HandleInput(touch);
}

void MapUI::ToGames() {
  if (auto* marker = engine::GameObject::FindObjectOfType<MenuMusicScript>())
    if (auto* source = marker->GetComponent<engine::AudioSource>()) {
      // Disabling the component is what silences the music; the volume stays at full for whatever
      // enables it again.
      source->volume = 1;
      source->SetEnabled(false);
    }
  engine::SceneManager::LoadScene("Intro");
}
