#pragma once
// Counts the starts of the party hub towards the rating prompt ("RateCount": 0 and 1 count,
// 2 the prompt is due, 3 never again).
#include "engine/scene/Component.h"

class CheckRate : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;

 private:
  int rateCount_ = 0;
};
