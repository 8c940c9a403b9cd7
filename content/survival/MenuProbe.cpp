#include "content/survival/MenuProbe.h"

#include "engine/core/Trace.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "services/DailyGiftController.h"
#include "services/DailyGiftItem.h"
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
  // The gift cells once the gift page has set itself up: each cell's status and the gold.
  if (auto* gifts = engine::GameObject::FindObjectOfType<DailyGiftController>(true); gifts && !gifts->items.empty()) {
    std::string cells;
    for (const auto& cell : gifts->items)
      if (cell) cells += std::to_string(cell->status());
    gifts_.Emit(engine::TraceEvent("gifts").Str("cells", cells).Int("gold", engine::Prefs::GetInt("Gold", 0)));
  }
}

}  // namespace content
