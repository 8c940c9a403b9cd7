/*
 * Watches the TutorialScript on the same object after the frame's updates and emits one trace
 * event when the step number differs from the last one traced.
 */
#include "content/arena/TutorialProbe.h"

#include "arena/core/TutorialScript.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Text.h"

namespace content {

void TutorialProbe::LateUpdate() {
  auto* tutorial = GetComponent<TutorialScript>();
  if (!engine::Trace::Enabled() || !tutorial || !tutorial->CurrentStep()) return;
  // Steps are traced from 1, so step 0 appears as 1, and lastStep's initial -1 lets the first one
  // through.
  int step = tutorial->CurrentStepNum() + 1;
  if (step == lastStep) return;
  lastStep = step;
  engine::TraceEvent e("tutorial");
  e.Int("step", step);
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  engine::Transform* dialog = canvas ? canvas->transform()->Find("DialogBtn") : nullptr;
  // A missing canvas or dialog is traced as 0 and leaves out the text.
  e.Int("dialog", dialog && dialog->gameObject()->activeSelf() ? 1 : 0);
  engine::Transform* text = dialog ? dialog->Find("dialog_txt") : nullptr;
  if (auto* label = text ? text->gameObject()->GetComponent<engine::Text>() : nullptr) e.Str("text", label->text);
  engine::Trace::Emit(e);
}

}  // namespace content
