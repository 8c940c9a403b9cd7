/*
 * Writes a trace line about the local player's items, on a timer and after a key press. LateUpdate
 * decides when, Keys names the key pressed in this frame, and Emit gathers the state and sends it.
 * All of it only reads the game's state, and without a local character that has an inventory no
 * line is written.
 */
#include "content/survival/SurvivalItemsProbe.h"

#include "engine/core/Clock.h"
#include "engine/core/Trace.h"
#include "engine/input/TouchInput.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/FPSItemEquipment.h"
#include "survival/world/ItemCooker.h"
#include "survival/world/ItemCrafterManager.h"
#include "survival/world/ItemData.h"
#include "survival/world/ItemStocker.h"

namespace content {
namespace {

// Null while nobody is playing or when the playing character is not this client's own, so callers
// have to check.
CharacterSystem* Local() {
  CharacterSystem* c = PlayerManager::Playing();
  return c && c->IsMine ? c : nullptr;
}

// A negative index means that no collector is in the hands.
ItemCollector* InHands(CharacterInventory* inv) {
  int at = inv->GetCollectorInHandIndex();
  return at >= 0 ? inv->Items[at].get() : nullptr;
}

}  // namespace

// After the frame step, so that the line after F shows what the character's controls did.
void SurvivalItemsProbe::LateUpdate() {
  if (!engine::Trace::Enabled()) return;
  const std::string key = Keys();
  // A key line does not reset the timer, so a key line and a timed line can both come in one
  // frame.
  if (!key.empty()) Emit(key);
  if (engine::Time::time() - lastTime < interval) return;
  lastTime = engine::Time::time();
  Emit(std::string());
}

std::string SurvivalItemsProbe::Keys() {
  CharacterSystem* character = Local();
  if (!character || !character->inventory) return std::string();
  using engine::TouchInput;
  return TouchInput::GetKeyDown("F") ? "F" : std::string();
}

void SurvivalItemsProbe::Emit(const std::string& after) {
  CharacterSystem* character = Local();
  CharacterInventory* inv = character ? character->inventory.get() : nullptr;
  if (!inv) return;
  engine::TraceEvent e("items");
  // The field exists only on key lines, which tells them apart from the timed ones.
  if (!after.empty()) e.Str("after", after);
  e.Str("items", inv->GetItemDataText()).Str("equip", inv->GenStickerTextData());
  ItemCollector* hands = InHands(inv);
  e.Str("hands", hands && hands->Item ? hands->Item->ItemName : std::string());
  if (ItemStocker* box = engine::GameObject::FindObjectOfType<ItemStocker>()) e.Str("box", box->DataText.get());
  if (ItemCooker* cooker = engine::GameObject::FindObjectOfType<ItemCooker>())
    if (cooker->inventory) e.Str("cooker", cooker->inventory->GetItemDataText());
  if (ItemCrafterManager* crafter = Bastio::itemCraftManager.get()) e.Bool("crafting", crafter->crafting);
  std::vector<std::string> lying;
  const engine::Vector3 at = character->transform()->position();
  // Taken items and those without the "Item" tag are left out. Distance is measured in three
  // dimensions, and exactly 3 still counts. An entry reads like "Canned Food x 2".
  for (ItemData* item : engine::GameObject::FindObjectsOfType<ItemData>())
    if (!item->taken() && item->CompareTag("Item") && engine::Vector3::Distance(at, item->transform()->position()) <= 3)
      lying.push_back(item->ItemName + " x " + std::to_string(item->Quantity.get()));
  e.StrList("lying", lying);
  engine::Trace::Emit(e);
}

}  // namespace content
