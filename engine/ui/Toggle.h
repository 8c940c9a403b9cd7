#pragma once
// An on/off canvas control. A click flips it (when interactable); its graphic (a check mark)
// is enabled while it is on. Toggles that share a ToggleGroup are exclusive: turning one on
// turns the others off, and the group keeps one on unless allowSwitchOff.
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Toggle() = default;
  Toggle(const Toggle&) = default;

  Ref<Graphic> graphic;
  UIEventT<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;
  void Start() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void UpdateGraphic();

  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
 public:
  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup&) = default;

  bool allowSwitchOff = false;

  // The live toggles of this group, in scene order.
  std::vector<Toggle*> Toggles() const;
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
  void SetAllTogglesOff(bool sendCallback = true);
  // Turns the others off as `toggle` turns on.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
};

}  // namespace engine
