#include "survival/world/PlayerHUDCanvas.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "services/Service_Zombie.h"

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

void PlayerHUDCanvas::OpenSecondInventory(CharacterInventory*, const std::string&) {
  if (!IsPanelOpened("InventoryTrade"))
    OpenPanelByName("InventoryTrade");
  else
    ClosePanelByName("InventoryTrade");
}

void PlayerHUDCanvas::CloseSecondInventory() { ClosePanelByName("InventoryTrade"); }

void PlayerHUDCanvas::AddHpByVideo() {
  if (Service_Zombie* bridge = Service_Zombie::OfMainCamera()) bridge->CallVideo(11);
}

void PlayerHUDCanvas::ShowInIt(int) {}
void PlayerHUDCanvas::ShowInItBack() {}
