#pragma once
// The credits: one full-screen "Credits" picture and a return button back to the options panel,
// whose last child it is (so while shown it lies on top and is offered touches first).
#include <string>

#include "engine/core/Rect.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIImage.h"
#include "uikit/UIPanel.h"

struct CreditsMenuUIPosition {
  engine::Rect Background{0, 0, 960, 640};
  engine::Rect ReturnButton{24, 6, 130, 70};
};

// The "Credits" atlas.
struct CreditsMenuTexturePosition {
  engine::Rect Background;
  static const CreditsMenuTexturePosition& Get();
  static void ResetForTests();
};

class CreditsMenuUI : public UIPanel, public UIHandler {
 public:
  CreditsMenuUI();
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

 private:
  CreditsMenuUIPosition uiPos;
  UIImage background;
  UIClickButton returnButton;
};
