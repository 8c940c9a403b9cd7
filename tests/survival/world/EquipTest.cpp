// Equipment points and the hands: items go onto points of their kind, into the hands and in front
// of the camera, and the equipment text rebuilds the same body on another copy.
#include "survival/world/ItemWeaponEquipment.h"
#include "tests/survival/world/ItemKit.h"

namespace {

using namespace item_kit;

class EquipTest : public ItemGame {
 protected:
  ItemCollector* Slot(Item i) const { return inv->GetItemCollectorByItemIndex(i); }
  static std::string Shown(ItemSticker* point) {
    ItemEquipment* e = point->GetEquipped();
    return e ? e->gameObject()->name : std::string("-");
  }
  ItemSticker* View() const { return Point("View"); }
  std::string InHands() const {
    if (View()->IsEmpty()) return "-";
    return View()->transform()->GetChild(0)->gameObject()->name;
  }
};

TEST_F(EquipTest, ItemsGoOnTheFirstFreePointOfTheirKindThenReplaceTheLast) {
  inv->AddItemByItemData(Template(Hat), 3, -1, -1);
  ASSERT_EQ(inv->Items.size(), 3u);
  for (int i = 0; i < 3; ++i) inv->EquipItemByCollector(inv->Items[i].get());
  EXPECT_EQ(inv->Items[0]->EquipIndex, Point("Head1")->Index);
  EXPECT_EQ(inv->Items[1]->EquipIndex, -1);  // its point now shows the third hat
  EXPECT_EQ(inv->Items[2]->EquipIndex, Point("Head2")->Index);
  EXPECT_EQ(Shown(Point("Head1")), "HatBody(Clone)");
  EXPECT_EQ(Point("Head2")->transform()->childCount(), 1);
  EXPECT_EQ(InHands(), "Hands(Clone)");  // a hat stays off the hands: they are bare
  // Points in order: hand, head 1, head 2, back, pocket, view.
  EXPECT_EQ(inv->GenStickerTextData(), "-1,3,3,-1,-1,-1,");
  // An item without a body object, or without a point of its kind, is not equipped.
  inv->AddItemByItemData(Template(Wood), 1, -1, -1);
  inv->EquipItemByCollector(Slot(Wood));
  EXPECT_EQ(Slot(Wood)->EquipIndex, -1);
  // An item that equips itself does so when it arrives.
  inv->RemoveAllItem();
  inv->AddItemByItemData(Template(Cap), 1, -1, -1);
  EXPECT_EQ(Shown(Point("Head1")), "CapBody(Clone)");
}

TEST_F(EquipTest, ARifleTakenIntoTheHandsLeavesItsPointUnseenUntilAnotherItemIsTaken) {
  inv->AddItemByItemData(Template(Rifle), 1, 12, -1);
  inv->AddItemByItemData(Template(Food), 2, -1, -1);
  inv->EquipItemByCollector(Slot(Rifle));
  EXPECT_EQ(Shown(Point("Back")), "RifleBody(Clone)");
  EXPECT_EQ(Shown(Point("Hand")), "RifleBody(Clone)");
  EXPECT_EQ(InHands(), "RifleFPS(Clone)");
  EXPECT_TRUE(Slot(Rifle)->InUse);
  EXPECT_FALSE(Point("Back")->IsVisible);
  EXPECT_EQ(inv->GetCollectorInHandIndex(), 0);
  ASSERT_NE(inv->FPSEquipment.get(), nullptr);
  EXPECT_EQ(inv->FPSEquipment->CollectorSlot, Slot(Rifle));
  // The hidden rifle on the back is not in the text; the hand shows it.
  EXPECT_EQ(inv->GenStickerTextData(), "4,-1,-1,-1,-1,-1,");

  inv->EquipItemByCollector(Slot(Food));
  sim.Frames(1);
  EXPECT_TRUE(Point("Back")->IsVisible);
  EXPECT_FALSE(Slot(Rifle)->InUse);
  EXPECT_EQ(Shown(Point("Hand")), "FoodBody(Clone)");
  EXPECT_EQ(InHands(), "FoodFPS(Clone)");
  EXPECT_EQ(View()->transform()->childCount(), 1);
  // Switching the view rebuilds the object in front of the camera for the item in use.
  inv->SendMessage("OnViewChanged");
  EXPECT_EQ(InHands(), "FoodFPS(Clone)");
}

TEST_F(EquipTest, RemovingTheLastOfTheItemInTheHandsBringsUpTheBareHandsNextFrame) {
  inv->AddItemByItemData(Template(Food), 1, -1, -1);
  inv->EquipItemByCollector(Slot(Food));
  ASSERT_EQ(InHands(), "FoodFPS(Clone)");
  EXPECT_TRUE(inv->RemoveItem(Template(Food), 1));
  EXPECT_TRUE(View()->IsEmpty());
  EXPECT_TRUE(Point("Pocket")->IsEmpty());
  EXPECT_TRUE(Point("Hand")->IsEmpty());
  EXPECT_EQ(inv->GetCollectorInHandIndex(), -1);
  sim.Frames(1);
  EXPECT_EQ(InHands(), "Hands(Clone)");
}

TEST_F(EquipTest, TheEquipmentTextShowsTheSameItemsOnAnotherCopy) {
  inv->AddItemByItemData(Template(Hat), 1, -1, -1);
  inv->AddItemByItemData(Template(Rifle), 1, -1, -1);
  inv->EquipItemByCollector(Slot(Hat));
  inv->EquipItemByCollector(Slot(Rifle));
  inv->EquipItemByCollector(Slot(Food));  // not held: nothing happens
  const std::string text = inv->GenStickerTextData();
  EXPECT_EQ(text, "4,3,-1,-1,-1,-1,");

  GameObject* remote = GameObject::Create("Remote");
  for (const char* name : {"RHand", "RHead1", "RHead2"}) {
    auto* s = GameObject::Create(name, remote->transform())->AddComponent<ItemSticker>();
    s->equipType = name == std::string("RHand") ? EquipType::PrimaryUse : EquipType::Head;
  }
  auto* copy = remote->AddComponent<CharacterInventory>();
  copy->onReceivedStickers(text);
  EXPECT_TRUE(copy->IsReady);
  EXPECT_EQ(Shown(Point("RHand")), "RifleBody(Clone)");
  EXPECT_EQ(Shown(Point("RHead1")), "HatBody(Clone)");
  EXPECT_TRUE(Point("RHead2")->IsEmpty());
  // Entries that name nothing, or points the copy lacks, change nothing; -1 clears.
  copy->onReceivedStickers("99,-1,3,x,5,,5,");
  EXPECT_EQ(Shown(Point("RHand")), "RifleBody(Clone)");
  EXPECT_TRUE(Point("RHead1")->IsEmpty());
  EXPECT_EQ(Shown(Point("RHead2")), "HatBody(Clone)");
}

TEST_F(EquipTest, StarterItemsTakeShortcutsInOrderAndOnlyTheFirstWeaponIsEquipped) {
  for (Item i : {Wood, Rifle, Knife, Rifle}) {
    ItemDataPackage p;
    p.item = Template(i);
    p.Num = i == Wood ? 5 : 1;
    inv->StarterItems.push_back(p);
  }
  inv->AddItemByItemData(Template(Stone), 9, -1, -1);
  inv->SetupStarterItem();
  ASSERT_EQ(inv->Items.size(), 4u);
  EXPECT_EQ(inv->GetItemDataText(), "QK0,QK4,QK2,QK4,|5,1,1,1,|-1,-1,-1,-1,|0,1,2,3,");
  EXPECT_TRUE(inv->Items[1]->InUse);
  EXPECT_EQ(inv->Items[1]->EquipIndex, Point("Back")->Index);
  EXPECT_EQ(inv->Items[3]->EquipIndex, -1);
  EXPECT_EQ(InHands(), "RifleFPS(Clone)");
}

}  // namespace

namespace {

using namespace item_kit;

TEST_F(EquipTest, AWeaponOnTheBodyGivesItsSoundsAndFlashesForTwoSeconds) {
  GameObject* flash = sim.rt().BuildTemplate([] { GameObject::Create("Flash"); });
  auto clip = std::make_shared<engine::AudioClip>();
  GameObject* gun = GameObject::Create("Gun", Point("Hand")->transform());
  auto* weapon = gun->AddComponent<ItemWeaponEquipment>();
  weapon->MuzzleFX = flash;
  weapon->DamageSound = {clip};
  GameObject* muzzle = GameObject::Create("Muzzle", gun->transform());
  muzzle->transform()->SetLocalPosition(Vector3(0, 0, 0.5f));
  weapon->EffectPoint = muzzle->transform();
  sim.Frames(1);
  ASSERT_EQ(hero->DamageSound.size(), 1u);
  weapon->Action();
  GameObject* shown = GameObject::Find("Flash(Clone)");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->transform()->position(), muzzle->transform()->position());
  sim.Seconds(1.9);
  EXPECT_NE(GameObject::Find("Flash(Clone)"), nullptr);
  sim.Seconds(0.2);
  EXPECT_EQ(GameObject::Find("Flash(Clone)"), nullptr);
}

}  // namespace
