#pragma once
// Body parts flying apart: the first seven transforms of a dead-body template move outward
// along seven directions a seventh of a turn apart.
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

class BodyExplodeScript : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
  const std::vector<engine::Vector3>& Directions() const { return directions; }

 private:
  std::vector<engine::Ref<engine::Transform>> parts;
  std::vector<engine::Vector3> directions;
};
