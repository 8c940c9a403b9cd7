#include "content/survival/SurvivalScreens.h"

#include <string>

#include "content/kit/CanvasBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "survival/manage/GUIScoreBar.h"
#include "survival/manage/GUIScoreBarLoader.h"
#include "survival/manage/GUITeamBar.h"
#include "survival/manage/PanelInstance.h"
#include "survival/world/GUIIStockItemLoader.h"
#include "survival/world/GUIItemCollector.h"
#include "survival/world/GUIPlayerItemLoader.h"
#include "survival/world/PlayerHUDCanvas.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using kit::RectDef;

constexpr float kRowWidth = 600, kRowHeight = 32;

RectDef TopRow() { return {Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 1), {}, Vector2(kRowWidth, kRowHeight)}; }

GameObject* Page(PlayerHUDCanvas* hud, const std::string& name) {
  for (const auto& page : hud->Pages)
    if (page && page->gameObject()->name == name) return page->gameObject();
  return nullptr;
}

void ScoreBoard(GameObject* page) {
  kit::CanvasBuilder board(page);
  const std::string at = page->name + "/";
  board.AddText(at + "Title", "Scoreboard", 26, RectDef{Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -20), Vector2(kRowWidth, 40)});
  auto* loader = page->AddComponent<GUIScoreBarLoader>();
  loader->Canvas = engine::RectTransform::Of(
      board.Element(at + "Content", RectDef{Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -70), Vector2(kRowWidth, 0)}));

  GameObject* row = board.Element(at + "ScoreRow", TopRow());
  auto* bar = row->AddComponent<GUIScoreBar>();
  bar->Name = board.AddText(at + "ScoreRow/Name", "", 18, RectDef{Vector2(0, 0), Vector2(0.6f, 1), Vector2(0.5f, 0.5f), {}, {}});
  bar->Kills = board.AddText(at + "ScoreRow/Kills", "", 18, RectDef{Vector2(0.6f, 0), Vector2(0.8f, 1), Vector2(0.5f, 0.5f), {}, {}});
  bar->Deads = board.AddText(at + "ScoreRow/Deads", "", 18, RectDef{Vector2(0.8f, 0), Vector2(1, 1), Vector2(0.5f, 0.5f), {}, {}});
  row->SetActive(false);
  loader->GUIScorePrefab = bar;

  GameObject* header = board.Element(at + "TeamRow", TopRow());
  header->AddComponent<GUITeamBar>()->TeamName = board.AddText(at + "TeamRow/TeamName", "", 20, RectDef::Stretch());
  header->SetActive(false);
  loader->GUITeamPrefab = header->GetComponent<GUITeamBar>();
}

// An item grid of five 60 x 60 slots a row on the page, at x; its slot template beside it.
template <class Grid>
Grid* ItemGrid(GameObject* page, const std::string& name, float x, const std::string& type) {
  kit::CanvasBuilder screen(page);
  const std::string at = page->name + "/" + name;
  auto* grid = page->AddComponent<Grid>();
  grid->Type = type;
  grid->Canvas = engine::RectTransform::Of(
      screen.Element(at + "Content", RectDef{Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, 1), Vector2(x, -70), Vector2(318, 0)}));
  GameObject* view = screen.Element(at + "Slot", RectDef{Vector2(0, 1), Vector2(0, 1), Vector2(0, 1), {}, Vector2(60, 60)});
  auto* slot = view->AddComponent<GUIItemCollector>();
  slot->Icon = screen.AddImage(at + "Slot/Icon");
  slot->Num = screen.AddText(at + "Slot/Num", "", 14,
                             RectDef{Vector2(1, 0), Vector2(1, 0), Vector2(1, 0), Vector2(-2, 2), Vector2(40, 18)},
                             engine::TextAnchor::LowerRight);
  view->SetActive(false);
  grid->Item = slot;
  return grid;
}

}  // namespace

void BuildSurvivalScreens(GameObject* gameManager) {
  auto* hud = gameManager->GetComponent<PlayerHUDCanvas>();
  if (!hud) return;
  if (GameObject* page = Page(hud, "Scoreboard")) ScoreBoard(page);
  if (GameObject* page = Page(hud, "Inventory")) ItemGrid<GUIPlayerItemLoader>(page, "Items", -159, "Inventory");
  if (GameObject* page = Page(hud, "InventoryTrade")) {
    ItemGrid<GUIPlayerItemLoader>(page, "Items", -330, "Inventory");
    hud->SecondItemLoader = ItemGrid<GUIIStockItemLoader>(page, "Second", 12, "Stock");
  }
}

}  // namespace content
