#pragma once
// Stands in for the battle HUD on "SceneGUI": records the panels the core shows, the level
// information it clears and the weapon logos it asks for.
#include <array>
#include <vector>

#include "arena/core/GameUIHooks.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "uikit/UIPanel.h"

namespace arena_test {

class RecordingHud : public engine::Behaviour, public Dunmarsh::GameUIHooks {
 public:
  // A HUD on a new object "SceneGUI".
  static RecordingHud* Create() { return engine::GameObject::Create("SceneGUI")->AddComponent<RecordingHud>(); }

  RecordingHud() {
    for (int i = 0; i < 3; ++i) slots[static_cast<size_t>(i)].Bind(this, i);
  }
  UIPanel* GetPanel(int menuID) override {
    return menuID >= 0 && menuID < 3 ? &slots[static_cast<size_t>(menuID)] : nullptr;
  }
  GameDialog* GetDialog() override { return nullptr; }
  void ClearLevelInfo() override { ++cleared; }
  void SetWeaponLogo(Dunmarsh::WeaponType type) override { logos.push_back(type); }

  std::vector<int> panels;
  std::vector<Dunmarsh::WeaponType> logos;
  int cleared = 0;

 private:
  class Panel : public UIPanel {
   public:
    void Bind(RecordingHud* hud, int index) {
      owner = hud;
      id = index;
    }
    void Show() override {
      UIPanel::Show();
      owner->panels.push_back(id);
    }

   private:
    RecordingHud* owner = nullptr;
    int id = 0;
  };
  std::array<Panel, 3> slots;
};

}  // namespace arena_test
