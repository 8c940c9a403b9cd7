/*
 * Runs the hub scene from loading page to working menus. Awake makes sure of the shared objects,
 * Start puts up the loading panel and the sprite manager, and the Init coroutine loads the
 * materials and builds the panels. Until Init reaches that point the panel slots are empty, so
 * lookups by id give null and Update has to cope with that. Afterwards Update steps the panels and
 * passes touches to the manager.
 */
#include "arena/menus/ArenaMenuUI.h"

#include "arena/core/GameApp.h"
#include "arena/core/GameState.h"
#include "arena/menus/ArenaMenuPanel.h"
#include "arena/menus/AvatarUI.h"
#include "arena/menus/EquipmentUI.h"
#include "arena/menus/HubCanvas.h"
#include "arena/menus/LoadingPanel.h"
#include "arena/menus/MenuObjects.h"
#include "arena/menus/ReviewDialogUI.h"
#include "arena/menus/ShopUI.h"
#include "arena/menus/TopDialogUI.h"
#include "arena/menus/WeaponUpgradeUI.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "services/GlobalValue.h"
#include "services/MenuMusicScript.h"
#include "uikit/UIResourceMgr.h"
#include "uikit/iPhoneInputMgr.h"

namespace {
constexpr float kLoadingSeconds = 1.5f;
}  // namespace

ArenaMenuUI::ArenaMenuUI() = default;
ArenaMenuUI::~ArenaMenuUI() = default;

// Searches by object name at each call, so callers must expect null where the scene has no such
// object.
ArenaMenuUI* ArenaMenuUI::GetInstance() {
  engine::GameObject* go = engine::GameObject::Find("ArenaMenuUI");
  return go ? go->GetComponent<ArenaMenuUI>() : nullptr;
}

UIPanel* ArenaMenuUI::GetPanel(int panelID) const {
  // Guards the array index; an id in range still gives null before its panel is built.
  if (panelID < 0 || panelID >= MenuName::MENU_COUNT) return nullptr;
  return panels[static_cast<size_t>(panelID)].get();
}

void ArenaMenuUI::PlayClick() { Dunmarsh::AudioPlayer::PlayAudio(GetComponent<engine::AudioSource>()); }

void ArenaMenuUI::Awake() {
  MenuObjects::EnsureResourceConfig();
  MenuObjects::EnsureMusic();
}

void ArenaMenuUI::Start() {
  loadingPanel = std::make_unique<LoadingPanel>();
  loadingPanel->Show();
  UIManager* manager = gameObject()->AddComponent<UIManager>();
  manager->SetParameter(8, 1, true);
  manager->SetUIHandler(this);
  m_UIManager = manager;
  manager->Add(loadingPanel.get());
  // Starts the minimum display time of the loading panel, which Init measures.
  startTime = engine::Time::time();
  // The top dialog's yes leads from the avatar panel to the cash shop, which returns there.
  TopDialogUI::SetShopRoute([] {
    auto* avatars = Panel<UIPanel>(MenuName::AVATAR);
    auto* shop = Panel<ShopUI>(MenuName::SHOP);
    // Both are checked before anything is hidden, so a missing shop cannot leave the player
    // without a panel.
    if (!avatars || !shop) return;
    avatars->Hide();
    shop->SetFromPanel(avatars);
    shop->Show();
  });
  StartCoroutine("Init");
}

engine::Routine ArenaMenuUI::Init() {
  // Gives the loading panel a frame to appear before the materials are loaded.
  co_await engine::NextFrame{};
  UIResourceMgr::GetInstance().LoadAllUIMaterials();
  float waited = engine::Time::time() - startTime;
  // Waits only for the remainder: loading that ends at 0.9 seconds waits 0.6 more, and loading
  // that takes 2 seconds waits no longer.
  if (waited < kLoadingSeconds) co_await engine::WaitForSeconds(kLoadingSeconds - waited);
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  app->ClearScene();

  // Must follow the material loading, because the main page's constructor fetches its materials.
  panels[MenuName::ARENA] = std::make_unique<ArenaMenuPanel>();
  panels[MenuName::UPGRADE] = std::make_unique<WeaponUpgradeUI>();
  panels[MenuName::EQUIPMENT] = std::make_unique<EquipmentUI>();
  panels[MenuName::AVATAR] = std::make_unique<AvatarUI>();
  panels[MenuName::SHOP] = std::make_unique<ShopUI>();
  if (m_UIManager)
    for (auto& panel : panels) m_UIManager->Add(panel.get());

  HubCanvas::SetActive("VideoBtn1", GlobalValue::VideoAppear() == 1);
  HubCanvas::SetActive("VideoBtn2", false);
  HubCanvas::SetActive("VideoBtn3", false);
  // Comes after all five panels are stored, because Show may go straight on to the armory, which
  // is looked up by id.
  panels[MenuName::ARENA]->Show();

  engine::GameObject* audio = engine::GameObject::Find("ArenaMenuUI/Audio");
  engine::Transform* folder = audio ? audio->transform() : nullptr;
  for (const char* name : {"Button", "Upgrade", "Battle"}) audioPlayer.AddAudio(folder, name);
  app->GetGameState().GetAchievement().SubmitAllToGameCenter();
}

void ArenaMenuUI::Update() {
  // The main page's own frame step (ArenaMenuPanel::Update) is run by the sprite screen.
  for (auto& panel : panels)
    if (panel) panel->UpdateLogic();
  // The cast of an empty slot gives null, so polling begins once the shop exists.
  if (auto* shop = dynamic_cast<ShopUI*>(panels[MenuName::SHOP].get())) shop->GetPurchaseStatus();
  // A visible review dialog holds back the touches below, while the panels' own logic above keeps
  // running.
  if (ReviewDialogUI* review = ReviewDialogUI::GetInstance(); review && review->IsVisible()) return;
  if (!m_UIManager) return;
  for (const UITouchInner& touch : iPhoneInputMgr::MockTouches()) m_UIManager->HandleInput(touch);
}

// Switches the menu music's source off before leaving; if no marker or source is found, the scene
// still loads.
void ArenaMenuUI::ToGames() {
  if (auto* marker = engine::GameObject::FindObjectOfType<MenuMusicScript>())
    if (auto* source = marker->GetComponent<engine::AudioSource>()) source->SetEnabled(false);
  engine::SceneManager::LoadScene("Intro");
}
