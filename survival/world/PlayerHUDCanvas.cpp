#include "survival/world/PlayerHUDCanvas.h"

#include "engine/core/Clock.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "services/GlobalValue.h"
#include "services/Service_Zombie.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/MouseLock.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/GUIIStockItemLoader.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterLiving.h"
#include "survival/world/FPSItemEquipment.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/ValueBar.h"

using engine::KeyCode;
using engine::TouchInput;

void PlayerHUDCanvas::Awake() {
  if (!Pages.empty()) ClosePanel(Pages.front().get());
}

void PlayerHUDCanvas::PageKeys() {
  if (TouchInput::GetKeyDown(KeyCode::E)) MouseLock::SetMouseLocked(!TogglePanelByName("Inventory"));
  if (TouchInput::GetKeyDown(KeyCode::Escape)) MouseLock::SetMouseLocked(!TogglePanelByName("InGameMenu"));
  if (TouchInput::GetKeyDown(KeyCode::Tab)) TogglePanelByName("Scoreboard");
  const bool paused = IsPanelOpened("WInGameMenu") || IsPanelOpened("InGameMenu");
  MouseLock::SetMouseLocked(!paused && !IsPanelOpened("Inventory") && !IsPanelOpened("Craft") &&
                            !IsPanelOpened("InventoryTrade"));
  engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
}

void PlayerHUDCanvas::Update() {
  if (addHpBtn) addHpBtn->SetActive(GlobalValue::VideoAppear() == 1);
  PlayerManager* players = Bastio::playerManager.get();
  if (!players || !Canvas) return;
  CharacterSystem* character = players->PlayingCharacter.get();
  if (character && character->IsAlive) {
    Canvas->gameObject()->SetActive(true);
    PageKeys();
    if (ValueBar* bar = HPbar.get()) {
      bar->Value = character->HP.get();
      bar->ValueMax = character->HPmax;
    }
    if (CharacterLiving* life = living.get()) {
      if (ValueBar* bar = FoodBar.get()) {
        bar->Value = life->Hungry.get();
        bar->ValueMax = life->HungryMax;
      }
      if (ValueBar* bar = WaterBar.get()) {
        bar->Value = life->Water.get();
        bar->ValueMax = life->WaterMax;
      }
    }
    if (AmmoText)
      if (CharacterInventory* items = character->inventory.get())
        if (FPSItemEquipment* held = items->FPSEquipment.get()) AmmoText->text = held->Info;
    if (!living) living = character->GetComponent<CharacterLiving>();
  } else {
    living = nullptr;
    Canvas->gameObject()->SetActive(false);
    if (Canvas2) Canvas2->SetActive(true);
    if (CanvasDead) CanvasDead->SetActive(false);
  }
  if (Info) {
    Info->gameObject()->SetActive(isShowinfo);
    if (engine::Time::time() - timeInfo >= 0.1f) isShowinfo = false;
  }
}

void PlayerHUDCanvas::ShowInfo(const std::string& info, const engine::Vector3& position) {
  if (!Info) return;
  isShowinfo = true;
  Info->gameObject()->SetActive(true);
  Info->text = info;
  if (auto* rect = Info->GetComponent<engine::RectTransform>()) rect->anchoredPosition = GetWorldSpaceUIposition(position);
  timeInfo = engine::Time::time();
}

engine::Vector2 PlayerHUDCanvas::GetWorldSpaceUIposition(const engine::Vector3& position) const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !Canvas) return engine::Vector2();
  engine::Vector3 v = camera->WorldToViewportPoint(position);
  engine::Vector2 size = Canvas->sizeDelta;
  return engine::Vector2(v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f);
}

void PlayerHUDCanvas::OpenSecondInventory(CharacterInventory* inventory, const std::string& type) {
  if (!IsPanelOpened("InventoryTrade")) {
    if (GUIIStockItemLoader* grid = SecondItemLoader.get()) grid->OpenInventory(inventory, type);
    OpenPanelByName("InventoryTrade");
  } else
    ClosePanelByName("InventoryTrade");
}

void PlayerHUDCanvas::CloseSecondInventory() { ClosePanelByName("InventoryTrade"); }

void PlayerHUDCanvas::AddHpByVideo() {
  if (Service_Zombie* bridge = Service_Zombie::OfMainCamera()) bridge->CallVideo(11);
}

void PlayerHUDCanvas::ShowInIt(int) {}
void PlayerHUDCanvas::ShowInItBack() {}
