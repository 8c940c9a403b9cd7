#pragma once
// A panel that presents a 3D model (a scene object such as an avatar) at a fixed world position
// behind the sprite screen and turns it about its own vertical axis while the finger drags
// sideways over the frame's rectangle: a step of dx pixels turns it by -dx degrees. Showing and
// hiding the frame activates and deactivates the model with all its children.
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObjectCore.h"
#include "uikit/UIMove.h"
#include "uikit/UIPanel.h"

class UI3DFrame : public UIPanel, public UIHandler {
 public:
  // A drag area over rect, the frame's only child; position is where every model is put.
  UI3DFrame(const engine::Rect& rect, const engine::Vector3& position);

  // Remembers the model and moves it to the frame's position; its rotation stays.
  void SetModel(engine::GameObject* obj);
  // Null before SetModel, after ClearModels, or once the object is gone.
  engine::GameObject* GetModel() const { return m_Model.get(); }
  // Destroys the remembered model (at the end of the frame) and forgets it.
  void ClearModels();

  void Show() override;
  void Hide() override;
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

  UIMove* DragArea() const { return m_UIMove; }
  const engine::Vector3& Position() const { return m_Pos; }

 private:
  engine::Ref<engine::GameObject> m_Model;
  UIMove* m_UIMove = nullptr;  // owned by the panel
  engine::Vector3 m_Pos;
};
