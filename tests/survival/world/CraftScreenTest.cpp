// The crafting page: the recipe list with one expanded recipe, its ingredients and progress.
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "survival/world/GUICraft.h"
#include "survival/world/GUICraftListLoader.h"
#include "survival/world/GUICrafting.h"
#include "survival/world/GUIItemDataNeed.h"
#include "tests/survival/world/ItemKit.h"

namespace {

using namespace item_kit;

class CraftScreenTest : public ItemGame {
 protected:
  ItemCrafterManager* crafter = nullptr;
  GUICraftListLoader* list = nullptr;

  // Hides the item_kit function of the same name inside this class, so the item templates below
  // need their full qualification. The height matters: the list stacks its entries by it.
  static GameObject* Template(const std::string& name, float height) {
    GameObject* go = GameObject::Create(name);
    RectTransform::Of(go)->sizeDelta = Vector2(300, height);
    return go;
  }

  void SetUp() override {
    ItemGame::SetUp();
    crafter = Bastio::itemCraftManager.get();
    ItemCrafter knife, stone;  // 2 wood and 1 stone make a knife; 1 wood a stone
    knife.ItemResult = item_kit::Template(Knife);
    knife.ItemNeeds = {{item_kit::Template(Wood), 2}, {item_kit::Template(Stone), 1}};
    stone.ItemResult = item_kit::Template(Stone);
    stone.ItemNeeds = {{item_kit::Template(Wood), 1}};
    // The knife recipe appears twice, so entries have to be told apart by index and not by their
    // result.
    crafter->ItemCraftList = {knife, stone, knife};

    GameObject* entry = Template("Entry", 40);
    entry->AddComponent<GUICraft>()->Name = entry->AddComponent<Text>();
    // The listener names the template itself as its target. A copy made from it has to call its
    // own Craft, which the first test checks by pressing a copy's button.
    entry->AddComponent<Button>()->onClick.AddPersistent(entry, "Craft");
    entry->SetActive(false);
    GameObject* open = Template("Open", 80);
    auto* crafting = open->AddComponent<GUICrafting>();
    crafting->Name = open->AddComponent<Text>();
    GameObject* bar = GameObject::Create("Bar", open->transform());
    crafting->Process = bar->AddComponent<ValueBar>();
    crafting->CraftButton = GameObject::Create("Craft", open->transform())->AddComponent<Button>();
    open->SetActive(false);
    GameObject* need = Template("Need", 30);
    need->AddComponent<GUIItemDataNeed>()->Num = need->AddComponent<Text>();
    need->SetActive(false);

    GameObject* page = GameObject::Create("Craft");
    // The page stays inactive while its fields are filled and is switched on last, so the loader
    // does not start with missing prefabs.
    page->SetActive(false);
    list = page->AddComponent<GUICraftListLoader>();
    list->Canvas = RectTransform::Of(GameObject::Create("Content", page->transform()));
    list->GUICraftPrefab = entry->GetComponent<GUICraft>();
    list->GUICraftingPrefab = crafting;
    list->GUICraftNeed = need->GetComponent<GUIItemDataNeed>();
    page->SetActive(true);
    sim.Frames(1);
  }

  // The shown entries and ingredient views, top down: "E" + index, "X" + index, "N" + need.
  std::vector<std::pair<std::string, float>> Lines() const {
    std::vector<std::pair<std::string, float>> out;
    for (Transform* child : list->Canvas->transform()->children()) {
      GameObject* go = child->gameObject();
      // Entries marked for destruction can remain children until the frame ends. Counting them
      // would mix the old list with the new one, as the tests look right after a press.
      if (go->IsDestroying()) continue;
      const float y = go->GetComponent<RectTransform>()->anchoredPosition.y;
      // The expanded kind is asked for first: GUICrafting is itself a GUICraft, so the other order
      // would report an open entry as "E".
      if (auto* open = go->GetComponent<GUICrafting>()) out.emplace_back("X" + std::to_string(open->Index), y);
      else if (auto* entry = go->GetComponent<GUICraft>()) out.emplace_back("E" + std::to_string(entry->Index), y);
      else if (auto* need = go->GetComponent<GUIItemDataNeed>()) out.emplace_back("N" + std::to_string(need->Need), y);
    }
    // y falls going down the page, so sorting from the largest y gives the visible order whatever
    // the order of the children.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return out;
  }
  // Finds an entry whether it is collapsed or expanded, since the lookup by GUICraft also matches
  // the derived GUICrafting. The result is stale after the next press, because the list is
  // rebuilt; fetch it again.
  GUICraft* Entry(int index) const {
    for (Transform* child : list->Canvas->transform()->children())
      if (auto* e = child->gameObject()->GetComponent<GUICraft>(); e && !child->gameObject()->IsDestroying() && e->Index == index) return e;
    return nullptr;
  }
};

using Lines = std::vector<std::pair<std::string, float>>;

TEST_F(CraftScreenTest, PressingARecipeExpandsItAndPressingItAgainOrAnotherMovesTheExpansion) {
  EXPECT_EQ(Lines(), (::Lines{{"E0", 0}, {"E1", -40}, {"E2", -80}}));
  Entry(0)->Craft();
  // Each line starts where the one above ends: the open entry takes 80, the two needs 30 each,
  // which gives -80, -110 and -140, and the collapsed entry 40, which gives -180.
  EXPECT_EQ(Lines(), (::Lines{{"X0", 0}, {"N2", -80}, {"N1", -110}, {"E1", -140}, {"E2", -180}}));
  // The last entry starts at -180 and is 40 high, so the content is 220 high.
  EXPECT_EQ(list->Canvas->sizeDelta.y, 220);
  Entry(1)->GetComponent<Button>()->Press();  // each copy's button presses its own entry
  // Opening another recipe closes the first: entry 0 is back to 40 high, the open one reaches from
  // -40 to -120, and its single need ends at -150.
  EXPECT_EQ(Lines(), (::Lines{{"E0", 0}, {"X1", -40}, {"N1", -120}, {"E2", -150}}));
  Entry(1)->Craft();
  EXPECT_EQ(list->indexSelected, -1);
  EXPECT_EQ(Lines(), (::Lines{{"E0", 0}, {"E1", -40}, {"E2", -80}}));
}

TEST_F(CraftScreenTest, TheExpandedRecipeShowsItsButtonWithTheIngredientsAndItsProgressWhileCrafting) {
  Entry(0)->Craft();
  sim.Frames(1);
  // The cast holds because entry 0 has just been expanded, and an expanded entry is a GUICrafting.
  auto* open = static_cast<GUICrafting*>(Entry(0));
  EXPECT_FALSE(open->CraftButton->gameObject()->activeSelf());
  inv->AddItemByItemData(item_kit::Template(Wood), 2, -1, -1);
  inv->AddItemByItemData(item_kit::Template(Stone), 1, -1, -1);
  sim.Frames(1);
  EXPECT_TRUE(open->CraftButton->gameObject()->activeSelf());
  EXPECT_FALSE(open->Process->gameObject()->activeSelf());
  EXPECT_EQ(open->Name->text, "Knife");
  open->ConfirmCraft();
  sim.Seconds(1.2);
  EXPECT_FALSE(open->CraftButton->gameObject()->activeSelf());
  ASSERT_TRUE(open->Process->gameObject()->activeSelf());
  // The bar fills with elapsed time: 1.2 s of a 2 s craft is 0.6. The text shows the remaining 0.8
  // s in whole seconds, cut down to 0.
  EXPECT_NEAR(open->Process->Value, 0.6f, 0.03f);
  EXPECT_EQ(open->Process->CustomText, "0 秒");
  // Cancelling stops the craft, keeps the ingredients and collapses the entry.
  open->CancelCraft();
  EXPECT_FALSE(crafter->crafting);
  EXPECT_EQ(list->indexSelected, -1);
  // Runs past the moment the craft would have finished, so a timer that survived the cancel would
  // produce a knife.
  sim.Seconds(1.5);
  EXPECT_EQ(Num(Knife), 0);
  EXPECT_EQ(Num(Wood), 2);
}

}  // namespace
