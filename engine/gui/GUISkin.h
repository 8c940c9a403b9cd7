#pragma once
// A set of styles for the immediate-mode controls. The GUI starts every pass with the default
// skin (owned by the GUI subsystem, so changes to it last as long as the runtime); a skin that
// game code sets with GUI::SetSkin belongs to that code and lasts for the rest of the pass.
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/GUIStyle.h"

namespace engine {

class GUISkin {
 public:
  // The default look: light text, centred buttons, padded boxes.
  GUISkin();

  std::string name = "Default";
  std::string font;
  GUIStyle box, label, button, toggle, textField, textArea, window;
  GUIStyle horizontalSlider, horizontalSliderThumb, verticalSlider, verticalSliderThumb;
  std::vector<GUIStyle> customStyles;

  // A style by name (the built-in ones by their field names, then the custom ones); null when
  // there is none.
  GUIStyle* FindStyle(std::string_view styleName);
  // As FindStyle, but a missing name is logged and reads GUIStyle::none().
  const GUIStyle& GetStyle(std::string_view styleName);
};

}  // namespace engine
