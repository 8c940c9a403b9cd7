#pragma once
// A select button with a caption drawn over it, in the caption's own colour (see UITextButton).
#include <string>

#include "engine/core/Color.h"
#include "uikit/UISelectButton.h"
#include "uikit/UIText.h"

class UITextSelectButton : public UISelectButton, public UIContainer {
 public:
  UITextSelectButton() = default;

  // The caption, centred in the button's rectangle as it is now.
  void SetText(const std::string& font, const std::string& text, const engine::Color& color);
  void SetText(const std::string& text) { m_Text.SetText(text); }
  UIText& Text() { return m_Text; }

  void Draw() override;

  void DrawSprite(UISprite* sprite) override;
  void SendEvent(UIControl* control, int command, float wparam, float lparam) override;
  void Add(UIControl*) override {}

 private:
  UIText m_Text;
};
