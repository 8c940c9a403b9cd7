#pragma once
// One cell of the daily gift ladder: its texts, its button and its panels (each optional).
#include <string>

#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Text.h"

class DailyGiftController;

class DailyGiftItem : public engine::Behaviour {
  ENGINE_MESSAGES(DailyGiftItem, engine::Behaviour, {"OnClickGetGift", &DailyGiftItem::OnClickGetGift})

 public:
  enum Status { kNotYet = 0, kCanTake = 1, kTaken = 2 };

  engine::Ref<DailyGiftController> controller;
  engine::Ref<engine::Text> day;
  engine::Ref<engine::Text> giftInfo;
  engine::Ref<engine::GameObject> GiftedPanel, GiftedText, GetGiftButton, LockedPanel;
  bool UseLockedPanel = false;

  void SetInfo(DailyGiftController* owner, const std::string& dayText, const std::string& giftText, int status);
  // The cell's button: asks the controller for today's gift.
  void OnClickGetGift();

  // The status last shown (for tests and tools).
  int status() const { return status_; }

 private:
  int status_ = kNotYet;
};
