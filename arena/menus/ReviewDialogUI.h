#pragma once
// The hub's review prompt on a sprite screen of its own (layer 9, depth 3, no clearing), on the
// scene object "ReviewDialogUI". Hidden unless ShowDialog is called; while it shows, the hub
// takes no touches.
#include <memory>

#include "arena/menus/ReviewDialog.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "uikit/UIDialogEventHandler.h"
#include "uikit/UIManager.h"

class ReviewDialogUI : public engine::Behaviour, public UIHandler, public UIDialogEventHandler {
 public:
  static ReviewDialogUI* GetInstance();

  bool IsVisible() const { return reviewDialog && reviewDialog->Visible(); }
  void ShowDialog();
  void HideDialog();

  void HandleEvent(UIControl*, int, float, float) override {}
  // Hides the prompt, adds 1000 to the score and saves.
  void Yes() override;
  void No() override;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<UIManager> m_UIManager;
  std::unique_ptr<ReviewDialog> reviewDialog;
};
