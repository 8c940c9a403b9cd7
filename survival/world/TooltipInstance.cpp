/*
 * Showing and hiding is done by switching the tooltip's own object on and off. Both ShowTooltip
 * forms place it before switching it on, and Update closes it when the pointer gets locked.
 */
#include "survival/world/TooltipInstance.h"

#include "engine/scene/GameObjectCore.h"
#include "survival/manage/MouseLock.h"
#include "survival/manage/PanelsManager.h"

void TooltipInstance::Awake() { panelsManager = GetComponent<PanelsManager>(); }

void TooltipInstance::Start() { HideTooltip(); }

void TooltipInstance::Update() {
  if (MouseLock::mouseLocked) HideTooltip();
}

// An inactive object gets no Update, so the lock check rests until the tooltip is shown again.
void TooltipInstance::HideTooltip() { gameObject()->SetActive(false); }

bool TooltipInstance::Shown() const { return gameObject()->activeInHierarchy(); }

void TooltipInstance::ShowTooltip(ItemCollector* itemCol, const engine::Vector3& pos) {
  if (!itemCol || MouseLock::mouseLocked) return;
  transform()->SetPosition(pos);
  gameObject()->SetActive(true);
}

void TooltipInstance::ShowTooltip(ItemCollector* itemCol, const engine::Vector3& pos, const std::string& type) {
  if (!itemCol) return;
  if (PanelsManager* pages = panelsManager.get()) {
    // All pages close first, so that only the named one is open.
    pages->DisableAllPanels();
    pages->OpenPanelByName(type);
  }
  // This form keeps the slot for later use by the page's buttons; the plain form leaves Item
  // alone.
  Item = itemCol;
  transform()->SetPosition(pos);
  gameObject()->SetActive(true);
}
