// Throwing: the server makes the thrown object of a catalogue throwable, with its owner and its
// push, and refuses what is no throwable, thrown from out of reach or without a direction; a
// refused throw leaves the item in the inventory.
#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/survival/world/SupplyKit.h"

namespace {

using namespace supply_kit;

class ThrowTest : public SupplyGame {
 protected:
  static std::vector<Projectile*> Thrown() { return GameObject::FindObjectsOfType<Projectile>(); }
  Vector3 Eyes() const { return Point("View")->transform()->position(); }
};

TEST_F(ThrowTest, AThrowFromTheHandsIsMadeOnTheServerWithItsOwnerAndPush) {
  hero->NetworkTeam(2);
  FPSItemEquipment* hands = Hold(grenade, 2);
  ASSERT_NE(dynamic_cast<FPSItemThrow*>(hands), nullptr);
  hands->Trigger();
  std::vector<Projectile*> thrown = Thrown();
  ASSERT_EQ(thrown.size(), 1u);
  EXPECT_FALSE(thrown[0]->netId().IsEmpty());
  // Clients make their copy from the thrown object's template, which the catalogue made known.
  const auto& spawnable = Bastio::gameNetwork->spawnPrefabs;
  EXPECT_TRUE(std::any_of(spawnable.begin(), spawnable.end(),
                          [](const Ref<GameObject>& p) { return p.get() == Runtime::Current().GetTemplate("Pineapple"); }));
  EXPECT_EQ(thrown[0]->OwnerID.get(), hero->NetID.get());
  EXPECT_EQ(thrown[0]->OwnerTeam.get(), 2);
  EXPECT_EQ(thrown[0]->transform()->position(), Eyes());
  const Vector3 forward = Point("View")->transform()->forward();
  EXPECT_NEAR(Vector3::Dot(thrown[0]->GetComponent<Rigidbody>()->velocity(), forward), 15, 0.01);
  EXPECT_EQ(inv->GetItemNum(grenade), 1);

  // The secondary trigger throws softly.
  hands->OnTriggerRelease();
  sim.Seconds(0.2);
  hands->Trigger2();
  thrown = Thrown();
  ASSERT_EQ(thrown.size(), 2u);
  EXPECT_NEAR(Vector3::Dot(thrown[1]->GetComponent<Rigidbody>()->velocity(), forward), 5, 0.01);
  EXPECT_EQ(inv->GetItemNum(grenade), 0);
  // The fuse leaves the blast behind, carrying the thrower.
  sim.Seconds(1.1);
  EXPECT_TRUE(Thrown().empty());
  Explosion* blast = GameObject::FindObjectOfType<Explosion>();
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->OwnerID.get(), hero->NetID.get());
}

TEST_F(ThrowTest, TheServerThrowsOnlyKnownThrowablesFromWithinReachAndNoHarderThanTheyGo) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Vector3 up(0, 1, 0);
  struct Case {
    const char* what;
    std::string id;
    Vector3 from, force;
  } refused[] = {{"an unknown id", "QK99", Eyes(), up},
                 {"an item that is no throwable", Template(Wood)->ItemID, Eyes(), up},
                 {"food", Template(Food)->ItemID, Eyes(), up},
                 {"from out of reach", grenade->ItemID, Eyes() + Vector3(0, 0, 30), up},
                 {"from nowhere", grenade->ItemID, Vector3(nan, 0, 0), up},
                 {"with no direction", grenade->ItemID, Eyes(), Vector3(nan, 0, 0)}};
  for (const Case& c : refused) {
    hero->CmdRequestThrowObject(nullptr, c.from, Quaternion::identity(), c.id, c.force);
    EXPECT_TRUE(Thrown().empty()) << c.what;
    EXPECT_TRUE(sim.log().Contains("CmdRequestThrowObject refused", LogLevel::Warning)) << c.what;
  }
  // A push harder than the item's hardest throw is cut to it.
  hero->CmdRequestThrowObject(nullptr, Eyes(), Quaternion::identity(), grenade->ItemID, Vector3(0, 0, 500));
  ASSERT_EQ(Thrown().size(), 1u);
  EXPECT_NEAR(Thrown()[0]->GetComponent<Rigidbody>()->velocity().z, 15, 0.01);
  // A dead character throws nothing.
  hero->IsAlive = false;
  hero->CmdRequestThrowObject(nullptr, Eyes(), Quaternion::identity(), grenade->ItemID, up);
  EXPECT_EQ(Thrown().size(), 1u);
}

TEST_F(ThrowTest, ARefusedThrowKeepsTheItem) {
  grenade->Stack = false;
  FPSItemEquipment* hands = Hold(grenade, 1);
  ItemCollector* slot = inv->GetItemCollectorByItemIndex(grenade->ItemIndex);
  // The hands aim from out of the character's reach, so the server refuses: nothing is thrown
  // and the grenade stays in its slot, in the hands.
  Point("View")->transform()->SetLocalPosition(Vector3(0, 1.5f, 8));
  hands->Trigger();
  EXPECT_TRUE(Thrown().empty());
  EXPECT_EQ(inv->GetItemNum(grenade), 1);
  EXPECT_EQ(inv->GetItemCollectorByItemIndex(grenade->ItemIndex), slot);
  sim.Frames(1);
  EXPECT_EQ(inv->FPSEquipment.get(), hands);
  // A refusal that comes after the throw had used the item up (a remote client) gives it back.
  inv->RemoveItem(grenade, 1);
  hero->TargetThrowRefused(nullptr, grenade->ItemID);
  EXPECT_EQ(inv->GetItemNum(grenade), 1);
  hero->TargetThrowRefused(nullptr, "QK99");
  EXPECT_EQ(inv->GetItemNum(grenade), 1);
}

}  // namespace
