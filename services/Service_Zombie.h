#pragma once
// The host bridge of the survival scenes ("mainmenu", "zombieland", "sandbox"), on their main
// camera. It speaks to the same host with the same calls and answers as Service, with slots of
// its own, and grants the survival rewards.
#include "engine/scene/Object.h"
#include "services/HostBridge.h"

class ShowGold;

class Service_Zombie : public HostBridge<Service_Zombie> {
 public:
  static inline int order_num3 = kNone;  // the last vibration amount

  // The gold display refreshed after reward 9; bound in the scene, may be empty.
  engine::Ref<ShowGold> Gold;

  // The Service_Zombie of the main camera's object, or null.
  static Service_Zombie* OfMainCamera();

  // Start-up: the record flags, time scale 1, and unless InEditor the two host queries.
  void Awake() override;

  void CallShowPhoneShake(int amount);  // stores it, then "show_Phone_Vibrator"(amount)
  void GameExit() {}                    // the survival scenes leave through their own menus

 protected:
  void GrantVideo(int code) override;
  void GrantComment(int order) override;
  void OnPercent(int value) override;
  void OnShowAdsLevel(int value) override;
};
