// Placing objects from the hands: the keys of items and areas, the preview, placing on a matching
// area (snapping or at the hit), the fire rate and the inventory, and the server's checks.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/net/NetworkServer.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/SceneSave.h"
#include "survival/world/FPSItemPlacing.h"
#include "survival/world/ObjectPlacing.h"
#include "survival/world/PlacingArea.h"
#include "tests/survival/world/FPSKit.h"
#include "tests/survival/world/ItemKit.h"

namespace {

using namespace item_kit;
using Keys = std::vector<std::string>;

// One shared key is enough: an item with "wall" fits an area of "floor" and "wall" through the
// second entry. The comparison is case sensitive, so "Wall" does not fit "wall", and two empty
// lists count as a match.
TEST(PlacingKeys, AnAreaAcceptsAnItemWhenAKeyMatches) {
  struct Case {
    Keys item, area;
    bool match;
  } cases[] = {
      {{"wall"}, {"floor"}, false},
      {{"wall"}, {"floor", "wall"}, true},
      {{""}, {""}, true},  // both keep the default key list
      {{}, {""}, false},   // an empty item list matches no started area
      {{}, {}, true},
      {{"Wall"}, {"wall"}, false},
  };
  for (const Case& c : cases) {
    PlacingArea area;
    area.KeyPair = c.area;
    EXPECT_EQ(area.KeyPairChecker(c.item), c.match) << c.item.size() << " " << c.area.size();
  }
}

// Adds to the ItemGame scene a first-person rig, a crate item with two pieces in the inventory,
// and a held instance of its placing tool. A test then puts panels across the aim, presses the
// trigger and reads the outcome from Placed() and from the inventory count.
class PlacingTest : public ItemGame {
 protected:
  FPSRig r;
  ItemData* crate = nullptr;
  FPSItemPlacing* hands = nullptr;

  void SetUp() override {
    ItemGame::SetUp();
    r = AddFPSRig(hero);
    sim.rt().DefineTemplate("CrateObject", [] {
      GameObject* go = GameObject::Create("CrateObject");
      go->AddComponent<NetworkIdentity>();
      go->AddComponent<ObjectPlacing>();
    });
    sim.rt().DefineTemplate("CratePreview", [] { GameObject::Create("CratePreview"); });
    // The builder looks up CrateObject and CratePreview, so both are defined before it. It makes
    // two objects: the item itself and its hand-held tool, which point at each other through
    // ItemFPS and ItemUsed.
    sim.rt().DefineTemplate("Crate", [this] {
      GameObject* go = GameObject::Create("Crate");
      go->AddComponent<NetworkIdentity>();
      auto* item = go->AddComponent<ItemData>();
      item->ItemName = "Crate";
      item->Stack = true;
      auto* placing = GameObject::Create("CrateFPS")->AddComponent<FPSItemPlacing>();
      placing->Item = sim.rt().GetTemplate("CrateObject");
      placing->ItemIndicator = sim.rt().GetTemplate("CratePreview");
      placing->ItemUsed = item;
      placing->KeyPair = {"wall"};
      item->ItemFPS = placing;
    });
    // This is the component on the template, not on an instance. The tests use it as the key for
    // inventory counts and as the source of the ItemID.
    crate = sim.rt().GetTemplate("Crate")->GetComponent<ItemData>();
    catalogue->ItemsList.emplace_back(crate);
    // Awake is run by hand once the crate has joined ItemsList, so that what the catalogue sets up
    // there can include it; the inventory is filled after that.
    catalogue->Awake();
    // The counts expected in the tests start from these two crates.
    inv->AddItemByItemData(crate, 2, -1, -1);
    // The tool in the hands is a copy of the template's, so a test that sets HoldFire or
    // InfinityAmmo on it changes this instance. The frame that follows lets it run once before a
    // test looks at its preview.
    GameObject* held = GameObject::Instantiate(crate->ItemFPS->gameObject(), r.rig->FPSItemView->transform());
    hands = held->GetComponent<FPSItemPlacing>();
    sim.Frames(1);
  }
  // A panel across the aim, dist in front of the eyes.
  GameObject* Panel(float dist, Keys keys, bool snap = false) {
    GameObject* go = GameObject::Create("Panel");
    go->transform()->SetPosition(r.rig->RayPointer->position() + r.rig->RayPointer->forward() * dist);
    // The box is 0.1 thick, so its near face lies 0.05 in front of its centre: a panel at distance
    // 2 is hit at 1.95. The tests that place at the hit point expect this 0.05.
    go->AddComponent<BoxCollider>()->size = Vector3(3, 3, 0.1f);
    auto* area = go->AddComponent<PlacingArea>();
    area->KeyPair = std::move(keys);
    area->Snap = snap;
    // Physics has to learn the new position now, because a test may cast its ray before another
    // frame has run.
    Physics::SyncTransforms();
    return go;
  }
  // The name check keeps just the spawned copies and leaves out the template, which has no
  // "(Clone)" suffix. Tests index the result in the order of placing, so they depend on the order
  // in which the objects are found.
  static std::vector<ObjectPlacing*> Placed() {
    std::vector<ObjectPlacing*> out;
    for (ObjectPlacing* p : GameObject::FindObjectsOfType<ObjectPlacing>())
      if (p->gameObject()->name == "CrateObject(Clone)") out.push_back(p);
    return out;
  }
  // The order matters. The wait lets the fire interval run out and gives the tool frames to see
  // moved panels, and the release re-arms a trigger that otherwise places once per press. The
  // placement happens inside Trigger(), so callers check the result without running another frame.
  void Press() {
    sim.Seconds(0.2);
    hands->OnTriggerRelease();
    hands->Trigger();
  }
};

// Both panels lie on the same ray, so the test also shows that an area with the wrong key does not
// block the matching one behind it.
TEST_F(PlacingTest, APlacementGoesOnTheFirstMatchingAreaAndUsesOneItem) {
  Panel(1, {"floor"});  // nearer, but the wrong key
  GameObject* wall = Panel(2, {"floor", "wall"});
  sim.Frames(1);
  GameObject* preview = hands->preplacingObject.get();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->activeSelf());
  // The preview stands on the near face of the farther panel, half of the 0.1 thickness before its
  // centre.
  EXPECT_NEAR(preview->transform()->position().z, wall->transform()->position().z - 0.05f, 1e-3f);

  Press();
  std::vector<ObjectPlacing*> placed = Placed();
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0]->ItemID.get(), crate->ItemID);
  EXPECT_TRUE(ObjectPlacing::IsUniqueID(placed[0]->ItemUID.get()));
  EXPECT_EQ(placed[0]->ItemData.get(), "");
  // The object must land where the preview showed it.
  EXPECT_NEAR((placed[0]->transform()->position() - preview->transform()->position()).magnitude(), 0, 1e-3f);
  EXPECT_EQ(inv->GetItemNum(crate), 1);
}

TEST_F(PlacingTest, NothingIsPlacedOrUsedWithoutAMatchingAreaOrTheItem) {
  sim.Frames(1);
  // The preview object exists even with nothing in the aim; it is merely switched off.
  EXPECT_FALSE(hands->preplacingObject->activeSelf());
  Press();  // aiming at nothing
  Panel(1, {"floor"});
  sim.Frames(1);
  EXPECT_FALSE(hands->preplacingObject->activeSelf());
  Press();  // at an area of other keys
  EXPECT_TRUE(Placed().empty());
  EXPECT_EQ(inv->GetItemNum(crate), 2);

  // This panel matches and stands nearer than the "floor" one, so the empty inventory is the one
  // reason left for placing nothing.
  Panel(0.5f, {"wall"});
  inv->RemoveItem(crate, 2);
  Press();  // nothing left in the inventory
  EXPECT_TRUE(Placed().empty());
}

TEST_F(PlacingTest, ASnappingAreaTakesThePlacementOntoItself) {
  GameObject* slot = Panel(1.5f, {"wall"}, true);
  // Turning and shifting the slot separates its centre from the point the ray hits, so a placement
  // at the hit would fail the checks below. The panel is 3 wide, so a shift of 0.4 still leaves it
  // in the aim.
  slot->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
  slot->transform()->SetPosition(slot->transform()->position() + Vector3(0.4f, 0.2f, 0));
  Physics::SyncTransforms();
  Press();
  ASSERT_EQ(Placed().size(), 1u);
  EXPECT_EQ(Placed()[0]->transform()->position(), slot->transform()->position());
  EXPECT_NEAR(Quaternion::Angle(Placed()[0]->transform()->rotation(), slot->transform()->rotation()), 0, 1e-3f);

  // The slot stood at 1.5, in front of the next panel at 2, and would catch the second placement
  // too. It must be gone at once, not at the end of the frame.
  Object::DestroyImmediate(slot);
  GameObject* plain = Panel(2, {"wall"});
  Physics::SyncTransforms();
  Press();
  ASSERT_EQ(Placed().size(), 2u);
  EXPECT_NEAR(Placed()[1]->transform()->position().z, plain->transform()->position().z - 0.05f, 1e-3f);
}

TEST_F(PlacingTest, HoldingTheTriggerPlacesOnceOrAtTheFireRateWhileItemsLast) {
  Panel(2, {"wall"});
  sim.Seconds(0.2);
  // The trigger is pulled on 30 frames in a row without a release, which counts as one press while
  // HoldFire is off.
  for (int i = 0; i < 30; ++i) {
    hands->Trigger();
    sim.Frames(1);
  }
  EXPECT_EQ(Placed().size(), 1u);
  hands->OnTriggerRelease();

  hands->HoldFire = true;
  inv->AddItemByItemData(crate, 1, -1, -1);  // two left
  // One crate is already placed and two are left, so the total stops at three although the trigger
  // stays held after the inventory runs empty.
  for (int i = 0; i < 60; ++i) {
    hands->Trigger();
    sim.Frames(1);
  }
  EXPECT_EQ(Placed().size(), 3u);
  EXPECT_EQ(inv->GetItemNum(crate), 0);

  // With InfinityAmmo the tool places from an empty inventory, and the count stays at 0.
  hands->InfinityAmmo = true;
  Press();
  EXPECT_EQ(Placed().size(), 4u);
  EXPECT_EQ(inv->GetItemNum(crate), 0);
}

// The command is called directly on the character, without the hands, so the checks seen here are
// the server's own and not those of the tool.
TEST_F(PlacingTest, TheServerPlacesOnlyKnownPlaceableItemsWithinReach) {
  const Vector3 near = hero->transform()->position() + Vector3(0, 0, 2);
  hero->CmdRequestSpawnObject(nullptr, near, Quaternion::identity(), "QK99", "");
  // Wood is in the catalogue but has no object to place, so a known id alone is not enough.
  hero->CmdRequestSpawnObject(nullptr, near, Quaternion::identity(), Template(Wood)->ItemID, "");
  EXPECT_TRUE(Placed().empty());
  // The point is 32 units ahead of the character, against 2 for the accepted request. The id is
  // valid, so distance alone causes the refusal.
  hero->CmdRequestSpawnObject(nullptr, near + Vector3(0, 0, 30), Quaternion::identity(), crate->ItemID, "");
  EXPECT_TRUE(sim.log().Contains("CmdRequestSpawnObject refused", LogLevel::Warning));
  EXPECT_TRUE(Placed().empty());
  hero->CmdRequestSpawnObject(nullptr, near, Quaternion::identity(), crate->ItemID, "door=red");
  ASSERT_EQ(Placed().size(), 1u);
  EXPECT_EQ(Placed()[0]->ItemData.get(), "door=red");
}

TEST_F(PlacingTest, ARefusedPlacementKeepsTheItem) {
  // A long snapping area whose near face is in reach and whose centre, where it snaps the
  // placement, is not: the server refuses while the request is sent, so nothing is placed and
  // both crates stay.
  inv->FPSEquipment = hands;
  // The centre lies 41.5 units away and the box is 80 deep, so its near face is at 41.5 - 40 =
  // 1.5. The ray finds the area, but snapping moves the placement out to 41.5.
  GameObject* slot = Panel(1.5f + 40, {"wall"}, true);
  slot->GetComponent<BoxCollider>()->size = Vector3(3, 3, 80);
  Physics::SyncTransforms();
  Press();
  EXPECT_TRUE(sim.log().Contains("CmdRequestSpawnObject refused", LogLevel::Warning));
  EXPECT_TRUE(Placed().empty());
  EXPECT_EQ(inv->GetItemNum(crate), 2);
  // A refusal after the crate was used up (a remote client) gives it back; an unknown id gives nothing.
  inv->RemoveItem(crate, 1);
  // The test calls the refusal handler itself, in place of the server's answer. The count goes
  // from 1 back to 2.
  hero->TargetPlaceRefused(nullptr, crate->ItemID);
  EXPECT_EQ(inv->GetItemNum(crate), 2);
  hero->TargetPlaceRefused(nullptr, "QK99");
  EXPECT_EQ(inv->GetItemNum(crate), 2);
}

// The placed objects of a scene, saved by the host and placed again on its next start.
class SceneSaveTest : public PlacingTest {
 protected:
  SceneSave* save = nullptr;

  void SetUp() override {
    PlacingTest::SetUp();
    GameObject* go = GameObject::Create("SceneSave");
    go->AddComponent<NetworkIdentity>();
    save = go->AddComponent<SceneSave>();
    NetworkServer::Spawn(go);
  }
  // Both requests go through the server's command, so the inventory is not touched. Positions and
  // rotations differ, so entries swapped or mixed up by saving would show.
  void PlaceTwo() {
    const Vector3 at = hero->transform()->position();
    hero->CmdRequestSpawnObject(nullptr, at + Vector3(0, 0, 2), Quaternion::identity(), crate->ItemID, "");
    hero->CmdRequestSpawnObject(nullptr, at + Vector3(1.5f, 0, 2), Quaternion::Euler(0, 90, 0), crate->ItemID, "");
  }
  // Destroys the objects at once, so a load in the same frame starts from an empty world. The
  // saved lists are not touched. Placed() returns its own vector, so destroying while looping over
  // it does not disturb the loop.
  void ClearWorld() {
    for (ObjectPlacing* p : Placed()) engine::DestroyImmediate(p->gameObject());
  }
  // Holds values instead of pointers, because the objects it describes are destroyed before the
  // comparison.
  struct Stood {
    std::string id, uid;
    Vector3 at;
    Quaternion rotation;
  };
  static std::vector<Stood> Standing() {
    std::vector<Stood> out;
    for (ObjectPlacing* p : Placed())
      out.push_back({p->ItemID.get(), p->ItemUID.get(), p->transform()->position(), p->transform()->rotation()});
    return out;
  }
};

TEST_F(SceneSaveTest, TheHostSavesThePlacedObjectsAndPlacesThemAgain) {
  PlaceTwo();
  const std::vector<Stood> before = Standing();
  ASSERT_EQ(before.size(), 2u);
  // Saved once SaveInterval has passed, under the scene's four keys.
  sim.Seconds(save->SaveInterval + 0.5f);
  // Every entry ends with a comma, the last one included, and the same index in each list belongs
  // to the same object.
  EXPECT_EQ(Prefs::GetString("LandOBJID"), crate->ItemID + "," + crate->ItemID + ",");
  EXPECT_EQ(Prefs::GetString("LandOBJUID"), before[0].uid + "," + before[1].uid + ",");

  ClearWorld();
  save->LoadObjectPlacing();
  const std::vector<Stood> after = Standing();
  ASSERT_EQ(after.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(after[i].id, before[i].id);
    EXPECT_EQ(after[i].uid, before[i].uid);
    EXPECT_EQ(after[i].at, before[i].at);
    // A dot product of 1 means the same quaternion, sign included; -1 would be the same rotation
    // but fails here.
    EXPECT_NEAR(Quaternion::Dot(after[i].rotation, before[i].rotation), 1, 1e-5);
  }
  EXPECT_FALSE(sim.log().Contains("skipped", LogLevel::Warning));

  // Cleared, the scene forgets its objects but keeps their unique ids.
  save->ClearObjectPlacing();
  ClearWorld();
  save->LoadObjectPlacing();
  // The unique ids that remain in the preferences do not bring an object back by themselves.
  EXPECT_TRUE(Placed().empty());
  EXPECT_EQ(Prefs::GetString("LandOBJUID"), before[0].uid + "," + before[1].uid + ",");
}

// The damaged entry sits between two good ones. If skipping it shifted the lists against each
// other, the last object would get the wrong position or unique id.
TEST_F(SceneSaveTest, ADamagedEntryIsSkippedWithAWarningAndTheOthersArePlaced) {
  struct Case {
    const char* what;
    std::string id, uid, position, rotation;
    size_t placed;  // of the three entries
  };
  const std::string id = crate->ItemID;
  const Case cases[] = {
      {"an unknown id", "QK99", "A-B-1", "0,0,2", "0,0,0,1", 2},
      {"an item with nothing to place", Template(Wood)->ItemID, "A-B-1", "0,0,2", "0,0,0,1", 2},
      {"a position of two numbers", id, "A-B-1", "0,2", "0,0,0,1", 2},
      {"a position that is no number", id, "A-B-1", "0,NaN,2", "0,0,0,1", 2},
      {"a rotation of zero length", id, "A-B-1", "0,0,2", "0,0,0,0", 2},
      {"a rotation that is no number", id, "A-B-1", "0,0,2", "0,x,0,1", 2},
      {"the unique id of an entry placed before", id, "A-B-2", "0,0,2", "0,0,0,1", 2},
      {"no unique id: a new one", id, "", "0,0,2", "0,0,0,1", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearWorld();
    // A warning left from the case before would satisfy the log check below.
    sim.log().Clear();
    Prefs::SetString("LandOBJID", id + "," + c.id + "," + id + ",");
    Prefs::SetString("LandOBJUID", "A-B-2," + c.uid + ",A-B-3,");
    // Positions and rotations are separated by "|" because commas already separate their numbers.
    // The case of two numbers gives "1,0,2|0,2|2,0,2|".
    Prefs::SetString("LandOBJPOS", "1,0,2|" + c.position + "|2,0,2|");
    Prefs::SetString("LandOBJROT", "0,0,0,1|" + c.rotation + "|0,0,0,1|");
    save->LoadObjectPlacing();
    const std::vector<Stood> stood = Standing();
    ASSERT_EQ(stood.size(), c.placed);
    EXPECT_EQ(stood.front().at, Vector3(1, 0, 2));
    EXPECT_EQ(stood.back().at, Vector3(2, 0, 2));
    EXPECT_EQ(stood.back().uid, "A-B-3");
    // Two placed objects mean the middle entry was dropped with a "skipped" warning; three mean it
    // was kept and warned about its unique id.
    EXPECT_TRUE(sim.log().Contains(c.placed == 2 ? "skipped" : "unique id", LogLevel::Warning));
    if (c.placed == 3) {
      EXPECT_TRUE(ObjectPlacing::IsUniqueID(stood[1].uid));
    }
  }
  // Lists shorter than the ids: the entries without a position are skipped.
  ClearWorld();
  // Two ids stand against a single unique id and a single position, and neither entry is placed.
  Prefs::SetString("LandOBJID", id + "," + id + ",");
  Prefs::SetString("LandOBJUID", "A-B-2,");
  Prefs::SetString("LandOBJPOS", "1,0,2|");
  Prefs::SetString("LandOBJROT", "");
  save->LoadObjectPlacing();
  EXPECT_EQ(Placed().size(), 0u);
}

}  // namespace
