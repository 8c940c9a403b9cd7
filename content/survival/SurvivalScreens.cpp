/*
 * Fills the pages of the in-game HUD with their contents. The pages must already be listed in
 * PlayerHUDCanvas; each is looked up by name and passed over when absent. Lists and grids follow
 * one pattern: a loader on the page gets a container and hidden templates for its rows or slots.
 * The pages share one drag image and one click sound, made before the grids that use them, and one
 * tooltip manager, filled after the tooltips exist.
 */
#include "content/survival/SurvivalScreens.h"

#include <string>

#include "content/kit/CanvasBuilder.h"
#include "engine/scene/GameObject.h"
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
#include "survival/world/TooltipUsing.h"
#include "survival/world/TooltipsManager.h"
#include "survival/world/DragShortcut.h"
#include "survival/world/DropShortcut.h"
#include "survival/world/DropSwapShortcut.h"
#include "survival/world/NPCDialogManager.h"
#include "engine/audio/AudioSource.h"
#include "content/survival/ScreensProbe.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using kit::RectDef;

constexpr float kRowWidth = 600, kRowHeight = 32;

// Hangs from the middle of its parent's top edge with no offset, so a copied row only needs a new
// y.
RectDef TopRow() { return {Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 1), {}, Vector2(kRowWidth, kRowHeight)}; }

// Returns the first page whose object has this name, or null when there is none. Empty entries in
// the list are skipped.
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
  // The container has no height of its own; rows hang from its top edge, so they line up all the
  // same.
  loader->Canvas = engine::RectTransform::Of(
      board.Element(at + "Content", RectDef{Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -70), Vector2(kRowWidth, 0)}));

  GameObject* row = board.Element(at + "ScoreRow", TopRow());
  auto* bar = row->AddComponent<GUIScoreBar>();
  // Columns are fractions of the row, so they follow its width: at 600, the name covers 0 to 360,
  // kills 360 to 480 and deaths 480 to 600.
  bar->Name = board.AddText(at + "ScoreRow/Name", "", 18, RectDef{Vector2(0, 0), Vector2(0.6f, 1), Vector2(0.5f, 0.5f), {}, {}});
  bar->Kills = board.AddText(at + "ScoreRow/Kills", "", 18, RectDef{Vector2(0.6f, 0), Vector2(0.8f, 1), Vector2(0.5f, 0.5f), {}, {}});
  bar->Deads = board.AddText(at + "ScoreRow/Deads", "", 18, RectDef{Vector2(0.8f, 0), Vector2(1, 1), Vector2(0.5f, 0.5f), {}, {}});
  // A template stays hidden, otherwise it would show as an empty row on top of the real ones.
  row->SetActive(false);
  loader->GUIScorePrefab = bar;

  GameObject* header = board.Element(at + "TeamRow", TopRow());
  header->AddComponent<GUITeamBar>()->TeamName = board.AddText(at + "TeamRow/TeamName", "", 20, RectDef::Stretch());
  header->SetActive(false);
  loader->GUITeamPrefab = header->GetComponent<GUITeamBar>();
}

// An item grid of five 60 x 60 slots a row on the page, at x; its slot template beside it.
template <class Grid>
Grid* ItemGrid(GameObject* page, const std::string& name, float x, const std::string& type, engine::AudioSource* click) {
  // Works for loaders that have Type, Canvas and Item and that a DropStockArea can take as its
  // loader. A page can hold two grids, because the name becomes part of every path.
  kit::CanvasBuilder screen(page);
  const std::string at = page->name + "/" + name;
  auto* grid = page->AddComponent<Grid>();
  grid->Type = type;
  // x is the grid's left edge, measured from the page's middle. A width of 318 leaves 18 beside
  // five slots of 60, enough for six gaps of 3. So x = -159 centres a single grid, while -330 and
  // 12 put two side by side with 24 between them.
  grid->Canvas = engine::RectTransform::Of(
      screen.Element(at + "Content", RectDef{Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, 1), Vector2(x, -70), Vector2(318, 63)}));
  GameObject* view = screen.Element(at + "Slot", RectDef{Vector2(0, 1), Vector2(0, 1), Vector2(0, 1), {}, Vector2(60, 60)});
  auto* slot = view->AddComponent<GUIItemCollector>();
  slot->Icon = screen.AddImage(at + "Slot/Icon", nullptr, RectDef::Stretch());
  slot->Num = screen.AddText(at + "Slot/Num", "", 14,
                             RectDef{Vector2(1, 0), Vector2(1, 0), Vector2(1, 0), Vector2(-2, 2), Vector2(40, 18)},
                             engine::TextAnchor::LowerRight);
  view->AddComponent<DropSwapItem>();
  auto* trigger = view->AddComponent<TooltipTrigger>();
  trigger->SourceAudio = click;
  // Without a click source the slot gets no clip; the grid itself still works.
  trigger->ButtonAudio = click ? click->clip : nullptr;
  view->AddComponent<DragItem>();
  view->SetActive(false);
  grid->Item = slot;
  // A faint ground under the slots, so that a drop between or below them still lands on the grid.
  grid->Canvas->gameObject()->template AddComponent<engine::Image>()->color = engine::Color(1, 1, 1, 0.05f);
  // The word template is needed because grid has a dependent type; without it the compiler would
  // read the angle bracket as a comparison.
  auto* area = grid->Canvas->gameObject()->template AddComponent<DropStockArea>();
  // The area points back to this grid's loader, which ties a drop on the ground to the right grid
  // when the page has two.
  area->loader = grid;
  area->Type = type;
  return grid;
}

// A full-width strip hung from the parent's top left corner; a negative y moves it down.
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
  craft->Icon = screen.AddImage(at + "Recipe/Icon", nullptr, RectDef{Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(4, 0), Vector2(32, 32)});
  // Stretched across the row, then made 44 narrower and moved 22 right: in a 600 wide row it
  // covers 44 to 600 and stays clear of the icon.
  craft->Name = screen.AddText(at + "Recipe/Name", "", 18, RectDef{Vector2(0, 0), Vector2(1, 1), Vector2(0.5f, 0.5f), Vector2(22, 0), Vector2(-44, 0)});
  // Persistent bindings follow each copy of the template to its own entry.
  entry->AddComponent<engine::Button>()->onClick.AddPersistent(entry, "Craft");
  entry->SetActive(false);
  list->GUICraftPrefab = craft;

  // The 90 high entry is stacked by hand, measured from its top: icon and name 4 to 36, progress
  // bar 45 to 61, buttons 62 to 86. A taller part needs the ones below it moved.
  GameObject* open = screen.Element(at + "RecipeOpen", Left(0, 90));
  auto* crafting = open->AddComponent<GUICrafting>();
  crafting->Icon = screen.AddImage(at + "RecipeOpen/Icon", nullptr, RectDef{Vector2(0, 1), Vector2(0, 1), Vector2(0, 1), Vector2(4, -4), Vector2(32, 32)});
  crafting->Name = screen.AddText(at + "RecipeOpen/Name", "", 20, RectDef{Vector2(0, 1), Vector2(1, 1), Vector2(0, 1), Vector2(44, -4), Vector2(-48, 32)});
  GameObject* bar = screen.Element(at + "RecipeOpen/Process", Left(-45, 16));
  crafting->Process = bar->AddComponent<ValueBar>();
  crafting->Process->BarBG = engine::RectTransform::Of(bar);
  crafting->Process->Bar = engine::RectTransform::Of(screen.Element(at + "RecipeOpen/Process/Fill", RectDef::Stretch()));
  crafting->Process->ValueText = screen.AddText(at + "RecipeOpen/Process/Text", "", 12);
  // The craft button is also stored in the component, while the cancel button further down is only
  // bound to its call.
  crafting->CraftButton = screen.AddButton(at + "RecipeOpen/CraftButton", RectDef{Vector2(0, 1), Vector2(0, 1), Vector2(0, 1), Vector2(10, -62), Vector2(120, 24)}, "Craft");
  crafting->CraftButton->onClick.AddPersistent(open, "ConfirmCraft");
  screen.AddButton(at + "RecipeOpen/CancelButton", RectDef{Vector2(0, 1), Vector2(0, 1), Vector2(0, 1), Vector2(140, -62), Vector2(120, 24)}, "Cancel")->onClick.AddPersistent(open, "CancelCraft");
  open->SetActive(false);
  list->GUICraftingPrefab = crafting;

  GameObject* need = screen.Element(at + "Need", Left(0, 28));
  auto* ingredient = need->AddComponent<GUIItemDataNeed>();
  // Set in by 24, so ingredients read as belonging to the recipe. The icon ends at 48, the name
  // runs from 56 to 360 and the number takes the rest.
  ingredient->Icon = screen.AddImage(at + "Need/Icon", nullptr, RectDef{Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(24, 0), Vector2(24, 24)});
  ingredient->Name = screen.AddText(at + "Need/Name", "", 16, RectDef{Vector2(0, 0), Vector2(0.6f, 1), Vector2(0, 0.5f), Vector2(56, 0), Vector2(-56, 0)});
  ingredient->Num = screen.AddText(at + "Need/Num", "", 16, RectDef{Vector2(0.6f, 0), Vector2(1, 1), Vector2(0.5f, 0.5f), {}, {}});
  need->SetActive(false);
  list->GUICraftNeed = ingredient;
}

// A tooltip's box: its parts over a dark back.
GameObject* TooltipBox(kit::CanvasBuilder& screen, const std::string& at, const RectDef& rect) {
  GameObject* box = screen.Element(at, rect);
  // The back is added first, since later siblings are drawn over earlier ones; the texts and
  // buttons would otherwise lie under it.
  screen.AddImage(at + "/Back")->color = engine::Color(0, 0, 0, 0.8f);
  return box;
}

// The item's name and description under the pointer resting on a slot.
void DetailsTooltip(GameObject* page) {
  kit::CanvasBuilder screen(page);
  const std::string at = page->name + "/Details";
  // The pivot is the middle of the top edge, so the box hangs below the point it is moved to.
  GameObject* go = TooltipBox(screen, at, RectDef{Vector2(0, 0), Vector2(0, 0), Vector2(0.5f, 1), {}, Vector2(240, 90)});
  auto* details = go->AddComponent<TooltipDetails>();
  // Header and content meet without overlapping: the header covers 15 to 41 above the centre, the
  // content -39 to 15.
  details->Header = screen.AddText(at + "/Header", "", 18, RectDef::Centered(Vector2(0, 28), Vector2(220, 26)));
  details->Content = screen.AddText(at + "/Content", "", 14, RectDef::Centered(Vector2(0, -12), Vector2(220, 54)));
}

// The prompt asking how many items a drop on the other grid moves.
void TradePrompt(GameObject* page) {
  kit::CanvasBuilder screen(page);
  const std::string at = page->name + "/TradePrompt";
  GameObject* go = TooltipBox(screen, at, RectDef::Centered({}, Vector2(300, 150)));
  auto* prompt = go->AddComponent<TooltipTrade>();
  GameObject* field = screen.Element(at + "/Number", RectDef::Centered(Vector2(0, 25), Vector2(200, 36)));
  prompt->Number = field->AddComponent<engine::InputField>();
  prompt->Number->textComponent = screen.AddText(at + "/Number/Text", "", 20);
  prompt->Refusal = screen.AddText(at + "/Refusal", "", 14, RectDef::Centered(Vector2(0, -10), Vector2(280, 24)));
  // The listener captures this very prompt. That suits an object made once for its page; copies of
  // a template would all call the original, which is why the recipe templates use persistent
  // bindings.
  screen.AddButton(at + "/Ok", RectDef::Centered(Vector2(-70, -50), Vector2(110, 32)), "OK")->onClick.AddListener([prompt] { prompt->Ok(); });
  screen.AddButton(at + "/Cancel", RectDef::Centered(Vector2(70, -50), Vector2(110, 32)), "Cancel")->onClick.AddListener([prompt] { prompt->Cancel(); });
}

// The use tooltip a long press on a slot opens: use, unequip or drop the whole stack.
void UseTooltip(GameObject* page) {
  kit::CanvasBuilder screen(page);
  const std::string at = page->name + "/Using";
  // With the pivot at the top left, the box opens to the right of and below the point it is placed
  // at.
  GameObject* go = TooltipBox(screen, at, RectDef{Vector2(0, 0), Vector2(0, 0), Vector2(0, 1), {}, Vector2(140, 120)});
  auto* use = go->AddComponent<TooltipUsing>();
  screen.AddButton(at + "/Use", RectDef::Centered(Vector2(0, 38), Vector2(120, 32)), "Use")->onClick.AddListener([use] { use->Use(); });
  screen.AddButton(at + "/Unequip", RectDef::Centered(Vector2(0, 0), Vector2(120, 32)), "Unequip")->onClick.AddListener([use] { use->Unequip(); });
  // The button labelled "Drop" calls Delete on the tooltip; there is no separate drop call here.
  screen.AddButton(at + "/Drop", RectDef::Centered(Vector2(0, -38), Vector2(120, 32)), "Drop")->onClick.AddListener([use] { use->Delete(); });
}

// A button at the page's top right that turns to another page.
void PageButton(PlayerHUDCanvas* hud, GameObject* page, const std::string& label, const std::string& to) {
  // The label doubles as the button's object name, so two buttons on one page need different
  // labels.
  kit::CanvasBuilder screen(page);
  // The page name is captured by value because the parameter is gone once this returns. The HUD is
  // captured as a plain pointer and must outlive the button.
  screen.AddButton(page->name + "/" + label, RectDef{Vector2(1, 1), Vector2(1, 1), Vector2(1, 1), Vector2(-20, -20), Vector2(140, 36)}, label)
      ->onClick.AddListener([hud, to] { hud->OpenPanelByName(to); });
}

// The shortcut bar along the bottom of the play screen: five slots used by the keys 1 to 5 or a
// tap, bound by dropping a slot of the inventory on them.
void ShortcutBar(PlayerHUDCanvas* hud) {
  engine::RectTransform* play = hud->Canvas.get();
  // Without a play screen there is nowhere to put the bar, and the HUD simply goes without it.
  if (!play) return;
  kit::CanvasBuilder bar(play->gameObject());
  const std::string at = play->gameObject()->name + "/Shortcuts";
  bar.Element(at, RectDef{Vector2(0.5f, 0), Vector2(0.5f, 0), Vector2(0.5f, 0), Vector2(0, 10), Vector2(5 * 64, 60)});
  for (int i = 0; i < 5; ++i) {
    const std::string path = at + "/Shortcut" + std::to_string(i);
    // Slots are 64 apart and start 2 in: slot 0 covers 2 to 62 and slot 4 covers 258 to 318, which
    // leaves 2 at either end of the 320 wide bar.
    GameObject* go = bar.Element(path, RectDef{Vector2(0, 0), Vector2(0, 0), Vector2(0, 0), Vector2(2 + 64.0f * i, 0), Vector2(60, 60)});
    bar.AddImage(path + "/Back")->color = engine::Color(0, 0, 0, 0.4f);
    auto* view = go->AddComponent<GUIItemCollector>();
    view->Icon = bar.AddImage(path + "/Icon", nullptr, RectDef::Stretch());
    view->Num = bar.AddText(path + "/Num", "", 14,
                            RectDef{Vector2(1, 0), Vector2(1, 0), Vector2(1, 0), Vector2(-2, 2), Vector2(40, 18)},
                            engine::TextAnchor::LowerRight);
    auto* shortcut = go->AddComponent<DropShortcut>();
    shortcut->ShortcutIndex = i;
    // Relies on the digit keys having consecutive codes: index 0 gives Alpha1, index 4 gives
    // Alpha5.
    shortcut->Key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha1) + i);
    // Captures this slot's own component, so a tap uses the item of the slot that was tapped.
    go->AddComponent<engine::Button>()->onClick.AddListener([shortcut] { shortcut->UseItem(); });
    go->AddComponent<DragShortcut>();
    go->AddComponent<DropSwapShortcut>();
  }
}

}  // namespace

// Needs the HUD component and its pages in place. Without the component it returns at once and
// adds nothing, not even the probe.
void BuildSurvivalScreens(GameObject* gameManager) {
  auto* hud = gameManager->GetComponent<PlayerHUDCanvas>();
  if (!hud) return;
  if (GameObject* page = Page(hud, "Scoreboard")) ScoreBoard(page);
  // An image that is already set is kept, so there is never a second one from here. The first page
  // is needed only to reach the parent that all pages share.
  if (!hud->ImageDrag && !hud->Pages.empty() && hud->Pages.front()) {
    // One drag image above every page.
    GameObject* pages = hud->Pages.front()->transform()->parent()->gameObject();
    kit::CanvasBuilder top(pages);
    hud->ImageDrag = top.AddImage(pages->name + "/ImageDrag");
    hud->ImageDrag->raycastTarget = false;  // the drop goes to what lies under it
    hud->ImageDrag->gameObject()->AddComponent<DragIconHanddle>();
    // Hidden until a drag needs it; it would otherwise lie over the pages as a blank image.
    hud->ImageDrag->gameObject()->SetActive(false);
  }
  // Worked out again because the block above is skipped when a drag image already exists. It is
  // null without a first page, and then click stays null too.
  GameObject* pages = !hud->Pages.empty() && hud->Pages.front() ? hud->Pages.front()->transform()->parent()->gameObject() : nullptr;
  engine::AudioSource* click = nullptr;
  if (pages) {
    click = pages->AddComponent<engine::AudioSource>();
    click->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"SlotClick", 0.1f});
    // The source is there for slot presses, so it must not sound by itself when the object wakes.
    click->playOnAwake = false;
  }
  if (GameObject* page = Page(hud, "Craft")) {
    CraftList(page);
    // This button and the one on the inventory page lead to each other, so the player can switch
    // without closing the HUD.
    PageButton(hud, page, "Inventory", "Inventory");
  }
  if (GameObject* page = Page(hud, "Inventory")) {
    ItemGrid<GUIPlayerItemLoader>(page, "Items", -159, "Inventory", click);
    PageButton(hud, page, "Craft", "Craft");
    DetailsTooltip(page);
    UseTooltip(page);
  }
  if (GameObject* page = Page(hud, "InventoryTrade")) {
    ItemGrid<GUIPlayerItemLoader>(page, "Items", -330, "Inventory", click);
    // The HUD keeps only this page's stock grid as its second loader; the stock page below gives
    // its two grids to its dialog manager instead.
    hud->SecondItemLoader = ItemGrid<GUIIStockItemLoader>(page, "Second", 12, "Stock", click);
    TradePrompt(page);
  }
  if (GameObject* page = Page(hud, "InventoryStock")) {
    auto* dialog = page->AddComponent<NPCDialogManager>();
    dialog->PlayerItemLoader = ItemGrid<GUIPlayerItemLoader>(page, "Items", -330, "Inventory", click);
    dialog->SecondItemLoader = ItemGrid<GUIIStockItemLoader>(page, "Second", 12, "Stock", click);
    // The stock page gets a prompt of its own, as a prompt is built under one page and hides with
    // it.
    TradePrompt(page);
  }
  ShortcutBar(hud);
  if (pages) {
    auto* tips = pages->AddComponent<TooltipsManager>();
    // Has to follow all the page building, since a tooltip made later would be missing from the
    // list. Passing true includes inactive objects, which matters because tooltips on hidden pages
    // count as well.
    for (TooltipInstance* tip : pages->GetComponentsInChildren<TooltipInstance>(true)) tips->AllToolTips.emplace_back(tip);
  }
  gameManager->AddComponent<ScreensProbe>();
}

}  // namespace content
