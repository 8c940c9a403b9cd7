#pragma once
// Lists the screen's tooltips, so that a tooltip kind whose own instance has not registered yet
// (it sits on a page not opened so far) is still found.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "survival/world/TooltipInstance.h"

class TooltipsManager : public engine::Behaviour {
 public:
  static inline engine::Ref<TooltipsManager> instance;

  // When empty at start: every tooltip of the scene, hidden ones included (they hide themselves
  // when they start).
  std::vector<engine::Ref<TooltipInstance>> AllToolTips;

  // The first listed tooltip of that kind, or null (also without a manager).
  template <class T>
  static T* First() {
    TooltipsManager* manager = instance.get();
    if (!manager) return nullptr;
    for (const auto& ref : manager->AllToolTips)
      if (auto* tip = dynamic_cast<T*>(ref.get())) return tip;
    return nullptr;
  }
  // The registered instance of the kind, else the manager's first one.
  template <class T>
  static T* Get() {
    if (T* tip = T::tooltip.get()) return tip;
    return First<T>();
  }

  void Awake() override;
  void Start() override;
};
