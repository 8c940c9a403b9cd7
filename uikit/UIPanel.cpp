#include "uikit/UIPanel.h"

UIPanel::UIPanel() {
  m_Visible = false;
  m_Enable = false;
}

void UIPanel::Draw() {
  UIControl::Draw();
  if (!m_Visible) return;
  // By index: a child's draw may not add or remove siblings, but must not crash if it does.
  for (size_t i = 0; i < m_Controls.size(); ++i)
    if (m_Controls[i]->Visible()) m_Controls[i]->Draw();
}

bool UIPanel::HandleInput(UITouchInner touch) {
  for (size_t i = m_Controls.size(); i-- > 0;) {
    if (i >= m_Controls.size()) continue;
    UIControl* child = m_Controls[i];
    if (!child->Enable()) continue;
    if (child->HandleInput(touch)) return true;
  }
  return false;
}

void UIPanel::DrawSprite(UISprite* sprite) {
  if (m_Parent) m_Parent->DrawSprite(sprite);
}

void UIPanel::SendEvent(UIControl* control, int command, float wparam, float lparam) {
  if (UIControl::reported) UIControl::reported(control, command);
  if (m_UIHandler)
    m_UIHandler->HandleEvent(control, command, wparam, lparam);
  else if (m_Parent)
    m_Parent->SendEvent(this, command, wparam, lparam);
}

void UIPanel::Add(UIControl* control) {
  if (!control) return;
  m_Controls.push_back(control);
  DrawState::Changed();
  control->SetParent(this);
}

void UIPanel::RemoveAllControls() {
  m_Controls.clear();
  DrawState::Changed();
  m_Owned.clear();
}

void UIPanel::Hide() {
  m_Visible = false;
  m_Enable = false;
}

void UIPanel::Show() {
  m_Visible = true;
  m_Enable = true;
}
