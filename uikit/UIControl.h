#pragma once
// Base of every sprite control: a plain object (not a scene component) that a screen creates
// in code and adds to exactly one container, which is its only way to draw and to report.
//
// The rectangle and clip setters are virtual: kinds that place sprites replace them to move or
// cut their sprites too, so a control set through this base moves as its kind does.
#include <string>
#include <utility>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "uikit/DrawState.h"
#include "uikit/UIContainer.h"
#include "uikit/UITouchInner.h"

class UIControl {
 public:
  UIControl() = default;
  virtual ~UIControl() = default;
  UIControl(const UIControl&) = delete;
  UIControl& operator=(const UIControl&) = delete;

  // Half-open: the left and lower edges are inside, the right and upper edges outside. With
  // clipping on, the point must also lie inside the clip rectangle the same way.
  virtual bool PtInRect(engine::Vector2 point);
  // Hands this frame's sprites to the parent, bottom first; nothing in the base.
  virtual void Draw() {}
  // Per-frame hook, called by the UIManager before Draw, hidden controls included.
  virtual void Update() {}
  // Offered one touch; true when the control takes it.
  virtual bool HandleInput(UITouchInner touch);

  // Containers call it from Add.
  void SetParent(UIContainer* parent) {
    if (parent != m_Parent) DrawState::Changed();
    m_Parent = parent;
  }
  UIContainer* Parent() const { return m_Parent; }

  // The name a scripted click finds the control by among its container's controls (see
  // UIManager::ScriptedClick); empty for none.
  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }

  int Id() const { return m_Id; }
  void SetId(int id) { m_Id = id; }
  const engine::Rect& Rect() const { return m_Rect; }
  virtual void SetRect(const engine::Rect& rect) { m_Rect = rect; }
  bool Visible() const { return m_Visible; }
  void SetVisible(bool visible) { m_Visible = visible; }
  bool Enable() const { return m_Enable; }
  void SetEnable(bool enable) { m_Enable = enable; }

  // Limits hit testing to the clip rectangle. UIControlVisible replaces both to cut its
  // sprites as well.
  virtual void SetClip(const engine::Rect& clipRect) {
    m_ClipRect = clipRect;
    m_Clip = true;
  }
  virtual void ClearClip() { m_Clip = false; }
  bool Clip() const { return m_Clip; }
  const engine::Rect& ClipRect() const { return m_ClipRect; }

  // Told of every event a control reports to a panel or a screen, before it is handled. For
  // suites that watch where a tap lands; the game sets none.
  static inline void (*reported)(UIControl* control, int command) = nullptr;

 protected:
  // The half-open test of one rectangle.
  static bool Inside(const engine::Rect& r, engine::Vector2 p) {
    return r.x <= p.x && p.x < r.x + r.width && r.y <= p.y && p.y < r.y + r.height;
  }

  UIContainer* m_Parent = nullptr;  // not owned
  int m_Id = 0;                     // free for the owner; the toolkit never reads it
  std::string m_Name;
  engine::Rect m_Rect;
  Tracked<bool> m_Visible = true;
  Tracked<bool> m_Enable = true;
  bool m_Clip = false;
  engine::Rect m_ClipRect;
};
