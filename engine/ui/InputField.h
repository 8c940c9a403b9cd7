#pragma once
// A one-line (or multi-line) text entry on a canvas. Its text is shown in textComponent (as
// asterisks for passwords) and the placeholder is shown while the text is empty. A click
// focuses it; it loses focus when something else is selected or Return is pressed (single
// line), and then onEndEdit runs with the text. While focused it takes, in its frame step, the
// text typed this frame (Input::inputString, which the input script's "type" fills); tests may
// also type with TypeText.
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType {
    Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress,
    Password, Pin, Custom
  };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  InputField() = default;
  // A copy starts unfocused.
  InputField(const InputField& other)
      : Selectable(other),
        textComponent(other.textComponent),
        placeholder(other.placeholder),
        contentType(other.contentType),
        lineType(other.lineType),
        characterLimit(other.characterLimit),
        readOnly(other.readOnly),
        onValueChanged(other.onValueChanged),
        onEndEdit(other.onEndEdit),
        text_(other.text_) {}

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  int characterLimit = 0;  // 0: none
  bool readOnly = false;
  UIEventT<std::string> onValueChanged;
  UIEventT<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // Cuts the text to characterLimit; raises onValueChanged when the text changes.
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  // Ends editing: onEndEdit runs when the field was focused.
  void DeactivateInputField();

  // Types into the field as a keyboard would while it is focused: characters the content type
  // rejects are dropped, '\b' deletes the last character, '\n' ends a single-line edit.
  void TypeText(std::string_view chars);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Set(std::string value, bool notify);
  bool Accepts(char c, const std::string& current) const;
  void UpdateLabel();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
