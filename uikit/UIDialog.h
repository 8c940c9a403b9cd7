#pragma once
// A modal message box built as a panel: a full-screen backdrop that swallows every touch, a
// background picture, a message and, by mode, a tip line (tap to dismiss) or a close button.
// Children, bottom to top: backdrop, picture, message, tip or close button; the dialog owns them.
//
// Outcomes go to the UIDialogEventHandler, never to the dialog's container. A TAP_TO_DISMISS
// dialog hides itself when its picture is tapped and reports Yes; a YES_OR_NO dialog reports No
// when its close button is clicked and stays shown until the receiver hides it.
//
// The owner adds it to its UIManager after the page panels, so that it is drawn on top and is
// offered touches first. Set the background rectangle before the offset setters, which read it.
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "uikit/UIBlock.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIDialogEventHandler.h"
#include "uikit/UIImage.h"
#include "uikit/UIPanel.h"
#include "uikit/UIText.h"

class UIDialog : public UIPanel, public UIHandler {
 public:
  enum DialogMode { TAP_TO_DISMISS = 0, YES_OR_NO = 1 };

  // Hidden and disabled; the backdrop covers the screen as it is now and keeps that size.
  explicit UIDialog(DialogMode mode);

  DialogMode Mode() const { return m_Mode; }
  // Not owned. With none set, outcomes are dropped (a tap still dismisses).
  void SetDialogEventHandler(UIDialogEventHandler* handler) { m_EventHandler = handler; }

  // The picture: textRect of material at its own size, placed at posRect; the message and the
  // tip get posRect too.
  void SetBackgroundTexture(std::shared_ptr<engine::Material> material,
                            const engine::Rect& textRect, const engine::Rect& posRect);
  // Message (tip) rectangle = background rectangle + rect, component by component.
  void SetTextAreaOffset(const engine::Rect& rect);
  void SetTipTextOffset(const engine::Rect& rect);
  void SetCloseButtonTexture(std::shared_ptr<engine::Material> material,
                             const engine::Rect& normalRect, const engine::Rect& pressedRect);
  // Close button rectangle = (background x + offset x, background y + offset y, size).
  void SetCloseButtonOffset(engine::Vector2 offset, engine::Vector2 size);
  void SetText(const std::string& font, const std::string& text, const engine::Color& color);
  // The string only; font and colour stay.
  void SetText(const std::string& text);
  void SetTipText(const std::string& font, const std::string& text, const engine::Color& color);

  // Kept for the screens that call them: a dialog has no yes or no buttons, so they do nothing.
  void SetButtonTexture(std::shared_ptr<engine::Material> material, const engine::Rect& normalRect,
                        const engine::Rect& pressedRect, engine::Vector2 textureSize);
  void DisableNoButton() {}
  void SetYesButtonOffset(engine::Vector2 offset, engine::Vector2 size);
  void SetNoButtonOffset(engine::Vector2 offset, engine::Vector2 size);
  void SetYesButtonText(const std::string& font, const std::string& text,
                        const engine::Color& color);
  void SetYesButtonText(const std::string& text);
  void SetNoButtonText(const std::string& font, const std::string& text,
                       const engine::Color& color);
  void SetNoButtonText(const std::string& text);

  void Draw() override;
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

  UIBlock* Block() const { return m_Block; }
  UIImage* BackgroundImage() const { return m_BackgroundImg; }
  UIText* Text() const { return m_Text; }
  UIText* TipText() const { return m_TipText; }              // null in YES_OR_NO
  UIClickButton* CloseButton() const { return m_CloseButton; }  // null in TAP_TO_DISMISS

 protected:
  DialogMode m_Mode;
  UIImage* m_BackgroundImg = nullptr;
  UIText* m_Text = nullptr;
  UIText* m_TipText = nullptr;
  UIClickButton* m_CloseButton = nullptr;
  UIDialogEventHandler* m_EventHandler = nullptr;  // not owned
  UIBlock* m_Block = nullptr;

 private:
  // Logs a setter called for the part the mode lacks; true when the part is there.
  bool Has(const void* part, const char* setter) const;
};
