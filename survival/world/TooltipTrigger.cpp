/*
 * Turns pointer events on a slot view into tooltip and inventory calls. Entering starts the
 * details routine and leaving ends it. Pressing only notes the time, and the click that follows
 * compares it with LongPress to choose between the use tooltip and using the item at once. The
 * view's slot is read afresh on each click, since the one noted on entering may have changed.
 */
#include "survival/world/TooltipTrigger.h"

#include "engine/core/Clock.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/GUIItemCollector.h"
#include "survival/world/PlayerHUDCanvas.h"
#include "survival/world/TooltipDetails.h"
#include "survival/world/TooltipUsing.h"
#include "survival/world/TooltipsManager.h"

void TooltipTrigger::Start() {
  if (engine::GameObject* go = engine::GameObject::Find("GameManager")) phud = go->GetComponent<PlayerHUDCanvas>();
  // The farmer's own source where that character plays; the scene's source otherwise.
  if (engine::SceneManager::GetActiveSceneName() != "mainmenu")
    if (engine::GameObject* farmer = engine::GameObject::Find("Character_Farmer(Clone)"))
      if (auto* source = farmer->GetComponent<engine::AudioSource>()) SourceAudio = source;
}

void TooltipTrigger::OnPointerEnter(engine::PointerEventData&) {
  auto* view = GetComponent<GUIItemCollector>();
  if (view) Item = view->Slot();
  // Run here: the tooltip is hidden, and a hidden object runs no routine.
  if (TooltipDetails* details = TooltipsManager::Get<TooltipDetails>()) StartCoroutine(details->OnHover(view));
}

void TooltipTrigger::OnPointerExit(engine::PointerEventData&) {
  if (TooltipDetails* details = TooltipsManager::Get<TooltipDetails>()) details->Leave();
}

// Unscaled time keeps running when the game's time is slowed or stopped, so a long press still
// works then.
void TooltipTrigger::OnPointerDown(engine::PointerEventData&) { pressedAt_ = engine::Time::unscaledTime(); }

void TooltipTrigger::OnPointerClick(engine::PointerEventData& eventData) {
  auto* view = GetComponent<GUIItemCollector>();
  ItemCollector* slot = view ? view->Slot() : nullptr;
  // Pressed at 10.0 and clicked at 10.6 makes 0.6 s, a long press; at 10.3 it is a plain click.
  // With no press noted it is also a plain click.
  const bool longPress = pressedAt_ >= 0 && engine::Time::unscaledTime() - pressedAt_ >= LongPress;
  // Cleared at once, so the next click cannot be measured from this press.
  pressedAt_ = -1;
  if (longPress) {
    if (TooltipUsing* use = TooltipsManager::Get<TooltipUsing>(); use && slot)
      use->ShowTooltip(slot, engine::Vector3(eventData.position.x, eventData.position.y, 0), "Using");
    // A long press ends here even on an empty slot: it neither uses an item nor closes the page.
    return;
  }
  CharacterSystem* playing = PlayerManager::Playing();
  if (playing && playing->inventory && slot) {
    playing->inventory->EquipItemByCollector(slot);
    if (engine::AudioSource* source = SourceAudio.get(); source && ButtonAudio) {
      // The source may be shared with other sounds, so a pitch they left behind is undone.
      source->pitch = 1;
      source->PlayOneShot(ButtonAudio);
    }
  }
  // A plain click closes the page even when the slot was empty or no character plays.
  if (phud) phud->ClosePanelByName("Inventory");
}
