/*
 * Passes each frame's mock touches to a UI manager holding one yes-or-no dialog, whose answers
 * come back to this component.
 */
#include "arena/menus/TopDialogUI.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"
#include "uikit/iPhoneInputMgr.h"

TopDialogUI* TopDialogUI::GetInstance() {
  engine::GameObject* go = engine::GameObject::Find("TopDialogUI");
  return go ? go->GetComponent<TopDialogUI>() : nullptr;
}

void TopDialogUI::Start() {
  UIManager* manager = gameObject()->AddComponent<UIManager>();
  manager->SetParameter(9, 3, false);
  manager->SetUIHandler(this);
  m_UIManager = manager;
  iapDialog = std::make_unique<IAPDialog>(UIDialog::YES_OR_NO);
  iapDialog->SetDialogEventHandler(this);
  iapDialog->SetText(IAPDialog::NOT_ENOUGH_CASH);
  manager->Add(iapDialog.get());
}

void TopDialogUI::Update() {
  for (const UITouchInner& touch : iPhoneInputMgr::MockTouches())
    if (m_UIManager) m_UIManager->HandleInput(touch);
}

// Does nothing until Start has built the dialog.
void TopDialogUI::ShowDialog() {
  if (iapDialog) iapDialog->Show();
}

void TopDialogUI::HideDialog() {
  if (iapDialog) iapDialog->Hide();
}

void TopDialogUI::Yes() {
  engine::Debug::Log("yes");
  HideDialog();
  // The dialog is already hidden when the route runs, so the route may open another page; with no
  // route registered, a yes just closes the dialog.
  if (shopRoute) shopRoute();
}

void TopDialogUI::No() { HideDialog(); }
