#pragma once
// An image with a caption drawn over it (a labelled plate). The caption's quads pass through
// the image to its parent; the caption itself reports nothing, while the image still sends its
// Click as any image does.
#include <string>

#include "engine/core/Color.h"
#include "uikit/UIImage.h"
#include "uikit/UIText.h"

class UITextImage : public UIImage, public UIContainer {
 public:
  UITextImage() = default;

  // The caption, centred in the image's rectangle as it is now.
  void SetText(const std::string& font, const std::string& text, const engine::Color& color);
  void SetText(const std::string& text) { m_Text.SetText(text); }
  // Also puts the caption on the image's rectangle again, following a moved image.
  void SetTextAlign(UIText::enAlignStyle style);
  UIText& Text() { return m_Text; }

  void Draw() override;

  void DrawSprite(UISprite* sprite) override;
  void SendEvent(UIControl*, int, float, float) override {}
  void Add(UIControl*) override {}

 private:
  UIText m_Text;
};
