#include "content/survival/MenuProbe.h"

#include "engine/core/Trace.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/manage/CharacterBadge.h"
#include "survival/manage/CharacterCreatorCanvas.h"
#include "survival/manage/MainMenuManager.h"

namespace content {

void MenuProbe::Update() {
  if (!engine::Trace::Enabled()) return;
  auto* menu = GetComponent<MainMenuManager>();
  auto* list = GetComponent<CharacterCreatorCanvas>();
  if (!menu || !list) return;
  const std::string page = menu->currentPanel ? menu->currentPanel->gameObject()->name : "";
  std::string badges;
  if (list->Canvas)
    for (engine::Transform* child : list->Canvas->transform()->children())
      if (child->GetComponent<CharacterBadge>()) badges += (badges.empty() ? "" : ",") + child->gameObject()->name;
  trace_.Emit(engine::TraceEvent("survmenu").Str("page", page).Str("badges", badges));
}

}  // namespace content
