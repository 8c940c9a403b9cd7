/*
 * Each frame, with tracing on, reads the aiming component, the button panel and the gold
 * preference afresh and hands them to trace_ as one "touch" event.
 */
#include "content/survival/TouchProbe.h"

#include "engine/core/Trace.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/Botoes.h"
#include "survival/manage/DetectarObjetos_Qel.h"

namespace content {

void TouchProbe::Update() {
  if (!engine::Trace::Enabled()) return;
  const DetectarObjetos_Qel* mira = DetectarObjetos_Qel::Find();
  std::string shown;
  // Without a panel the text stays empty, just as when no listed button is active. Names follow
  // the table's order, so Axe and Use shown together give "Use,Axe", and the same buttons always
  // give the same text.
  if (const Botoes* panel = engine::GameObject::FindObjectOfType<Botoes>()) {
    const std::pair<const char*, const engine::Ref<engine::GameObject>*> buttons[] = {
        {"Use", &panel->UseButton}, {"Fire", &panel->FireButton}, {"On", &panel->On},
        {"Off", &panel->Off},       {"Axe", &panel->Axe},         {"Granade", &panel->Granade}};
    for (const auto& [name, button] : buttons)
      if (*button && (*button)->activeSelf()) shown += std::string(shown.empty() ? "" : ",") + name;
  }
  const bool automatic = mira && mira->Automatico, itemuse = mira && mira->itemuse;
  const int gold = engine::Prefs::GetInt("Gold", 0);
  trace_.Emit(engine::TraceEvent("touch").Bool("auto", automatic).Bool("itemuse", itemuse).Str("panel", shown).Int("gold", gold));
}

}  // namespace content
