#pragma once
// The survival mode's locator of the running scene's managers.
#include "engine/scene/Object.h"
#include "survival/manage/PlayerManager.h"

class Bastio {
 public:
  static inline engine::Ref<PlayerManager> playerManager;
};
