// The item screens: the grids of the player's and a second inventory, and the ingredient view.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "survival/world/GUIIStockItemLoader.h"
#include "survival/world/GUIItemCollector.h"
#include "survival/world/GUIItemDataNeed.h"
#include "survival/world/GUIPlayerItemLoader.h"
#include "tests/survival/world/ItemKit.h"

namespace {

using namespace item_kit;

// Changes inventories and reads back what the screens build from them: a view for each slot with
// its place and amount, and the ready mark of an ingredient. A grid copies its views from one
// hidden slot template and places them under its content rectangle, where the tests collect them.
// The player's grid finds its inventory by itself and follows it over frames, while the stock grid
// is handed one and shows it at once.
class ItemScreensTest : public ItemGame {
 protected:
  GUIItemCollector* slotTemplate = nullptr;

  void SetUp() override {
    ItemGame::SetUp();
    GameObject* view = GameObject::Create("SlotView");
    RectTransform::Of(view)->sizeDelta = Vector2(60, 60);
    slotTemplate = view->AddComponent<GUIItemCollector>();
    slotTemplate->Icon = GameObject::Create("Icon", view->transform())->AddComponent<Image>();
    slotTemplate->Num = GameObject::Create("Num", view->transform())->AddComponent<Text>();
    // Hidden, because the template only serves to be copied and is no slot on screen itself.
    view->SetActive(false);
  }

  // The page is off while the grid is added and wired, so that the grid starts with its canvas,
  // slot template and type in place. On an active page it could start before they are set.
  template <class Grid>
  Grid* MakeGrid(const std::string& type) {
    GameObject* page = GameObject::Create("Page");
    page->SetActive(false);
    auto* grid = page->AddComponent<Grid>();
    grid->Canvas = RectTransform::Of(GameObject::Create("Content", page->transform()));
    grid->Canvas->sizeDelta = Vector2(330, 0);
    grid->Item = slotTemplate;
    grid->Type = type;
    page->SetActive(true);
    return grid;
  }

  // Skips children already marked for destruction. They can still hang under the content for a
  // while after a rebuild and would be counted beside their replacements.
  static std::vector<GUIItemCollector*> Views(const GUIItemLoader* grid) {
    std::vector<GUIItemCollector*> out;
    for (Transform* child : grid->Canvas->transform()->children())
      if (!child->gameObject()->IsDestroying()) out.push_back(child->gameObject()->GetComponent<GUIItemCollector>());
    return out;
  }
};

TEST_F(ItemScreensTest, HeldSlotsFillRowsOfFiveAndTheContentGrowsByRow) {
  auto* grid = MakeGrid<GUIPlayerItemLoader>("Inventory");
  // Knives do not stack, so six additions make six slots; the 4 Wood share a seventh.
  for (int i = 0; i < 6; ++i) inv->AddItemByItemData(Template(Knife), 1, -1, -1);
  inv->AddItemByItemData(Template(Wood), 4, -1, -1);
  sim.Frames(2);
  const std::vector<GUIItemCollector*> views = Views(grid);
  ASSERT_EQ(views.size(), 7u);
  // A 60 wide view and a gap of 3 give steps of 63, starting at 3. The fifth view ends at 255 + 60
  // = 315, inside the width of 330; a sixth would end at 378, so it starts the next row at y =
  // -66.
  const Vector2 expected[] = {{3, -3}, {66, -3}, {129, -3}, {192, -3}, {255, -3}, {3, -66}, {66, -66}};
  for (size_t i = 0; i < views.size(); ++i) {
    EXPECT_EQ(views[i]->GetComponent<RectTransform>()->anchoredPosition, expected[i]) << i;
    EXPECT_EQ(views[i]->Item, inv->Items[i].get());
    EXPECT_EQ(views[i]->Type, "Inventory");
  }
  EXPECT_EQ(views[6]->Num->text, "4");
  // Two rows of 63 make the height of 126.
  EXPECT_EQ(grid->Canvas->sizeDelta, Vector2(330, 126));
}

TEST_F(ItemScreensTest, AnEmptiedSlotHidesItsViewAtOnceAndLeavesTheGridAtTheNextChange) {
  auto* grid = MakeGrid<GUIPlayerItemLoader>("Inventory");
  inv->AddItemByItemData(Template(Wood), 2, -1, -1);
  inv->AddItemByItemData(Template(Stone), 1, -1, -1);
  sim.Frames(2);
  ASSERT_EQ(Views(grid).size(), 2u);
  GUIItemCollector* stone = Views(grid)[1];
  // The slot is freed by the removal; the view must let go of it rather than read it.
  ASSERT_TRUE(inv->RemoveItem(Template(Stone), 1));
  // Called by hand, before any frame runs, to catch the view while the grid has not yet rebuilt
  // and the view still exists.
  stone->FixedUpdate();
  EXPECT_FALSE(stone->Icon->enabled());
  EXPECT_FALSE(stone->Num->enabled());
  sim.Frames(1);
  ASSERT_EQ(Views(grid).size(), 1u);
  EXPECT_EQ(Views(grid)[0]->Num->text, "2");
}

TEST_F(ItemScreensTest, ASecondInventoryIsShownAtOnceWithItsKind) {
  GameObject* box = GameObject::Create("Box");
  auto* stock = box->AddComponent<CharacterInventory>();
  stock->AddItemByItemData(Template(Stone), 5, -1, -1);
  auto* grid = MakeGrid<GUIIStockItemLoader>("");
  grid->OpenInventory(stock, "Stock");
  // No frame has run since OpenInventory, so that call itself must have built the view.
  const std::vector<GUIItemCollector*> views = Views(grid);
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0]->Type, "Stock");
  EXPECT_EQ(views[0]->currentInventory.get(), stock);
  EXPECT_EQ(views[0]->Num->text, "5");
}

TEST_F(ItemScreensTest, AnIngredientReadsReadyInGreenOnlyWhenEnoughIsHeld) {
  GameObject* go = GameObject::Create("Need");
  auto* need = go->AddComponent<GUIItemDataNeed>();
  need->Name = GameObject::Create("Name", go->transform())->AddComponent<Text>();
  need->Num = GameObject::Create("Num", go->transform())->AddComponent<Text>();
  need->Item = Template(Wood);
  need->Need = 2;
  need->Inventory = inv;
  struct Case {
    int held;
    const char* text;
    Color color;
  };
  // The number shown is the amount needed, not the amount held, so it stays 2 in both cases.
  // Holding exactly 2 already counts as enough.
  for (const Case& c : {Case{1, "X 2", Color(1, 0, 0, 1)}, Case{2, "X 2 准备", Color(0, 1, 0, 1)}}) {
    inv->RemoveAllItem();
    inv->AddItemByItemData(Template(Wood), c.held, -1, -1);
    sim.Frames(1);
    EXPECT_EQ(need->Num->text, c.text) << c.held;
    EXPECT_EQ(need->Num->color, c.color) << c.held;
    EXPECT_EQ(need->Name->text, "Wood");
  }
}

}  // namespace
