/*
 * Changes to the text pass through Set, which limits and stores it, refreshes the label and then
 * notifies. Typed characters come from Update through TypeText, which filters them and hands the
 * result to SetText, so listeners run during typing. Focus gates typing, and it ends in
 * DeactivateInputField, which is where onEndEdit is raised.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Cuts at a character boundary so UTF-8 text stays whole.
std::string Limit(std::string s, int limit) {
  if (limit <= 0) return s;
  int count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    // Stops at the lead byte of the first character too many: "héllo" with limit 2 is cut at byte
    // 3, giving "hé".
    if (count == limit) return s.substr(0, i);
    ++count;
  }
  return s;
}

size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

void InputField::SetText(std::string value) { Set(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

void InputField::Set(std::string value, bool notify) {
  value = Limit(std::move(value), characterLimit);
  if (lineType == LineType::SingleLine) std::erase(value, '\n');
  // Compared after the clean-up, so a key typed at the limit leaves the text equal and raises no
  // event.
  if (value == text_) return;
  text_ = std::move(value);
  UpdateLabel();
  // Runs last, so a listener sees the new text and label, and setting the same text again from it
  // stops at the comparison above.
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (Text* t = textComponent.get())
    t->text = contentType == ContentType::Password || contentType == ContentType::Pin
                  ? std::string(CodePoints(text_), '*')
                  : text_;
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

bool InputField::Accepts(char c, const std::string& current) const {
  unsigned char u = static_cast<unsigned char>(c);
  switch (contentType) {
    case ContentType::IntegerNumber:
      // A minus is taken only as the first character.
      return std::isdigit(u) || (c == '-' && current.empty());
    case ContentType::DecimalNumber:
      return std::isdigit(u) || (c == '-' && current.empty()) ||
             (c == '.' && current.find('.') == std::string::npos);
    case ContentType::Pin:
      return std::isdigit(u);
    case ContentType::Alphanumeric:
      return std::isalnum(u);
    default:
      return c != '\n' || lineType == LineType::MultiLineNewline;
  }
}

void InputField::ActivateInputField() {
  if (readOnly || !IsInteractable() || focused_) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field again does not raise
  // onEndEdit twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::TypeText(std::string_view chars) {
  if (!focused_) return;
  for (char c : chars) {
    // A listener or a newline may have ended the edit on an earlier character; the rest is
    // dropped.
    if (!focused_) return;
    if (c == '\b') {
      if (text_.empty()) continue;
      // Trailing continuation bytes go first, then the lead byte, so "é" is deleted whole.
      std::string s = text_;
      while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
      if (!s.empty()) s.pop_back();
      SetText(s);
    } else if (c == '\n' && lineType != LineType::MultiLineNewline) {
      DeactivateInputField();
    } else if (Accepts(c, text_)) {
      SetText(text_ + c);
    }
  }
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::Start() { UpdateLabel(); }

void InputField::Update() {
  if (focused_ && !Input::inputString().empty()) TypeText(Input::inputString());
  if (focused_ && lineType != LineType::MultiLineNewline &&
      Input::GetKeyDown(KeyCode::Return)) {
    // Done before the selection is cleared, so an OnDeselect that follows finds the field
    // unfocused.
    DeactivateInputField();
    auto* es = EventSystem::current();
    if (es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
  }
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace engine
