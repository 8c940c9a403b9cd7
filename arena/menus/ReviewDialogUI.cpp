/*
 * Runs the review prompt on a UIManager added to its own scene object. Update passes the touches
 * on to that manager, and the dialog answers through Yes or No, both of which hide it. The dialog
 * is created in Start, so ShowDialog does nothing before that.
 */
#include "arena/menus/ReviewDialogUI.h"

#include "arena/core/GameApp.h"
#include "arena/core/GameState.h"
#include "engine/scene/GameObjectCore.h"
#include "uikit/iPhoneInputMgr.h"

ReviewDialogUI* ReviewDialogUI::GetInstance() {
  engine::GameObject* go = engine::GameObject::Find("ReviewDialogUI");
  return go ? go->GetComponent<ReviewDialogUI>() : nullptr;
}

void ReviewDialogUI::Start() {
  UIManager* manager = gameObject()->AddComponent<UIManager>();
  manager->SetParameter(9, 3, false);
  m_UIManager = manager;
  reviewDialog = std::make_unique<ReviewDialog>();
  reviewDialog->SetDialogEventHandler(this);
  manager->Add(reviewDialog.get());
  manager->SetUIHandler(this);
}

void ReviewDialogUI::Update() {
  for (const UITouchInner& touch : iPhoneInputMgr::MockTouches())
    if (m_UIManager) m_UIManager->HandleInput(touch);
}

void ReviewDialogUI::ShowDialog() {
  if (reviewDialog) reviewDialog->Show();
}

void ReviewDialogUI::HideDialog() {
  if (reviewDialog) reviewDialog->Hide();
}

void ReviewDialogUI::Yes() {
  HideDialog();
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  // The score is raised before Save so that the saved state includes the 1000 points.
  app->GetGameState().AddScore(1000);
  app->Save();
}

void ReviewDialogUI::No() { HideDialog(); }
