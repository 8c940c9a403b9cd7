#pragma once
// The arena's in-battle HUD on the scene object "SceneGUI": what the battle core reaches of it
// (its three panels, its dialog, the level information and weapon logo hooks, the tutorial's
// dialog events), through GameUIHooks.
#include <array>
#include <memory>

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameUIHooks.h"
#include "arena/core/TutorialInterfaces.h"
#include "engine/scene/Component.h"
#include "engine/scene/Messages.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "uikit/GameDialog.h"
#include "uikit/UIDialogEventHandler.h"
#include "uikit/UIPanel.h"

class GameUIScript : public engine::Behaviour,
                     public Dunmarsh::GameUIHooks,
                     public ITutorialGameUI,
                     public UIDialogEventHandler {

 public:
  // The HUD of the scene object "SceneGUI", looked up at every call; null without one.
  static GameUIScript* GetGameUIScript() {
    engine::GameObject* gui = engine::GameObject::Find("SceneGUI");
    return gui ? gui->GetComponent<GameUIScript>() : nullptr;
  }

  // Panel 0 pause, 1 game over, 2 new item; null for any other index.
  UIPanel* GetPanel(int menuID) override {
    if (menuID < 0 || menuID >= static_cast<int>(panels.size())) return nullptr;
    auto& panel = panels[static_cast<size_t>(menuID)];
    if (!panel) panel = std::make_unique<UIPanel>();
    return panel.get();
  }

  // The HUD's sprite dialog; in the tutorial it first shows the canvas copy "DialogBtn".
  GameDialog* GetDialog() override {
    if (engine::SceneManager::GetActiveSceneName() == "Dunmarsh_Tutorial") SetDialogBtnActive(true);
    if (!dialog) {
      dialog = std::make_unique<GameDialog>(UIDialog::TAP_TO_DISMISS);
      dialog->SetDialogEventHandler(this);
    }
    return dialog.get();
  }

  void ClearLevelInfo() override {}
  // Nothing to show until the HUD proper draws the weapon button.
  void SetWeaponLogo(Dunmarsh::WeaponType /*weaponType*/) override {}

  void SetTutorialText(const std::string& /*text*/) override {}
  void SetTutorialUIEvent(ITutorialUIEvent* tEvent) override { tutorialEvent = tEvent; }
  void EnableTutorialOKButton(bool /*enable*/) override {}

  // The dialog was closed: the tutorial's current step hears of it.
  void Yes() override {
    if (engine::SceneManager::GetActiveSceneName() == "Dunmarsh_Tutorial") SetDialogBtnActive(false);
    Dunmarsh::GameScene* scene = Dunmarsh::GameApp::GetInstance()->GetGameScene();
    if (tutorialEvent) tutorialEvent->OK(scene ? scene->GetPlayer() : nullptr);
  }
  void No() override {}

 private:
  static void SetDialogBtnActive(bool active) {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::Transform* button = canvas ? canvas->transform()->Find("DialogBtn") : nullptr;
    if (button) button->gameObject()->SetActive(active);
  }

  std::array<std::unique_ptr<UIPanel>, 3> panels;
  std::unique_ptr<GameDialog> dialog;
  ITutorialUIEvent* tutorialEvent = nullptr;  // a step component of the tutorial, same scene
};
