/*
 * Switches a toggle on or off and keeps its group exclusive. Clicks and both setters go through
 * Set, which may refuse, then updates the state, the graphic, the group and lastly the toggle's
 * own listeners. A group stores no member list; it finds its toggles by scanning the scene on each
 * call, so membership is whatever group_ says at that moment.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  // The last toggle on in a group that needs one stays on.
  if (!on && g && !g->allowSwitchOff && isActiveAndEnabled()) {
    bool anotherOn = false;
    for (Toggle* t : g->ActiveToggles())
      if (t != this) anotherOn = true;
    if (!anotherOn) return;
  }
  isOn_ = on;
  UpdateGraphic();
  // The other toggles go off, and raise their events when notify is set, before this one raises
  // its own.
  if (on && g) g->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  group_ = group;
  // A toggle that joins while on wins: those already on in the group are turned off and notified.
  if (group && isOn_) group->NotifyToggleOn(this);
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::Start() { UpdateGraphic(); }

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : GameObject::FindObjectsOfType<Toggle>())
    if (t->group() == this) out.push_back(t);
  return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  // Set would refuse to turn off the last active toggle, so the rule is lifted for the loop and
  // then put back.
  bool keep = allowSwitchOff;
  allowSwitchOff = true;
  for (Toggle* t : Toggles()) t->Set(false, sendCallback);
  allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  for (Toggle* t : Toggles())
    if (t != toggle && t->isOn()) {
      // Written directly, not through Set, so the check for the last toggle on does not apply
      // here.
      t->isOn_ = false;
      t->UpdateGraphic();
      if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

}  // namespace engine
