/*
 * Runs one sprite screen: it offers touches to the controls, passes their events to the handler
 * and collects their quads into a mesh each frame. Start creates the mesh and camera objects from
 * the stored parameters. LateUpdate then updates every control but draws them only when the
 * drawing state's revision, a live control or the mesh itself calls for it; quads arrive back
 * through DrawSprite while DrawControl runs. The static functions resolve slash-separated paths to
 * controls, for scripted clicks.
 */
#include "uikit/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"
#include "uikit/iPhoneInputMgr.h"

namespace {

// The result has at least one part: "A/B" gives "A" and "B", and an empty path gives one empty
// string.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
    parts.push_back(path.substr(start, slash - start));
  parts.push_back(path.substr(start));
  return parts;
}

// The control of that name in the list, the top-most (last added) first.
UIControl* Named(const std::vector<UIControl*>& controls, const std::string& name) {
  for (size_t i = controls.size(); i-- > 0;)
    if (controls[i] && controls[i]->Name() == name) return controls[i];
  return nullptr;
}

// The manager of the path's longest object prefix and the control path's first part.
UIManager* ManagerOf(const std::vector<std::string>& parts, size_t& first) {
  if (!engine::Runtime::HasCurrent()) return nullptr;
  std::string prefix;
  std::vector<std::string> prefixes;
  // "A/B/Play" gives the prefixes "A" and "A/B". The last part is left out so that one always
  // remains to name a control, which keeps parts[first] in range for the callers.
  for (size_t i = 0; i + 1 < parts.size(); ++i) prefixes.push_back(prefix += (i ? "/" : "") + parts[i]);
  // Longest first, so a manager on a nested object wins over one on its ancestor.
  for (size_t k = prefixes.size(); k-- > 0;) {
    engine::GameObject* go = engine::GameObject::Find(prefixes[k]);
    UIManager* manager = go ? go->GetComponent<UIManager>() : nullptr;
    if (manager) {
      first = k + 1;
      return manager;
    }
  }
  return nullptr;
}

}  // namespace

UIControl* UIManager::FindControl(const std::string& path) {
  std::vector<std::string> parts = Split(path);
  size_t first = 0;
  UIManager* manager = ManagerOf(parts, first);
  if (!manager) return nullptr;
  UIControl* control = Named(manager->m_Controls, parts[first]);
  for (size_t i = first + 1; control && i < parts.size(); ++i) {
    // Only panels have children to descend into; a path that goes on below any other control finds
    // nothing.
    auto* panel = dynamic_cast<UIPanel*>(control);
    control = panel ? Named(panel->Controls(), parts[i]) : nullptr;
  }
  return control;
}

bool UIManager::ScriptedClick(const std::string& path) {
  UIControl* control = FindControl(path);
  if (!control) return false;
  std::vector<std::string> parts = Split(path);
  size_t first = 0;
  // ManagerOf cannot give null here, since FindControl has just resolved the same path through it.
  // An inactive screen only earns a warning; the press is still sent.
  if (!ManagerOf(parts, first)->isActiveAndEnabled())
    engine::Debug::LogWarning("click on \"" + path + "\": its screen is inactive and takes no touches");
  iPhoneInputMgr::Press(control->Rect().center());
  return true;
}

void UIManager::SetParameter(int layer, int depth, bool clear) {
  LAYER = layer;
  DEPTH = depth;
  CLEAR = clear;
}

void UIManager::Add(UIControl* control) {
  if (!control) return;
  m_Controls.push_back(control);
  DrawState::Changed();
  control->SetParent(this);
}

void UIManager::Remove(UIControl* control) {
  auto it = std::find(m_Controls.begin(), m_Controls.end(), control);
  if (it != m_Controls.end()) m_Controls.erase(it);
  DrawState::Changed();
}

bool UIManager::HandleInput(const UITouchInner& touch) {
  // By index: a handler run inside a control's HandleInput may change the list.
  for (size_t i = m_Controls.size(); i-- > 0;) {
    // If a handler removed several controls, the index may now lie past the end; the loop walks
    // down until it is valid again.
    if (i >= m_Controls.size()) continue;
    UIControl* control = m_Controls[i];
    if (!control->Enable()) continue;
    if (control->HandleInput(touch)) return true;
  }
  return false;
}

void UIManager::DrawSprite(UISprite* sprite) {
  if (!sprite) return;
  // While a control draws, its quads go to the mesh that DrawControl noted; outside a draw the
  // current mesh takes them, and before Start there is none, so the quad is dropped.
  if (UIMesh* mesh = m_Drawing ? m_Drawing : m_UIMesh.get()) mesh->Add(sprite);
}

void UIManager::SetUIHandler(UIHandler* handler) {
  m_UIHandler = handler;
  auto* component = dynamic_cast<engine::Component*>(handler);
  m_HandlerComponent = component;
  // Remembers that the handler was a component, because the reference alone cannot tell a
  // destroyed component from a handler that never was one.
  m_HandlerIsComponent = component != nullptr;
}

void UIManager::SendEvent(UIControl* control, int command, float wparam, float lparam) {
  if (UIControl::reported) UIControl::reported(control, command);
  // The raw handler pointer would dangle once its component is destroyed, so it is dropped before
  // it can be called.
  if (m_HandlerIsComponent && !m_HandlerComponent) m_UIHandler = nullptr, m_HandlerIsComponent = false;
  if (m_UIHandler) m_UIHandler->HandleEvent(control, command, wparam, lparam);
}

void UIManager::Awake() {
  engine::Input::SetClickHandler(1, &UIManager::ScriptedClick);
  engine::Input::SetClickPaths(1, &UIManager::ClickPaths);
}

std::vector<std::string> UIManager::ClickPaths() {
  std::vector<std::string> paths;
  if (!engine::Runtime::HasCurrent()) return paths;
  // The lambda receives itself as an argument so that it can recurse. Only controls that are not
  // panels are listed; a panel adds its name to the paths of its children.
  auto walk = [&paths](auto& self, const std::vector<UIControl*>& controls, const std::string& above) -> void {
    for (UIControl* control : controls) {
      // A control without a name cannot be reached by a path.
      if (!control || control->Name().empty()) continue;
      std::string path = above + "/" + control->Name();
      if (auto* panel = dynamic_cast<UIPanel*>(control))
        self(self, panel->Controls(), path);
      else
        paths.push_back(path);
    }
  };
  for (UIManager* manager : engine::GameObject::FindObjectsOfType<UIManager>()) {
    std::string path = manager->gameObject()->name;
    // Walks up to the root, putting each ancestor's name in front, so the path has the form that
    // FindControl takes.
    for (engine::Transform* t = manager->transform()->parent(); t; t = t->parent())
      path = t->gameObject()->name + "/" + path;
    walk(walk, manager->m_Controls, path);
  }
  return paths;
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
  // While nothing that decides the quads changed, last frame's list stands: a still screen
  // costs its controls' updates and no drawing.
  bool redraw = m_DrawnLive || m_DrawnAt != DrawState::Revision() || m_DrawnMesh != m_UIMesh.get();
  // Cleared before the walk, so that only controls drawn in this pass can ask for another draw
  // next frame.
  m_DrawnLive = false;
  if (redraw) m_UIMesh->RemoveAll();
  for (size_t i = 0; i < m_Controls.size(); ++i) {
    UIControl* control = m_Controls[i];
    control->Update();
    if (!redraw) {
      if (m_DrawnAt == DrawState::Revision()) continue;
      // An update changed the screen: the list is made afresh, the controls before it too.
      redraw = true;
      if (m_UIMesh) m_UIMesh->RemoveAll();
      // These controls have already been updated this frame, so they are only drawn. The second
      // bound covers a list that an update has shortened.
      for (size_t j = 0; j < i && j < m_Controls.size(); ++j) DrawControl(m_Controls[j]);
    }
    DrawControl(control);
  }
  // Checked again because an update may have destroyed the mesh during the loop.
  if (!m_UIMesh) return;
  if (redraw) {
    m_DrawnLive = m_DrawnLive || DrawState::TakeLive();
    // Read after the drawing, so changes made by the updates above count as drawn and do not force
    // another pass by themselves.
    m_DrawnAt = DrawState::Revision();
    m_DrawnMesh = m_UIMesh.get();
  }
  // Called even without a redraw, since the mesh makes its own check for quads that changed while
  // the list stayed the same.
  m_UIMesh->DoLateUpdate();
}

void UIManager::DrawControl(UIControl* control) {
  // A hidden control is skipped here only; LateUpdate has still updated it.
  if (!control->Visible()) return;
  // The controls' quads go straight to the mesh; an update may have destroyed it.
  m_Drawing = m_UIMesh.get();
  uint64_t before = DrawState::Revision();
  control->Draw();
  // A control that changes the screen while it draws is drawn again next frame.
  if (DrawState::Revision() != before) m_DrawnLive = true;
  m_Drawing = nullptr;
}
