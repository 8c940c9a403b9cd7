#pragma once
// Every draw of the current GUI pass, in call order; cleared when the next pass begins. This is
// what a renderer would draw, and what tests read.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class GUIDrawKind {
  Label, Box, Button, RepeatButton, Toggle, TextField, TextArea, PasswordField, Texture,
  Slider, Toolbar, Window
};

const char* ToString(GUIDrawKind kind);

struct GUIDraw {
  GUIDrawKind kind = GUIDrawKind::Label;
  Rect rect;      // screen pixels from the top-left corner, after GUI matrix and groups
  std::string text;
  Color color = Color::white();            // text colour (texture tint for textures)
  Color backgroundColor = Color::white();  // background tint
  std::shared_ptr<Texture> texture;        // the content image or the drawn texture
  std::string style;                       // the style's name
  int fontSize = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
  int depth = 0;
  bool enabled = true;
  float value = 0;  // a toggle's state (0 or 1), a slider's value, a toolbar cell's selection,
                    // a window's id
};

class GUIJournal {
 public:
  // The current runtime's draws of this pass (empty when no GUI ran).
  static const std::vector<GUIDraw>& Draws();
  // The first draw with exactly that text, or null.
  static const GUIDraw* Find(std::string_view text);
  static std::vector<GUIDraw> OfKind(GUIDrawKind kind);
};

}  // namespace engine
