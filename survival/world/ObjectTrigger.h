#pragma once
// Base of the interactive world objects (door handles and the like). A character that
// interacts with one keeps it in use while it stays within DistanceLimit; while something asks
// for its information (the player's look-at ray, every frame) it shows its caption.
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Messages.h"

class CharacterSystem;

class ObjectTrigger : public engine::Behaviour {
  ENGINE_MESSAGES(ObjectTrigger, engine::Behaviour, {"Pickup", &ObjectTrigger::Pickup},
                  {"GetInfo", &ObjectTrigger::GetInfo})

 public:
  std::string ActiveText = "Interactive";  // the caption
  bool ShowInfo = false;                   // show the caption now
  float DistanceLimit = 2;                 // how far the interacting character may move away
  engine::Vector3 Offset;                  // on the character for the distance, on the object for the caption
  engine::Ref<CharacterSystem> characterTemp;  // the character that interacted last

  virtual void OnStay() {}
  virtual void OnExit();
  virtual void GetInfo() { ShowInfo = true; }
  virtual void Pickup(CharacterSystem* character);

  void Update() override;
  void FixedUpdate() override { ShowInfo = false; }
  void OnGUI() override;
};
