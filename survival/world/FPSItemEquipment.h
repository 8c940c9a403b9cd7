#pragma once
// Base of the object held in first person: a copy of a catalogue item's first-person template
// on the character's first-person point, turning the controller's triggers into actions.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

struct ItemCollector;

class FPSItemEquipment : public engine::Behaviour {
  ENGINE_MESSAGES(FPSItemEquipment, engine::Behaviour, {"SetItemID", &FPSItemEquipment::SetItemID})

 public:
  std::string ItemID;  // set by the catalogue
  std::string Info;    // a short text for the HUD
  ItemCollector* CollectorSlot = nullptr;  // the inventory slot this object stands for, within a frame
  int32_t ItemIndex = 0;  // set by the catalogue
  bool OnFire1 = false;
  bool OnFire2 = false;

  virtual void Trigger() { OnFire1 = true; }
  virtual void Trigger2() { OnFire2 = true; }
  virtual void OnTriggerRelease() { OnFire1 = false; }
  virtual void OnTrigger2Release() { OnFire2 = false; }
  virtual void Reload() {}
  virtual void ReloadComplete() {}
  virtual void OnAction() {}
  // Shows (true) or hides every renderer under the object.
  void Hide(bool show);
  void SetItemID(std::string id) { ItemID = std::move(id); }
};
