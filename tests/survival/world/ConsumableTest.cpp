// Food used from the hands: its effect object raises food, water and health once under the
// character and removes itself; without a character it only removes itself.
#include "tests/survival/world/ItemKit.h"

namespace {

using namespace item_kit;

using ConsumableTest = ItemGame;

TEST_F(ConsumableTest, UsingFoodFromTheHandsFeedsTheCharacterAndTakesOneFood) {
  auto* living = hero->GetComponent<CharacterLiving>();
  living->Hungry = 95;
  living->Water = 40;
  hero->NetworkHP(50);
  inv->AddItemByItemData(Template(Food), 2, -1, -1);
  inv->EquipItemByCollector(inv->GetItemCollectorByItemIndex(Food));
  ASSERT_NE(inv->FPSEquipment.get(), nullptr);
  sim.Frames(1);
  sim.Seconds(0.2);
  inv->FPSEquipment->Trigger();
  EXPECT_EQ(Num(Food), 1);
  sim.Frames(2);
  EXPECT_EQ(living->Hungry.get(), 100);
  EXPECT_EQ(living->Water.get(), 50);
  EXPECT_EQ(hero->HP.get(), 60);
  EXPECT_EQ(GameObject::Find("FoodEffect(Clone)"), nullptr);
  // Holding the trigger does not eat again; the last food goes with a new press.
  inv->FPSEquipment->Trigger();
  EXPECT_EQ(Num(Food), 1);
  inv->FPSEquipment->OnTriggerRelease();
  sim.Seconds(0.2);
  inv->FPSEquipment->Trigger();
  EXPECT_EQ(Num(Food), 0);
}

TEST_F(ConsumableTest, AnEffectWithoutACharacterAboveItOnlyRemovesItself) {
  GameObject* effect = GameObject::Instantiate(sim.rt().GetTemplate("FoodEffect"));
  ASSERT_NE(effect, nullptr);
  auto* living = hero->GetComponent<CharacterLiving>();
  living->Hungry = 20;
  sim.Frames(2);
  EXPECT_EQ(GameObject::Find("FoodEffect(Clone)"), nullptr);
  EXPECT_EQ(living->Hungry.get(), 20);
}

}  // namespace
