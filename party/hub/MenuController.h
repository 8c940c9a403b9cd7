#pragma once
// The party menu ("menu").
#include <string_view>

#include "engine/scene/GameObject.h"

class MenuController : public engine::Behaviour {
 public:
  // The controller of the open menu; empty once that menu is gone.
  static inline engine::Ref<MenuController> instance;
  // The party game button whose lock asked for a video.
  static inline engine::Ref<engine::GameObject> itemToUnlock;
  // The map page "menu" opens when it starts: 2 run maps, 3 tank maps, 4 race maps, 0 none.
  static inline int isOpenMap = 0;

  void Awake() override;
  // Unlocks the game of itemToUnlock for good (its unlock key stored under its own name) and
  // clears itemToUnlock.
  void VideoRewarded();

  static bool IsUnlockKey(std::string_view name);

  // Registers video 3 with the party's host bridge (Service): the open menu's VideoRewarded.
  static void RegisterHostRewards();
};
