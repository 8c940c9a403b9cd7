#pragma once
// The strike of a mystery-box hand, as the events of its "HandAnimation" clip call it: the hand
// reaches to the button and comes back to where it rests.
#include "engine/core/Vector3.h"
#include "engine/scene/GameObjectCore.h"

class HandReach : public engine::Behaviour {
  ENGINE_MESSAGES(HandReach, engine::Behaviour, {"HandOut", &HandReach::HandOut}, {"HandBack", &HandReach::HandBack})

 public:
  engine::Vector3 Rest, Reach;

  void HandOut() { transform()->SetPosition(Reach); }
  void HandBack() { transform()->SetPosition(Rest); }
};
