#pragma once
// The automatic-fire switch: turns automatic fire on each time it becomes active, and on or
// off when its buttons say so.
#include "engine/scene/Component.h"

class DetectarObjetos_Qel;

class AtivarTiro : public engine::Behaviour {
  ENGINE_MESSAGES(AtivarTiro, engine::Behaviour, {"AtivarDesativar", &AtivarTiro::AtivarDesativar})

 public:
  engine::Ref<DetectarObjetos_Qel> MiraTiro;

  // Sets automatic fire of the item view's ray; the last one found is kept while it is missing.
  void AtivarDesativar(bool On);

  void OnEnable() override;
  void Start() override;
};
