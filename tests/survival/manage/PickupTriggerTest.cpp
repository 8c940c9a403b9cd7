// The player's pick-up trigger (coins and items on contact) and the pick-up list's entries.
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "survival/manage/CharacterPick.h"
#include "survival/manage/GUIItemOnground.h"
#include "survival/manage/ItensAround.h"
#include "tests/survival/world/ItemKit.h"

namespace {

using namespace item_kit;

// Hangs a trigger sphere on the character and lays items and coins at chosen distances to see what
// gets taken. The tests slide the sphere by its local position instead of walking the character,
// then run a few frames so that contacts are handled. Outcomes are read as amounts carried (Num),
// amounts still lying about (InWorld) and stored gold. The last test leaves the trigger out of
// reach and takes its item through a list entry instead.
class PickupTriggerTest : public ItemGame {
 protected:
  ItensAround* trigger = nullptr;

  void SetUp() override {
    // The base set-up has to run first, because the trigger is parented to the hero.
    ItemGame::SetUp();
    GameObject* go = GameObject::Create("PickupTrigger", hero->transform());
    go->transform()->SetLocalPosition(Vector3(0, 0.5f, 0));
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    // Centred 0.5 up with radius 0.6, the sphere dips 0.1 below the character's origin and so
    // reaches things at the feet. An item 1.5 ahead has its near edge at 1.3, well out of reach.
    sphere->radius = 0.6f;
    // Kinematic, so the body is placed by its transform and not by gravity, which is what lets the
    // tests move it.
    go->AddComponent<Rigidbody>()->isKinematic = true;
    go->AddComponent<CharacterPick>()->Player = hero;
    trigger = go->AddComponent<ItensAround>();
    trigger->SourceAudio = go->AddComponent<AudioSource>();
    trigger->CoinAudio = std::make_shared<AudioClip>();
    sim.Frames(2);
  }
  // A world item carrying num with a small box to touch, `ahead` of the character.
  ItemData* LayTouchable(Item i, int num, float ahead) {
    ItemData* item = Lay(i, num, hero->transform()->position() + Vector3(0, 0.1f, ahead));
    // ASSERT macros cannot be used in a function that returns a value, so a failed lay is passed
    // on as null for the caller to check.
    if (!item) return nullptr;
    auto* box = item->gameObject()->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = Vector3(0.4f, 0.2f, 0.4f);
    return item;
  }
};

TEST_F(PickupTriggerTest, ACoinAndAnItemTouchedInOneFrameAreBothTaken) {
  Prefs::SetInt("Gold", 10);
  ItemData* wood = LayTouchable(Wood, 3, 1.5f);
  ASSERT_NE(wood, nullptr);
  GameObject* coin = GameObject::Create("Coin");
  coin->tag = "Coin";
  coin->transform()->SetPosition(hero->transform()->position() + Vector3(0.3f, 0.3f, 1.5f));
  coin->AddComponent<BoxCollider>()->isTrigger = true;
  // Half a second out of reach shows that neither is taken early, so the later changes come from
  // the move.
  sim.Seconds(0.5);
  EXPECT_EQ(Prefs::GetInt("Gold", 0), 10);
  // The character steps onto both at once.
  trigger->transform()->SetLocalPosition(Vector3(0, 0.5f, 1.5f));
  sim.Frames(3);
  // With no alive time kept the coin is worth one or two.
  const int gold = Prefs::GetInt("Gold", 0);
  EXPECT_TRUE(gold == 11 || gold == 12) << gold;
  // ValorDeOuro holds what the coin was worth: a coin worth 2 takes the gold from 10 to 12 and
  // leaves 2 here.
  EXPECT_EQ(trigger->ValorDeOuro, gold - 10);
  EXPECT_EQ(trigger->ValorDoTempo, 100);
  EXPECT_EQ(GameObject::Find("Coin"), nullptr);
  EXPECT_EQ(Num(Wood), 3);
  EXPECT_EQ(InWorld(Wood), 0);
  EXPECT_EQ(trigger->SourceAudio->clip, trigger->CoinAudio);
}

TEST_F(PickupTriggerTest, AnItemDroppedAtTheFeetStaysUntilTheCharacterStepsOffAndBackOn) {
  ItemData* stone = LayTouchable(Stone, 2, 0);
  ASSERT_NE(stone, nullptr);
  // The item overlaps the sphere the whole time and still must not be taken.
  sim.Seconds(0.5);
  EXPECT_EQ(InWorld(Stone), 2);
  // At 3 ahead the sphere's near edge is at 2.4, clear of the box that ends at 0.2. That ends the
  // contact, so coming back counts as a new one.
  trigger->transform()->SetLocalPosition(Vector3(0, 0.5f, 3));
  sim.Frames(3);
  trigger->transform()->SetLocalPosition(Vector3(0, 0.5f, 0));
  sim.Frames(3);
  EXPECT_EQ(InWorld(Stone), 0);
  EXPECT_EQ(Num(Stone), 2);
}

TEST_F(PickupTriggerTest, WhatLiesOutsideTheTriggerAndOtherPlayersCoinsStayWhereTheyAre) {
  Prefs::SetInt("Gold", 10);
  ItemData* far = LayTouchable(Stone, 2, 1.5f);
  ASSERT_NE(far, nullptr);
  // Another player's copy of a character touches a coin: the gold is not this player's.
  trigger->GetComponent<CharacterPick>()->Player = nullptr;
  GameObject* other = GameObject::Create("OtherPlayer");
  // Keeps the world position while changing parent, so the trigger does not jump. The coin is then
  // laid at its centre, which makes contact certain and leaves ownership as the only reason to
  // refuse it.
  trigger->transform()->SetParent(other->transform(), true);
  other->AddComponent<HumanCharacter>();
  GameObject* coin = GameObject::Create("Coin");
  coin->tag = "Coin";
  coin->transform()->SetPosition(trigger->transform()->position());
  coin->AddComponent<BoxCollider>()->isTrigger = true;
  sim.Frames(3);
  EXPECT_EQ(Prefs::GetInt("Gold", 0), 10);
  EXPECT_NE(GameObject::Find("Coin"), nullptr);
  EXPECT_EQ(InWorld(Stone), 2);
  EXPECT_EQ(Num(Stone), 0);
}

TEST_F(PickupTriggerTest, AnEntryHandsItsItemOverThroughTheServerAndGoesWhenTheItemIsGone) {
  ItemData* stone = LayTouchable(Stone, 2, 1.5f);
  ItemData* wood = LayTouchable(Wood, 4, 2.0f);
  ASSERT_TRUE(stone && wood);
  GameObject* list = GameObject::Create("List");
  auto make = [&](ItemData* item) {
    GameObject* go = GameObject::Create("Entry", list->transform());
    // Inventario is not filled in here; the check further down shows that the entry finds the
    // player's inventory by itself.
    auto* entry = go->AddComponent<GUIItemOnground>();
    entry->Nome = GameObject::Create("Name", go->transform())->AddComponent<Text>();
    entry->Quantidade = GameObject::Create("Amount", go->transform())->AddComponent<Text>();
    entry->ItemDataInfo = item;
    return entry;
  };
  GUIItemOnground* first = make(stone);
  GUIItemOnground* second = make(wood);
  sim.Frames(1);
  EXPECT_EQ(first->Nome->text, "Stone");
  EXPECT_EQ(first->Quantidade->text, "2");
  EXPECT_EQ(first->Inventario.get(), inv);
  first->GetItem();
  // The hand-over goes through the server, so the result is checked after two frames and not
  // straight after the call.
  sim.Frames(2);
  EXPECT_EQ(Num(Stone), 2);
  EXPECT_EQ(InWorld(Stone), 0);
  // Someone else takes the wood: its entry notices on the next frame.
  Ref<GUIItemOnground> left = second;
  // Emptied first, so the message looked for below can only come from this removal.
  sim.log().Clear();
  wood->RemoveItem();
  sim.Frames(2);
  EXPECT_FALSE(left);
  // Zero children means that both entries are gone, the one whose item was picked up as well as
  // this one.
  EXPECT_EQ(list->transform()->childCount(), 0);
  EXPECT_TRUE(sim.log().Contains("Certo"));
  EXPECT_EQ(Num(Wood), 0);
}

}  // namespace
