#include "uikit/UIManager.h"

#include <algorithm>

#include "engine/core/Quaternion.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "uikit/UISprite.h"

void UIManager::SetParameter(int layer, int depth, bool clear) {
  LAYER = layer;
  DEPTH = depth;
  CLEAR = clear;
}

void UIManager::Add(UIControl* control) {
  if (!control) return;
  m_Controls.push_back(control);
  control->SetParent(this);
}

void UIManager::Remove(UIControl* control) {
  auto it = std::find(m_Controls.begin(), m_Controls.end(), control);
  if (it != m_Controls.end()) m_Controls.erase(it);
}

bool UIManager::HandleInput(const UITouchInner& touch) {
  // By index: a handler run inside a control's HandleInput may change the list.
  for (size_t i = m_Controls.size(); i-- > 0;) {
    if (i >= m_Controls.size()) continue;
    UIControl* control = m_Controls[i];
    if (!control->Enable()) continue;
    if (control->HandleInput(touch)) return true;
  }
  return false;
}

void UIManager::DrawSprite(UISprite* sprite) {
  if (m_UIMesh && sprite) m_UIMesh->Add(sprite);
}

void UIManager::SetUIHandler(UIHandler* handler) {
  m_UIHandler = handler;
  auto* component = dynamic_cast<engine::Component*>(handler);
  m_HandlerComponent = component;
  m_HandlerIsComponent = component != nullptr;
}

void UIManager::SendEvent(UIControl* control, int command, float wparam, float lparam) {
  if (m_HandlerIsComponent && !m_HandlerComponent) m_UIHandler = nullptr, m_HandlerIsComponent = false;
  if (m_UIHandler) m_UIHandler->HandleEvent(control, command, wparam, lparam);
}

void UIManager::Start() {
  engine::Transform* t = transform();
  t->SetPosition(engine::Vector3(0, 0, 0));
  t->SetRotation(engine::Quaternion::identity());
  t->SetLocalScale(engine::Vector3(1, 1, 1));

  engine::GameObject* meshObject = engine::GameObject::Create("UIMesh", t);
  m_UIMesh = meshObject->AddComponent<UIMesh>();
  m_UIMesh->Initialize(LAYER);

  engine::GameObject* cameraObject = engine::GameObject::Create("SpriteCamera", t);
  m_SpriteCamera = cameraObject->AddComponent<SpriteCamera>();
  m_SpriteCamera->Initialize(LAYER);
  m_SpriteCamera->SetClear(CLEAR);
  m_SpriteCamera->SetDepth(static_cast<float>(DEPTH));
  m_SpriteCamera->SetViewport(engine::Rect(0, 0, static_cast<float>(engine::Screen::width()),
                                           static_cast<float>(engine::Screen::height())));
}

void UIManager::LateUpdate() {
  if (!m_UIMesh) return;
  m_UIMesh->RemoveAll();
  for (size_t i = 0; i < m_Controls.size(); ++i) {
    UIControl* control = m_Controls[i];
    control->Update();
    if (control->Visible()) control->Draw();
  }
  m_UIMesh->DoLateUpdate();
}
