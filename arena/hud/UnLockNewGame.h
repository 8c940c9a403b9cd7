#pragma once
// On a Canvas button of a battle scene (the revive offer's "GameReviveBtn"): every click asks
// the host for rewarded video 4. The revive itself comes only with the host's answer that the
// video was watched.
#include "engine/scene/Component.h"

class UnLockNewGame : public engine::Behaviour {
 public:
  // Binds the click of the button on this object.
  void Start() override;
  void CallService();
};
