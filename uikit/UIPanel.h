#pragma once
// A control that holds other controls: the unit from which sprite screens are built (one page
// or box each) and the base of the toolkit's composite widgets. Created hidden and disabled;
// Show and Hide set both flags and touch nothing else, so children come back as they were.
//
// Children draw in order of addition and are offered touches in reverse; the panel tests neither
// its own flags nor its own rectangle there (its container skips it while it is disabled). A
// child's event goes to the panel's handler with the child as source or, with no handler, to
// the panel's parent with the panel as source.
//
// Children are not owned, except those handed over with Adopt, which live as long as the panel.
#include <memory>
#include <vector>

#include "uikit/UIContainer.h"
#include "uikit/UIControl.h"

class UIPanel : public UIControl, public UIContainer {
 public:
  UIPanel();

  void Draw() override;
  bool HandleInput(UITouchInner touch) override;

  // Passed to the panel's own parent unchanged.
  void DrawSprite(UISprite* sprite) override;
  void SendEvent(UIControl* control, int command, float wparam, float lparam) override;
  // Appends the child and makes the panel its parent; adding a control twice lists it twice.
  void Add(UIControl* control) override;

  // Per-frame hook for panel animations; screens call it, the UIManager never does.
  virtual void UpdateLogic() {}
  virtual void Hide();
  virtual void Show();

  // Adds a child that the panel keeps alive for its own lifetime.
  template <class T>
  T* Adopt(std::unique_ptr<T> control) {
    T* raw = control.get();
    m_Owned.push_back(std::move(control));
    Add(raw);
    return raw;
  }

  // Null switches the panel to passing events upward.
  void SetUIHandler(UIHandler* handler) { m_UIHandler = handler; }
  UIHandler* GetUIHandler() const { return m_UIHandler; }
  const std::vector<UIControl*>& Controls() const { return m_Controls; }

 protected:
  // Empties the child list and frees the adopted children.
  void RemoveAllControls();

  std::vector<UIControl*> m_Controls;
  UIHandler* m_UIHandler = nullptr;  // not owned

 private:
  std::vector<std::unique_ptr<UIControl>> m_Owned;
};
