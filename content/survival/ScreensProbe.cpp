/*
 * Boils the HUD's screens down to one event with five fields, gathered anew in each LateUpdate.
 * All five go through a single ChangeTrace, so a change in one resends the whole line. The drag,
 * prompt and stock fields stay empty while their source is closed or unset.
 */
#include "content/survival/ScreensProbe.h"

#include <vector>

#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "survival/manage/GUIScoreBar.h"
#include "survival/manage/GUIScoreBarLoader.h"
#include "survival/manage/GUITeamBar.h"
#include "survival/manage/PanelInstance.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/DragItem.h"
#include "survival/world/GUIIStockItemLoader.h"
#include "survival/world/GUIItemCollector.h"
#include "survival/world/ItemCollector.h"
#include "survival/world/ItemData.h"
#include "survival/world/PlayerHUDCanvas.h"
#include "survival/world/TooltipTrade.h"

namespace content {
namespace {

// A text that is unset or hidden, by itself or through a parent, reads as an empty string.
std::string Shown(const engine::Text* text) { return text && text->gameObject()->activeInHierarchy() ? text->text : std::string(); }

}  // namespace

void ScreensProbe::LateUpdate() {
  if (!engine::Trace::Enabled()) return;
  auto* hud = GetComponent<PlayerHUDCanvas>();
  if (!hud) return;
  std::vector<std::string> pages;
  // This tests the page's own flag, so a page counts as open even while a parent is hidden.
  for (const auto& page : hud->Pages)
    if (page && page->gameObject()->activeSelf()) pages.push_back(page->gameObject()->name);
  std::string drag;
  // A set m_DraggingIcon marks the item in hand. Its name is reached through the grid view and
  // that view's slot, and either may be unset. If several items were dragged, the last one found
  // would be traced.
  for (DragItem* item : engine::GameObject::FindObjectsOfType<DragItem>())
    if (item->m_DraggingIcon)
      if (GUIItemCollector* view = item->GUIItem.get())
        if (ItemCollector* slot = view->Slot(); slot && slot->Item) drag = slot->Item->ItemName;
  std::string prompt;
  if (TooltipTrade* trade = TooltipTrade::tooltip.get(); trade && trade->Shown() && trade->Number) prompt = trade->Number->text();
  std::string stock;
  if (GUIIStockItemLoader* second = hud->SecondItemLoader.get(); second && second->gameObject()->activeInHierarchy())
    if (CharacterInventory* inventory = second->currentInventory.get()) stock = inventory->GetItemDataText();
  // Entries follow the order of the canvas's children, so a team header stays ahead of the rows
  // placed after it.
  std::vector<std::string> rows;
  for (GUIScoreBarLoader* board : engine::GameObject::FindObjectsOfType<GUIScoreBarLoader>())
    if (engine::RectTransform* canvas = board->Canvas.get())
      for (engine::Transform* child : canvas->transform()->children()) {
        if (auto* header = child->GetComponent<GUITeamBar>()) rows.push_back(Shown(header->TeamName.get()));
        // A row "Bot" with 4 kills and 1 death gives "Bot 4 1". The separating spaces stay even
        // when a part is hidden, so the entry still exists with gaps in it.
        if (auto* row = child->GetComponent<GUIScoreBar>())
          rows.push_back(Shown(row->Name.get()) + " " + Shown(row->Kills.get()) + " " + Shown(row->Deads.get()));
      }

  trace_.Emit(engine::TraceEvent("screen")
                  .StrList("pages", pages)
                  .Str("drag", drag)
                  .Str("prompt", prompt)
                  .Str("stock", stock)
                  .StrList("rows", rows));
}

}  // namespace content
