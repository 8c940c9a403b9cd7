#include "content/survival/SurvivalScreens.h"

#include <string>

#include "content/kit/CanvasBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "survival/manage/GUIScoreBar.h"
#include "survival/manage/GUIScoreBarLoader.h"
#include "survival/manage/GUITeamBar.h"
#include "survival/manage/PanelInstance.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "survival/world/DragIconHanddle.h"
#include "survival/world/DragItem.h"
#include "survival/world/DropStockArea.h"
#include "survival/world/DropSwapItem.h"
#include "survival/world/GUICraft.h"
#include "survival/world/GUICraftListLoader.h"
#include "survival/world/GUICrafting.h"
#include "survival/world/GUIIStockItemLoader.h"
#include "survival/world/GUIItemDataNeed.h"
#include "survival/world/ValueBar.h"
#include "survival/world/GUIItemCollector.h"
#include "survival/world/GUIPlayerItemLoader.h"
#include "survival/world/PlayerHUDCanvas.h"
#include "survival/world/TooltipDetails.h"
#include "survival/world/TooltipTrade.h"
#include "survival/world/TooltipTrigger.h"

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
  view->AddComponent<DropSwapItem>();
  view->AddComponent<TooltipTrigger>();
  view->AddComponent<DragItem>();
  view->SetActive(false);
  grid->Item = slot;
  auto* area = grid->Canvas->gameObject()->template AddComponent<DropStockArea>();
  area->loader = grid;
  area->Type = type;
  return grid;
}

RectDef Left(float y, float height) {
  return {Vector2(0, 1), Vector2(0, 1), Vector2(0, 1), Vector2(0, y), Vector2(kRowWidth, height)};
}

// The recipe list with its three templates (a recipe, the expanded recipe, an ingredient).
void CraftList(GameObject* page) {
  kit::CanvasBuilder screen(page);
  const std::string at = page->name + "/";
  auto* list = page->AddComponent<GUICraftListLoader>();
  list->Canvas = engine::RectTransform::Of(
      screen.Element(at + "Recipes", RectDef{Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -70), Vector2(kRowWidth + 10, 0)}));

  GameObject* entry = screen.Element(at + "Recipe", Left(0, 40));
  auto* craft = entry->AddComponent<GUICraft>();
  craft->Icon = screen.AddImage(at + "Recipe/Icon");
  craft->Name = screen.AddText(at + "Recipe/Name", "", 18);
  // Persistent bindings follow each copy of the template to its own entry.
  entry->AddComponent<engine::Button>()->onClick.AddPersistent(entry, "Craft");
  entry->SetActive(false);
  list->GUICraftPrefab = craft;

  GameObject* open = screen.Element(at + "RecipeOpen", Left(0, 90));
  auto* crafting = open->AddComponent<GUICrafting>();
  crafting->Icon = screen.AddImage(at + "RecipeOpen/Icon");
  crafting->Name = screen.AddText(at + "RecipeOpen/Name", "", 20);
  GameObject* bar = screen.Element(at + "RecipeOpen/Process", Left(-45, 16));
  crafting->Process = bar->AddComponent<ValueBar>();
  crafting->Process->BarBG = engine::RectTransform::Of(bar);
  crafting->Process->Bar = engine::RectTransform::Of(screen.Element(at + "RecipeOpen/Process/Fill", RectDef::Stretch()));
  crafting->Process->ValueText = screen.AddText(at + "RecipeOpen/Process/Text", "", 12);
  crafting->CraftButton = screen.AddButton(at + "RecipeOpen/CraftButton", RectDef{Vector2(0, 1), Vector2(0, 1), Vector2(0, 1), Vector2(10, -62), Vector2(120, 24)}, "Craft");
  crafting->CraftButton->onClick.AddPersistent(open, "ConfirmCraft");
  screen.AddButton(at + "RecipeOpen/CancelButton", RectDef{Vector2(0, 1), Vector2(0, 1), Vector2(0, 1), Vector2(140, -62), Vector2(120, 24)}, "Cancel")->onClick.AddPersistent(open, "CancelCraft");
  open->SetActive(false);
  list->GUICraftingPrefab = crafting;

  GameObject* need = screen.Element(at + "Need", Left(0, 28));
  auto* ingredient = need->AddComponent<GUIItemDataNeed>();
  ingredient->Icon = screen.AddImage(at + "Need/Icon");
  ingredient->Name = screen.AddText(at + "Need/Name", "", 16);
  ingredient->Num = screen.AddText(at + "Need/Num", "", 16);
  need->SetActive(false);
  list->GUICraftNeed = ingredient;
}

// The item's name and description under the pointer resting on a slot.
void DetailsTooltip(GameObject* page) {
  kit::CanvasBuilder screen(page);
  const std::string at = page->name + "/Details";
  GameObject* go = screen.Element(at, RectDef{Vector2(0, 0), Vector2(0, 0), Vector2(0.5f, 1), {}, Vector2(240, 90)});
  screen.AddImage(at + "/Back")->color = engine::Color(0, 0, 0, 0.8f);
  auto* details = go->AddComponent<TooltipDetails>();
  details->Header = screen.AddText(at + "/Header", "", 18, RectDef::Centered(Vector2(0, 28), Vector2(220, 26)));
  details->Content = screen.AddText(at + "/Content", "", 14, RectDef::Centered(Vector2(0, -12), Vector2(220, 54)));
}

// The prompt asking how many items a drop on the other grid moves.
void TradePrompt(GameObject* page) {
  kit::CanvasBuilder screen(page);
  const std::string at = page->name + "/TradePrompt";
  GameObject* go = screen.Element(at, RectDef::Centered({}, Vector2(300, 150)));
  screen.AddImage(at + "/Back")->color = engine::Color(0, 0, 0, 0.8f);
  auto* prompt = go->AddComponent<TooltipTrade>();
  GameObject* field = screen.Element(at + "/Number", RectDef::Centered(Vector2(0, 25), Vector2(200, 36)));
  prompt->Number = field->AddComponent<engine::InputField>();
  prompt->Number->textComponent = screen.AddText(at + "/Number/Text", "", 20);
  prompt->Refusal = screen.AddText(at + "/Refusal", "", 14, RectDef::Centered(Vector2(0, -10), Vector2(280, 24)));
  screen.AddButton(at + "/Ok", RectDef::Centered(Vector2(-70, -50), Vector2(110, 32)), "OK")->onClick.AddListener([prompt] { prompt->Ok(); });
  screen.AddButton(at + "/Cancel", RectDef::Centered(Vector2(70, -50), Vector2(110, 32)), "Cancel")->onClick.AddListener([prompt] { prompt->Cancel(); });
}

}  // namespace

void BuildSurvivalScreens(GameObject* gameManager) {
  auto* hud = gameManager->GetComponent<PlayerHUDCanvas>();
  if (!hud) return;
  if (GameObject* page = Page(hud, "Scoreboard")) ScoreBoard(page);
  if (!hud->ImageDrag && !hud->Pages.empty() && hud->Pages.front()) {
    // One drag image above every page.
    GameObject* pages = hud->Pages.front()->transform()->parent()->gameObject();
    kit::CanvasBuilder top(pages);
    hud->ImageDrag = top.AddImage(pages->name + "/ImageDrag");
    hud->ImageDrag->gameObject()->AddComponent<DragIconHanddle>();
    hud->ImageDrag->gameObject()->SetActive(false);
  }
  if (GameObject* page = Page(hud, "Craft")) CraftList(page);
  if (GameObject* page = Page(hud, "Inventory")) {
    ItemGrid<GUIPlayerItemLoader>(page, "Items", -159, "Inventory");
    DetailsTooltip(page);
  }
  if (GameObject* page = Page(hud, "InventoryTrade")) {
    ItemGrid<GUIPlayerItemLoader>(page, "Items", -330, "Inventory");
    hud->SecondItemLoader = ItemGrid<GUIIStockItemLoader>(page, "Second", 12, "Stock");
    TradePrompt(page);
  }
}

}  // namespace content
