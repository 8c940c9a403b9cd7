#pragma once
// The root of one sprite screen: owns the ordered list of top-level controls (not the controls
// themselves), a child object "UIMesh" with the screen's mesh and a child object "SpriteCamera"
// with its camera. In the late frame step it draws its controls in order of addition (the first
// added lies at the bottom) and rebuilds the mesh; touches are offered top-most first; control
// events go to one UIHandler, or nowhere when none is set.
//
// A screen adds the component, calls SetParameter (before the component starts), sets itself
// as the handler and adds its controls; in its frame step it offers each record of
// iPhoneInputMgr::MockTouches() to HandleInput.
//
// The input script's "click PATH" reaches named controls (UIControl::SetName) after the canvas
// (rank 1 of Input's click handlers): the path is the path of the object that carries the
// UIManager, then the names of the controls from a top-level one down through panels
// ("MapScreen/MapPanel/Play"). The click is a press and release at the control's centre
// through iPhoneInputMgr, so the screen's own touch handling takes it, over two frames.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "uikit/SpriteCamera.h"
#include "uikit/UIContainer.h"
#include "uikit/UIControl.h"
#include "uikit/UIMesh.h"

class UIManager : public engine::Behaviour, public UIContainer {
 public:
  int LAYER = 0;       // render layer of the mesh, and the only layer its camera draws
  int DEPTH = 0;       // camera depth among the scene's cameras (higher draws later)
  bool CLEAR = false;  // the camera clears to black before drawing

  UIManager() = default;
  UIManager(const UIManager&) = delete;

  // Takes effect when the component starts; later calls only change the stored values.
  void SetParameter(int layer, int depth, bool clear);
  // A handler that is a component (the screen, as a rule) is dropped when that component is
  // destroyed, so a manager that outlives its screen sends its events nowhere.
  void SetUIHandler(UIHandler* handler);

  void Add(UIControl* control) override;
  void Remove(UIControl* control);
  void RemoveAll() {
    m_Controls.clear();
    DrawState::Changed();
  }
  const std::vector<UIControl*>& Controls() const { return m_Controls; }

  // Offers one touch to the enabled controls from the last added to the first; true at the
  // first that takes it. Visibility plays no part.
  bool HandleInput(const UITouchInner& touch);

  void DrawSprite(UISprite* sprite) override;
  void SendEvent(UIControl* control, int command, float wparam, float lparam) override;

  // Null until the component has started.
  UIMesh* GetUIMesh() const { return m_UIMesh.get(); }
  SpriteCamera* GetSpriteCamera() const { return m_SpriteCamera.get(); }

  // The control at the path, or null when the path names none (see above).
  static UIControl* FindControl(const std::string& path);
  // A scripted click on the control at the path; false when the path names no control.
  static bool ScriptedClick(const std::string& path);
  // Every control path of the live screens, for the warning of a click that finds none.
  static std::vector<std::string> ClickPaths();

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void DrawControl(UIControl* control);
  engine::Ref<UIMesh> m_UIMesh;
  engine::Ref<SpriteCamera> m_SpriteCamera;
  UIHandler* m_UIHandler = nullptr;  // not owned
  UIMesh* m_Drawing = nullptr;       // the mesh, while a control draws
  // What the mesh's list was drawn from: the screen's revision, whether a control drawn then
  // follows the clock, and the mesh itself.
  uint64_t m_DrawnAt = 0;
  bool m_DrawnLive = false;
  const UIMesh* m_DrawnMesh = nullptr;
  engine::Ref<engine::Component> m_HandlerComponent;
  bool m_HandlerIsComponent = false;
  std::vector<UIControl*> m_Controls;
};
