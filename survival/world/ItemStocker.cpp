#include "survival/world/ItemStocker.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/manage/Bastio.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/ObjectPlacing.h"
#include "survival/world/PlayerHUDCanvas.h"

// The id names a preference key, so only a placed box with an id of the unique-id form keeps its
// content: a forged id could otherwise overwrite any other key.
bool ItemStocker::Saved() const { return placing && ObjectPlacing::IsUniqueID(StockID); }

void ItemStocker::Start() {
  inventory = GetComponent<CharacterInventory>();
  placing = GetComponent<ObjectPlacing>();
  if (!placing) {
    stockLoaded = true;
    if (AddStarterItem && inventory) inventory->SetupStarterItem();
  } else if (isServer() && !stockLoaded) {
    Prepare();
  }
}

// A scene's box starts before the game's server does; it loads when the server takes it up.
void ItemStocker::OnStartServer() {
  if (GetComponent<ObjectPlacing>() && !stockLoaded) Prepare();
}

void ItemStocker::Prepare() {
  inventory = GetComponent<CharacterInventory>();
  placing = GetComponent<ObjectPlacing>();
  if (!placing) return;
  StockID = placing->ItemUID.get();
  const bool hadContent = Saved() && engine::Prefs::HasKey(StockID);
  LoadStock();
  // Starter items fill a box only when it has nothing saved, or they would wipe the saved content.
  if (AddStarterItem && inventory && !hadContent) inventory->SetupStarterItem();
}

void ItemStocker::LoadStock() {
  if (!inventory || !placing) return;
  if (!Saved()) {
    engine::Debug::LogWarning("Stock not kept: " + StockID);
  } else if (engine::Prefs::HasKey(StockID)) {
    inventory->SetItemsFromText(engine::Prefs::GetString(StockID));
  } else {
    DataText = inventory->GetItemDataText();
    engine::Prefs::SetString(StockID, DataText.get());
  }
  stockLoaded = true;
}

void ItemStocker::UpdateStock() {
  if (inventory) DataText = inventory->GetItemDataText();
}

void ItemStocker::SaveStock() {
  if (!placing || !inventory) return;
  DataText = inventory->GetItemDataText();
  if (Saved()) engine::Prefs::SetString(StockID, DataText.get());
}

void ItemStocker::GetUpdateStock() {
  if (inventory && inventory->GetItemDataText() != DataText.get()) inventory->SetItemsFromText(DataText.get());
}

// The text the box itself just shared is already its content: rebuilding the slots from it would
// only replace them under an open trade.
void ItemStocker::OnStockChanged(const std::string& datatext) {
  if (inventory && inventory->GetItemDataText() != datatext) inventory->SetItemsFromText(datatext);
}

void ItemStocker::Update() {
  CharacterInventory* inv = inventory.get();
  if (!inv) return;
  if (isServer() && inv->UpdateCount.get() != updateTemp && stockLoaded) {
    UpdateStock();
    SaveStock();
    updateTemp = inv->UpdateCount.get();
  }
  if (CharacterSystem* c = characterTemp.get())
    if (!(engine::Vector3::Distance(transform()->position(), c->transform()->position() + Offset) <= DistanceLimit))
      OnExit();
  if (DestroyIfEmpty && inv->Items.empty() && !destroying_) {
    destroying_ = true;
    engine::Object::Destroy(gameObject(), DestroyDelay);
  }
}

void ItemStocker::Pickup(CharacterSystem* character) {
  if (!character) return;
  character->gameObject()->SendMessage("PickupStockCallback", std::any(this));
}

void ItemStocker::PickUpStock(CharacterSystem* character) {
  if (!character) return;
  if (character->IsMine && character->inventory && inventory) {
    character->inventory->PeerTrade = inventory;
    inventory->PeerTrade = character->inventory;
    GetUpdateStock();
    if (PlayerHUDCanvas* hud = Bastio::Hud.get()) hud->OpenSecondInventory(inventory.get(), "Stock");
  }
  characterTemp = character;
}

void ItemStocker::OnExit() {
  if (PlayerHUDCanvas* hud = Bastio::Hud.get()) hud->CloseSecondInventory();
  if (CharacterSystem* c = characterTemp.get())
    if (c->inventory) c->inventory->PeerTrade = nullptr;
  if (inventory) inventory->PeerTrade = nullptr;
  characterTemp = nullptr;
}

void ItemStocker::GetInfo() {
  if (PlayerHUDCanvas* hud = Bastio::Hud.get()) hud->ShowInfo(ActiveText, transform()->position());
}
