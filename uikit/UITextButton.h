#pragma once
// A click button with a caption drawn over it, orange at rest and yellow while pressed unless
// other colours are set. The caption is no child: the button draws it and passes its quads on
// to its own parent; it takes no touches. Set the button's rectangle before SetText, which
// places the caption there (a later move of the button leaves the caption behind).
#include <string>

#include "arena/core/ColorName.h"
#include "engine/core/Color.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIText.h"

class UITextButton : public UIClickButton, public UIContainer {
 public:
  static constexpr engine::Color fontColor_orange = Dunmarsh::ColorName::fontColor_orange;
  static constexpr engine::Color fontColor_yellow = Dunmarsh::ColorName::fontColor_yellow;

  UITextButton() = default;

  // The caption, centred in the button's rectangle as it is now.
  void SetText(const std::string& font, const std::string& text, const engine::Color& color);
  void SetText(const std::string& text) { m_Text.SetText(text); }
  void SetTextColor(const engine::Color& normalColor, const engine::Color& pressedColor);
  UIText& Text() { return m_Text; }

  // The state's picture, then the caption in the colour of the state (a Disabled state keeps
  // the colour it had).
  void Draw() override;

  void DrawSprite(UISprite* sprite) override;
  void SendEvent(UIControl* control, int command, float wparam, float lparam) override;
  void Add(UIControl*) override {}

 private:
  UIText m_Text;
  engine::Color m_NormalColor = fontColor_orange;
  engine::Color m_PressedColor = fontColor_yellow;
};
