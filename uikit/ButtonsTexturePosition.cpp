/*
 * Serves atlas rectangles and sizes from a table filled on the first getter call and kept from
 * then on. The values pass through AutoRect::AutoTex, so they carry the scale of the screen at
 * that moment, and later screen changes do not reach them. GetBulletsLogoRect stays outside the
 * table and scales afresh on each call.
 */
#include "uikit/ButtonsTexturePosition.h"

#include <optional>

#include "uikit/AutoRect.h"

namespace {

struct Table {
  engine::Rect buttonNormal, buttonPressed, soundButtonNormal, soundButtonPressed, label;
  engine::Vector2 middleSizeButton, smallSizeButton, tinySizeButton, largeLabelSize;
  engine::Rect day;
};

std::optional<Table>& Slot() {
  static std::optional<Table> table;
  return table;
}

const Table& Get() {
  std::optional<Table>& t = Slot();
  if (!t) {
    // The order must match Table's members, because the values are assigned by position. At width
    // 480 the normal button becomes (0, 0, 178, 58).
    t = Table{AutoRect::AutoTex(engine::Rect(0, 0, 356, 116)),
              AutoRect::AutoTex(engine::Rect(0, 116, 356, 116)),
              AutoRect::AutoTex(engine::Rect(356, 0, 148, 80)),
              AutoRect::AutoTex(engine::Rect(356, 80, 148, 80)),
              AutoRect::AutoTex(engine::Rect(0, 232, 260, 76)),
              AutoRect::AutoTex(engine::Vector2(356, 90)),
              AutoRect::AutoTex(engine::Vector2(250, 80)),
              AutoRect::AutoTex(engine::Vector2(226, 80)),
              AutoRect::AutoTex(engine::Vector2(360, 76)),
              AutoRect::AutoTex(engine::Rect(264, 232, 210, 108))};
  }
  return *t;
}

}  // namespace

const engine::Rect& ButtonsTexturePosition::ButtonNormal() { return Get().buttonNormal; }
const engine::Rect& ButtonsTexturePosition::ButtonPressed() { return Get().buttonPressed; }
const engine::Rect& ButtonsTexturePosition::SoundButtonNormal() { return Get().soundButtonNormal; }
const engine::Rect& ButtonsTexturePosition::SoundButtonPressed() {
  return Get().soundButtonPressed;
}
const engine::Rect& ButtonsTexturePosition::Label() { return Get().label; }
const engine::Vector2& ButtonsTexturePosition::MiddleSizeButton() {
  return Get().middleSizeButton;
}
const engine::Vector2& ButtonsTexturePosition::SmallSizeButton() { return Get().smallSizeButton; }
const engine::Vector2& ButtonsTexturePosition::TinySizeButton() { return Get().tinySizeButton; }
const engine::Vector2& ButtonsTexturePosition::LargeLabelSize() { return Get().largeLabelSize; }
const engine::Rect& ButtonsTexturePosition::Day() { return Get().day; }

engine::Rect ButtonsTexturePosition::GetBulletsLogoRect(int index) {
  if (index == 7) return engine::Rect(0, 0, 0, 0);
  // Cells count from 1 and sit side by side, 44 apart, so index 3 starts at x = 88 before scaling.
  return AutoRect::AutoTex(engine::Rect(44.0f * static_cast<float>(index - 1), 308, 44, 52));
}

// The getters return references into the table, so those taken before a reset must not be used
// after it.
void ButtonsTexturePosition::ResetForTests() { Slot().reset(); }
