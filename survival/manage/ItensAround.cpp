/*
 * Turns trigger touches into pick-ups and keeps the on-screen item entries in step with _Itens.
 * Enter and exit both drop dead references from the list and then rebuild its entries. Coins and
 * items are taken only when the owning character is the local one. The list's place in the HUD is
 * looked up in Awake and again on each rebuild until it is found.
 */
#include "survival/manage/ItensAround.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "services/ShowGold.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/CharacterPick.h"
#include "survival/manage/CoinPickup.h"
#include "survival/manage/GUIItemOnground.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/ItemData.h"
#include "survival/world/ItemManager.h"
#include "survival/world/PlayerHUDCanvas.h"

void ItensAround::Awake() {
  if (engine::GameObject* gold = engine::GameObject::Find("GoldTexto")) GoldText = gold->GetComponent<ShowGold>();
  Manager = Bastio::itemManager;
  if (!Manager)
    if (engine::GameObject* manager = engine::GameObject::Find("GameManager")) Manager = manager->GetComponent<ItemManager>();
  FindList();
}

// Canvas doubles as the mark that the search succeeded. The content is the first child of the
// first child of "ItensScroll"; if a level is missing, both references stay empty and a later call
// tries again.
void ItensAround::FindList() {
  if (Canvas) return;
  engine::GameObject* scroll = engine::GameObject::Find("ItensScroll");
  // The HUD's play canvas is shown only once the character plays.
  if (PlayerHUDCanvas* hud = Bastio::Hud.get(); !scroll && hud)
    for (engine::Transform* t : hud->gameObject()->GetComponentsInChildren<engine::Transform>(true))
      if (t->gameObject()->name == "ItensScroll") {
        scroll = t->gameObject();
        break;
      }
  engine::Transform* view = scroll && scroll->transform()->childCount() > 0 ? scroll->transform()->GetChild(0) : nullptr;
  engine::Transform* list = view && view->childCount() > 0 ? view->GetChild(0) : nullptr;
  if (!list) return;
  Canvas = list->gameObject()->GetComponent<engine::RectTransform>();
  Content = list;
}

bool ItensAround::AppearedHere(const ItemData& item) {
  // With a limit of 0.1, an item that appeared at 12.00 and is touched at 12.05 is left lying,
  // while a touch at 12.30 picks it up.
  return engine::Time::time() - item.AppearedAt < kSettleTime;
}

CharacterSystem* ItensAround::Owner() const {
  if (auto* pick = GetComponent<CharacterPick>(); pick && pick->Player) return pick->Player.get();
  return transform()->root()->gameObject()->GetComponent<CharacterSystem>();
}

void ItensAround::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* object = other.gameObject();
  // Every copy of a character carries the trigger; gold and items go to the local player only.
  CharacterSystem* owner = Owner();
  // Owner may be null, so mine also guards the call through owner further down.
  const bool mine = owner && owner->IsMine;
  if (mine && object->CompareTag("Coin")) TakeCoin(object);
  std::erase_if(_Itens, [](const engine::Ref<ItemData>& item) { return !item; });
  // An item already taken is skipped, so a second touch does not ask for it again.
  if (mine && object->CompareTag("Item"))
    if (auto* item = object->GetComponent<ItemData>(); item && !item->taken() && !AppearedHere(*item)) owner->Interactive(object);
  MakeEntries();
}

void ItensAround::OnTriggerExit(engine::Collider& other) {
  engine::GameObject* object = other.gameObject();
  std::erase_if(_Itens, [](const engine::Ref<ItemData>& item) { return !item; });
  if (object->CompareTag("Item"))
    if (auto* item = object->GetComponent<ItemData>())
      std::erase_if(_Itens, [item](const engine::Ref<ItemData>& listed) { return listed.get() == item; });
  MakeEntries();
}

void ItensAround::TakeCoin(engine::GameObject* coin) {
  // The factor never goes below 100: a saved time of 42.4 gives 100, and 250.6 gives 251.
  ValorDoTempo = std::max(engine::Mathf::RoundToInt(engine::Prefs::GetFloat(CoinPickup::AliveTimeKey(), 0)), 100);
  engine::AudioSource* source = SourceAudio.get();
  // The clip is set before the source is handed to Take.
  if (source && CoinAudio) source->clip = CoinAudio;
  ValorDeOuro = CoinPickup::Take(coin, source);
}

// Rebuilds from scratch instead of patching, so old entries go even when the list is now empty or
// has no prefab.
void ItensAround::MakeEntries() {
  for (const engine::Ref<engine::GameObject>& entry : entries_)
    if (entry) engine::Object::Destroy(entry.get());
  entries_.clear();
  if (_Itens.empty() || !GUIItemPrefab) return;
  FindList();
  for (const engine::Ref<ItemData>& item : _Itens) {
    // When the list is still not found, the entry is created without a parent.
    engine::GameObject* entry = engine::GameObject::Instantiate(GUIItemPrefab->gameObject(), Canvas ? Canvas->transform() : nullptr);
    if (auto* view = entry->GetComponent<GUIItemOnground>()) view->ItemDataInfo = item;
    entries_.emplace_back(entry);
  }
}
