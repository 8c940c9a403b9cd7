#pragma once
// The "Connecting" panel: shows the preloading object until its time-out.
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Text.h"

class ConnectingEvent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> TextInfo;
  float Timeout = 10;
  engine::Ref<engine::GameObject> Preloading;
  float timeTemp = 0;
  bool conneted = false;

  void OnEnable() override;
  void Update() override;
};
