/*
 * Reads four parts of the menu in each Update and gives each its own ChangeTrace, so a change in
 * one does not resend the others. The page and the badges come from components on the probe's own
 * object, and without both of those nothing is traced. The gifts, the rooms and the connecting
 * panel are searched for among the scene's objects, and each is skipped while it is absent.
 */
#include "content/survival/MenuProbe.h"

#include "engine/core/Trace.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "services/DailyGiftController.h"
#include "services/DailyGiftItem.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/ConnectingEvent.h"
#include "survival/manage/GUIGameRoom.h"
#include "survival/manage/GUIGameRoomLoader.h"
#include "survival/manage/GameNetwork.h"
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
  // Names are joined by commas in child order, such as "A,B"; children without a CharacterBadge
  // are passed over.
  std::string badges;
  if (list->Canvas)
    for (engine::Transform* child : list->Canvas->transform()->children())
      if (child->GetComponent<CharacterBadge>()) badges += (badges.empty() ? "" : ",") + child->gameObject()->name;
  trace_.Emit(engine::TraceEvent("survmenu").Str("page", page).Str("badges", badges));
  // The gift cells once the gift page has set itself up: each cell's status and the gold.
  if (auto* gifts = engine::GameObject::FindObjectOfType<DailyGiftController>(true); gifts && !gifts->items.empty()) {
    // One digit per cell in list order: statuses 2, 1 and 0 give "210". An unset cell adds no
    // digit.
    std::string cells;
    for (const auto& cell : gifts->items)
      if (cell) cells += std::to_string(cell->status());
    gifts_.Emit(engine::TraceEvent("gifts").Str("cells", cells).Int("gold", engine::Prefs::GetInt("Gold", 0)));
  }
  // The room list's rows and the match chosen; the connecting panel's text and preloading mark.
  if (auto* rooms = engine::GameObject::FindObjectOfType<GUIGameRoomLoader>(true); rooms && rooms->Canvas) {
    std::vector<std::string> rows;
    for (engine::Transform* child : rooms->Canvas->transform()->children())
      if (auto* room = child->GetComponent<GUIGameRoom>(); room && room->RoomName) rows.push_back(room->RoomName->text);
    // Having no network object and having no match chosen both trace as an empty "selected".
    GameNetwork* network = Bastio::gameNetwork.get();
    rooms_.Emit(engine::TraceEvent("rooms").StrList("rows", rows).Str(
        "selected", network && network->hasMatchSelected ? network->MatchSelected.name : std::string()));
  }
  // Once the panel is no longer found, no closing line is sent; the last one stands. If it comes
  // back with the same text and mark, ChangeTrace stays silent.
  if (auto* connecting = engine::GameObject::FindObjectOfType<ConnectingEvent>(); connecting && connecting->TextInfo)
    connecting_.Emit(engine::TraceEvent("connecting")
                         .Str("text", connecting->TextInfo->text)
                         .Bool("preloading", connecting->Preloading && connecting->Preloading->activeSelf()));
}

}  // namespace content
