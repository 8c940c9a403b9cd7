/*
 * Scales the two atlas rectangles on first use and returns references into one shared table. The
 * screen size must be known by then, and ResetForTests ends the life of references handed out
 * earlier.
 */
#include "uikit/DialogTexturePosition.h"

#include <optional>

#include "uikit/AutoRect.h"

namespace {

struct Table {
  engine::Rect dialog, textBox;
};

std::optional<Table>& Slot() {
  static std::optional<Table> table;
  return table;
}

const Table& Get() {
  std::optional<Table>& t = Slot();
  if (!t) {
    t = Table{AutoRect::AutoTex(engine::Rect(0, 0, 574, 306)),
              AutoRect::AutoTex(engine::Rect(0, 306, 490, 176))};
  }
  return *t;
}

}  // namespace

const engine::Rect& DialogTexturePosition::Dialog() { return Get().dialog; }
const engine::Rect& DialogTexturePosition::TextBox() { return Get().textBox; }

void DialogTexturePosition::ResetForTests() { Slot().reset(); }
