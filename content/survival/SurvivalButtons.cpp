/*
 * Adds a button to a canvas and wires its click to methods of one target object, given by name.
 */
#include "content/survival/SurvivalButtons.h"

namespace content {

engine::Button* Bound(kit::CanvasBuilder& canvas, const std::string& path, const kit::RectDef& rect,
                      const std::string& label, engine::GameObject* target, std::initializer_list<const char*> methods,
                      const char* arg) {
  engine::Button* button = canvas.AddButton(path, rect, label);
  for (const char* method : methods) {
    // The same argument goes to each method. An empty string still counts as an argument; only
    // null wires the call without one.
    if (arg)
      button->onClick.AddPersistent(target, method, std::string(arg));
    else
      button->onClick.AddPersistent(target, method);
  }
  return button;
}

}  // namespace content
