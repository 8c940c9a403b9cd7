/*
 * Reads back what the last GUI pass recorded, without starting a pass. Both searches run over the
 * one list that Draws hands out, while GUIEvent::current goes through pass() and so begins the
 * frame's pass if needed.
 */
#include "engine/gui/GUIJournal.h"

#include "engine/gui/GUIEvent.h"
#include "engine/gui/GUISystem.h"

namespace engine {

const char* ToString(GUIDrawKind kind) {
  switch (kind) {
    case GUIDrawKind::Label: return "Label";
    case GUIDrawKind::Box: return "Box";
    case GUIDrawKind::Button: return "Button";
    case GUIDrawKind::RepeatButton: return "RepeatButton";
    case GUIDrawKind::Toggle: return "Toggle";
    case GUIDrawKind::TextField: return "TextField";
    case GUIDrawKind::TextArea: return "TextArea";
    case GUIDrawKind::PasswordField: return "PasswordField";
    case GUIDrawKind::Texture: return "Texture";
    case GUIDrawKind::Slider: return "Slider";
    case GUIDrawKind::Toolbar: return "Toolbar";
    case GUIDrawKind::Window: return "Window";
  }
  return "?";
}

const std::vector<GUIDraw>& GUIJournal::Draws() {
  // Static, so the returned reference stays valid when there is no runtime or no GUI.
  static const std::vector<GUIDraw> none;
  if (!Runtime::HasCurrent()) return none;
  const GUISystem* gui = Runtime::Current().Find<GUISystem>();
  return gui ? gui->lastPass().draws : none;
}

// Compares whole texts, case included. The pointer aims into the live list, so use it before
// another draw or pass changes that list.
const GUIDraw* GUIJournal::Find(std::string_view text) {
  for (const GUIDraw& d : Draws())
    if (d.text == text) return &d;
  return nullptr;
}

std::vector<GUIDraw> GUIJournal::OfKind(GUIDrawKind kind) {
  std::vector<GUIDraw> out;
  for (const GUIDraw& d : Draws())
    if (d.kind == kind) out.push_back(d);
  return out;
}

GUIEvent& GUIEvent::current() { return GUISystem::Current().pass().event; }

}  // namespace engine
