#include "survival/world/TooltipTrigger.h"

#include "engine/scene/GameObject.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/GUIItemCollector.h"
#include "survival/world/PlayerHUDCanvas.h"
#include "survival/world/TooltipDetails.h"

void TooltipTrigger::Start() {
  if (engine::GameObject* go = engine::GameObject::Find("GameManager")) phud = go->GetComponent<PlayerHUDCanvas>();
}

void TooltipTrigger::OnPointerEnter(engine::PointerEventData&) {
  auto* view = GetComponent<GUIItemCollector>();
  if (view) Item = view->Slot();
  // Run here: the tooltip is hidden, and a hidden object runs no routine.
  if (TooltipDetails* details = TooltipDetails::tooltip.get()) StartCoroutine(details->OnHover(view));
}

void TooltipTrigger::OnPointerExit(engine::PointerEventData&) {
  if (TooltipDetails* details = TooltipDetails::tooltip.get()) details->Leave();
}

void TooltipTrigger::OnPointerClick(engine::PointerEventData&) {
  PlayerManager* players = Bastio::playerManager.get();
  CharacterSystem* playing = players ? players->PlayingCharacter.get() : nullptr;
  auto* view = GetComponent<GUIItemCollector>();
  ItemCollector* slot = view ? view->Slot() : nullptr;
  if (playing && playing->inventory && slot) playing->inventory->EquipItemByCollector(slot);
  if (phud) phud->ClosePanelByName("Inventory");
}
