/*
 * Builds the dialog's parts, lays them out from the picture's rectangle and turns events from
 * those parts into Yes or No. The constructor passes each part to Adopt and keeps a raw pointer
 * for the setters; of the tip and the close button, just one is created and the other pointer
 * stays null. The dialog is its own UI handler, so child events come to HandleEvent, which passes
 * the outcome to m_EventHandler.
 */
#include "uikit/UIDialog.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "uikit/AutoRect.h"
#include "uikit/Math.h"

UIDialog::UIDialog(DialogMode mode) : m_Mode(mode) {
  auto background = std::make_unique<UIImage>();
  auto text = std::make_unique<UIText>();
  auto block = std::make_unique<UIBlock>();
  block->SetRect(engine::Rect(0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())));
  // The order of the Adopt calls is the stacking order. Adopting the backdrop later would put it
  // over the picture and the message.
  m_Block = Adopt(std::move(block));
  m_BackgroundImg = Adopt(std::move(background));
  m_Text = Adopt(std::move(text));
  if (m_Mode == TAP_TO_DISMISS)
    m_TipText = Adopt(std::make_unique<UIText>());
  else
    m_CloseButton = Adopt(std::make_unique<UIClickButton>());
  SetUIHandler(this);
}

// Guards the parts that depend on the mode: for a null part it logs a warning and returns false,
// and the caller then leaves the pointer alone.
bool UIDialog::Has(const void* part, const char* setter) const {
  if (part) return true;
  engine::Debug::LogWarning(std::string("UIDialog.") + setter + ": the dialog has no such part in mode " +
                            std::to_string(static_cast<int>(m_Mode)));
  return false;
}

void UIDialog::SetBackgroundTexture(std::shared_ptr<engine::Material> material,
                                    const engine::Rect& textRect, const engine::Rect& posRect) {
  m_BackgroundImg->SetTexture(std::move(material), textRect, AutoRect::AutoSize(textRect));
  m_BackgroundImg->SetRect(posRect);
  // Puts the message and the tip back on the whole picture rectangle, so offsets applied earlier
  // are lost. The close button is not moved here; call SetCloseButtonOffset again after the
  // picture moves.
  m_Text->SetRect(posRect);
  if (m_TipText) m_TipText->SetRect(posRect);
}

void UIDialog::SetTextAreaOffset(const engine::Rect& rect) {
  // Width and height are added too, so negative values shrink the area: a picture at (100, 50,
  // 400, 300) with (20, 10, -40, -20) gives (120, 60, 360, 280).
  m_Text->SetRect(Math::AddRect(m_BackgroundImg->Rect(), rect));
}

void UIDialog::SetTipTextOffset(const engine::Rect& rect) {
  if (Has(m_TipText, "SetTipTextOffset"))
    m_TipText->SetRect(Math::AddRect(m_BackgroundImg->Rect(), rect));
}

void UIDialog::SetCloseButtonTexture(std::shared_ptr<engine::Material> material,
                                     const engine::Rect& normalRect,
                                     const engine::Rect& pressedRect) {
  if (!Has(m_CloseButton, "SetCloseButtonTexture")) return;
  m_CloseButton->SetTexture(UIButtonBase::Normal, material, normalRect);
  m_CloseButton->SetTexture(UIButtonBase::Pressed, std::move(material), pressedRect);
}

void UIDialog::SetCloseButtonOffset(engine::Vector2 offset, engine::Vector2 size) {
  if (!Has(m_CloseButton, "SetCloseButtonOffset")) return;
  const engine::Rect& bg = m_BackgroundImg->Rect();
  // Unlike the text offsets, size is the button's full size and is not added to the picture's.
  m_CloseButton->SetRect(engine::Rect(bg.x + offset.x, bg.y + offset.y, size.x, size.y));
}

void UIDialog::SetText(const std::string& font, const std::string& text,
                       const engine::Color& color) {
  m_Text->Set(font, text, color);
}

void UIDialog::SetText(const std::string& text) { m_Text->SetText(text); }

void UIDialog::SetTipText(const std::string& font, const std::string& text,
                          const engine::Color& color) {
  if (Has(m_TipText, "SetTipText")) m_TipText->Set(font, text, color);
}

void UIDialog::SetButtonTexture(std::shared_ptr<engine::Material>, const engine::Rect&,
                                const engine::Rect&, engine::Vector2) {}
void UIDialog::SetYesButtonOffset(engine::Vector2, engine::Vector2) {}
void UIDialog::SetNoButtonOffset(engine::Vector2, engine::Vector2) {}
void UIDialog::SetYesButtonText(const std::string&, const std::string&, const engine::Color&) {}
void UIDialog::SetYesButtonText(const std::string&) {}
void UIDialog::SetNoButtonText(const std::string&, const std::string&, const engine::Color&) {}
void UIDialog::SetNoButtonText(const std::string&) {}

void UIDialog::Draw() { UIPanel::Draw(); }

// Tells events apart by the sender's pointer alone; the command is ignored, and events from other
// children fall through without effect.
void UIDialog::HandleEvent(UIControl* control, int, float, float) {
  if (m_CloseButton && control == m_CloseButton) {
    if (m_EventHandler) m_EventHandler->No();
  } else if (control == m_BackgroundImg && m_Mode == TAP_TO_DISMISS) {
    // Hiding comes before the report, so a receiver that shows the dialog again from Yes is not
    // undone by a later Hide.
    Hide();
    if (m_EventHandler) m_EventHandler->Yes();
  }
}
