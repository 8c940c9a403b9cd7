#pragma once
// The player's pick-up trigger: a coin it touches turns into gold, an item it touches is picked
// up at once through the server, and the items kept in its list are shown as entries to press.
// An item that comes into the world inside the trigger (one dropped at the feet) is left lying
// until the character steps off it and back on.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/RectTransform.h"

class CharacterSystem;
class GUIItemOnground;
class ItemData;
class ItemManager;
class ShowGold;

class ItensAround : public engine::Behaviour {
 public:
  std::vector<engine::Ref<ItemData>> _Itens;  // items listed for pressing
  int32_t ValorDeOuro = 0;   // the last coin's gold
  int32_t ValorDoTempo = 0;  // the last coin's time factor
  engine::Ref<ItemManager> Manager;
  int32_t cont = 0;
  engine::Ref<engine::RectTransform> Canvas;  // the list's content rectangle
  engine::Ref<engine::Transform> Content;
  engine::Ref<GUIItemOnground> GUIItemPrefab;
  engine::Ref<ShowGold> GoldText;
  engine::Ref<engine::AudioSource> SourceAudio;
  std::shared_ptr<engine::AudioClip> CoinAudio;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // The character the trigger belongs to: its CharacterPick's player, else its root's.
  CharacterSystem* Owner() const;

 private:
  static constexpr float kSettleTime = 0.1f;  // seconds in which a new item only just appeared
  // Whether the item came into the world within the touch that reports it.
  static bool AppearedHere(const ItemData& item);
  void TakeCoin(engine::GameObject* coin);
  void FindList();
  void MakeEntries();
  std::vector<engine::Ref<engine::GameObject>> entries_;
};
