/*
 * Links a drag area to a 3D model: the frame registers itself as UI handler and turns the model on
 * the drag area's move commands. The model reference is checked at each use, so the frame keeps
 * working when it has no model.
 */
#include "uikit/UI3DFrame.h"

#include <memory>

namespace {

// Sets the flag on each descendant too, so a child that was switched off by itself comes back on
// with Show.
void SetActiveRecursively(engine::GameObject* go, bool active) {
  go->SetActive(active);
  for (engine::Transform* child : go->transform()->children())
    SetActiveRecursively(child->gameObject(), active);
}

}  // namespace

UI3DFrame::UI3DFrame(const engine::Rect& rect, const engine::Vector3& position) : m_Pos(position) {
  auto move = std::make_unique<UIMove>();
  move->SetRect(rect);
  m_UIMove = Adopt(std::move(move));
  SetUIHandler(this);
}

void UI3DFrame::SetModel(engine::GameObject* obj) {
  // A model set earlier is only forgotten here; ClearModels is what destroys one.
  m_Model = obj;
  if (obj) obj->transform()->SetPosition(m_Pos);
}

void UI3DFrame::ClearModels() {
  if (engine::GameObject* model = m_Model.get()) engine::Object::Destroy(model);
  m_Model = nullptr;
}

void UI3DFrame::Show() {
  UIPanel::Show();
  m_UIMove->SetEnable(true);
  if (engine::GameObject* model = m_Model.get()) SetActiveRecursively(model, true);
}

void UI3DFrame::Hide() {
  UIPanel::Hide();
  if (engine::GameObject* model = m_Model.get()) SetActiveRecursively(model, false);
}

void UI3DFrame::HandleEvent(UIControl* control, int command, float wparam, float) {
  if (control != m_UIMove || command != UIMove::Move) return;
  if (engine::GameObject* model = m_Model.get())
    model->transform()->Rotate(engine::Vector3::up(), -wparam, engine::Space::Self);
}
