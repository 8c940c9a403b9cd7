// A weapon in the first-person hands: fire timing with and without holding fire, no shot and no
// reload without bullets, the shell-by-shell reload from the inventory, pellets, the scope, and
// the loaded bullets kept in the inventory slot.
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "survival/world/FPSItemThrow.h"
#include "survival/world/FPSWeaponEquipment.h"
#include "tests/survival/world/FPSKit.h"
#include "tests/survival/world/ItemKit.h"

namespace {

using namespace item_kit;

class FPSWeaponTest : public ItemGame {
 protected:
  FPSWeaponEquipment* gun = nullptr;
  FPSRig r;

  void SetUp() override {
    ItemGame::SetUp();
    r = AddFPSRig(hero);
    sim.rt().DefineTemplate("Tracer", [] { GameObject::Create("Tracer"); });
    GameObject* go = GameObject::Create("Gun", r.rig->FPSItemView->transform());
    go->AddComponent<MeshRenderer>();
    go->AddComponent<Animator>();  // its reload animation calls ReloadComplete at the end
    gun = go->AddComponent<FPSWeaponEquipment>();
    gun->ItemUsed = Template(Stone);  // the ammunition
    sim.Frames(1);
  }
  // Holds the trigger for n frames and gives the frames (from 0) on which a shot left.
  std::vector<int> Hold(int n) {
    std::vector<int> shots;
    for (int i = 0; i < n; ++i) {
      const int before = gun->Ammo;
      gun->Trigger();
      if (gun->Ammo < before) shots.push_back(i);
      sim.Frames(1);
    }
    gun->OnTriggerRelease();
    return shots;
  }
  static int Tracers() {
    int n = 0;
    for (Transform* t : GameObject::FindObjectsOfType<Transform>())
      if (t->gameObject()->name == "Tracer(Clone)") ++n;
    return n;
  }
};

TEST_F(FPSWeaponTest, HoldingFireShootsAtTheFireRateAndASingleShotGunOnce) {
  sim.Seconds(0.2);
  const std::vector<int> shots = Hold(20);
  ASSERT_GE(shots.size(), 3u);
  EXPECT_EQ(shots[0], 0);
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], 6);  // 0.09 s at 60 frames a second
  EXPECT_EQ(gun->Ammo, 30 - static_cast<int>(shots.size()));

  gun->HoldFire = false;
  sim.Seconds(0.2);
  EXPECT_EQ(Hold(30).size(), 1u);
  sim.Seconds(0.2);
  EXPECT_EQ(Hold(1).size(), 1u);  // a new press fires again
}

TEST_F(FPSWeaponTest, AnEmptyGunWithoutAmmunitionNeitherShootsNorReloads) {
  gun->Ammo = 0;
  sim.Frames(2);
  sim.Seconds(0.2);
  gun->Trigger();
  EXPECT_EQ(gun->Ammo, 0);
  EXPECT_FALSE(gun->reloading);
  EXPECT_EQ(Tracers(), 0);
}

TEST_F(FPSWeaponTest, AShellByShellReloadTakesOneShellAStepUntilFull) {
  inv->AddItemByItemData(Template(Stone), 10, -1, -1);
  gun->ClipSize = 1;
  gun->AmmoMax = 6;
  gun->Ammo = 0;
  sim.Frames(2);  // an empty gun starts reloading by itself once it has counted the ammunition
  ASSERT_TRUE(gun->reloading);
  int steps = 0;
  while (gun->reloading && steps < 20) {
    gun->ReloadComplete();  // the end of each reload animation
    ++steps;
    sim.Frames(1);
  }
  EXPECT_EQ(steps, 6);
  EXPECT_EQ(gun->Ammo, 6);
  EXPECT_EQ(Num(Stone), 4);

  // With the inventory dry a reload step stops.
  inv->RemoveItem(Template(Stone), 4);
  gun->Ammo = 3;
  sim.Frames(1);
  gun->reloading = true;
  gun->ReloadComplete();
  EXPECT_FALSE(gun->reloading);
  EXPECT_EQ(gun->Ammo, 3);
}

TEST_F(FPSWeaponTest, WithoutAReloadAnimationAReloadCompletesAtOnce) {
  Object::DestroyImmediate(gun->GetComponent<Animator>());
  inv->AddItemByItemData(Template(Stone), 10, -1, -1);
  gun->ClipSize = 1;
  gun->AmmoMax = 6;
  gun->Ammo = 2;
  sim.Frames(1);
  gun->Reload();
  EXPECT_EQ(gun->Ammo, 6);
  EXPECT_FALSE(gun->reloading);
  EXPECT_EQ(Num(Stone), 6);
}

TEST_F(FPSWeaponTest, AShotgunMakesATracerPerPellet) {
  gun->ProjectileFX = sim.rt().GetTemplate("Tracer");
  gun->BulletNum = 8;
  sim.Seconds(0.2);
  gun->Trigger();
  EXPECT_EQ(Tracers(), 8);
  EXPECT_EQ(gun->Ammo, 29);
  gun->BulletNum = 0;  // counts as one
  sim.Seconds(0.2);
  gun->OnTriggerRelease();
  gun->Trigger();
  EXPECT_EQ(Tracers(), 9);
}

TEST_F(FPSWeaponTest, AScopeHidesTheWeaponAndNarrowsTheSpread) {
  gun->HideWhenZoom = true;
  gun->SpreadZoomMult = 0.2f;
  gun->Trigger2();
  EXPECT_TRUE(hero->GetComponent<FPSController>()->zooming);
  sim.Frames(1);
  EXPECT_FALSE(gun->GetComponent<MeshRenderer>()->enabled());
  EXPECT_FLOAT_EQ(gun->spreadmult, 0.2f);
  EXPECT_TRUE(r.rig->hideWhenScoping);
  gun->OnTrigger2Release();
  gun->Trigger2();  // the second press ends aiming
  sim.Frames(1);
  EXPECT_TRUE(gun->GetComponent<MeshRenderer>()->enabled());
  EXPECT_FLOAT_EQ(gun->spreadmult, 1);
}

TEST_F(FPSWeaponTest, TheSlotKeepsTheLoadedBulletsForTheNextTimeInTheHands) {
  ItemCollector slot;
  gun->CollectorSlot = &slot;
  gun->Ammo = 17;
  sim.Frames(1);
  EXPECT_EQ(slot.NumTag, 17);
  gun->CollectorSlot = nullptr;
  GameObject* again = GameObject::Create("Gun2", r.rig->FPSItemView->transform());
  auto* next = again->AddComponent<FPSWeaponEquipment>();
  next->CollectorSlot = &slot;
  sim.Frames(1);
  next->CollectorSlot = nullptr;
  EXPECT_EQ(next->Ammo, 17);
}

TEST_F(FPSWeaponTest, AThrowUsesOneItemPerThrowAndNeedsOneInTheInventory) {
  GameObject* go = GameObject::Create("Grenade", r.rig->FPSItemView->transform());
  auto* grenade = go->AddComponent<FPSItemThrow>();
  grenade->Item = sim.rt().GetTemplate("Tracer");
  grenade->ItemUsed = Template(Stone);
  inv->AddItemByItemData(Template(Stone), 2, -1, -1);
  sim.Seconds(0.2);
  grenade->Trigger();
  EXPECT_EQ(grenade->throwType, 0);
  EXPECT_EQ(Num(Stone), 1);
  grenade->Trigger();  // still held: no second throw
  EXPECT_EQ(Num(Stone), 1);
  sim.Seconds(0.2);
  grenade->Trigger2();  // the soft throw
  EXPECT_EQ(grenade->throwType, 1);
  EXPECT_EQ(Num(Stone), 0);
  grenade->OnTriggerRelease();
  sim.Seconds(0.2);
  grenade->throwType = 7;
  grenade->Trigger();  // nothing left: no throw
  EXPECT_EQ(grenade->throwType, 0);
  EXPECT_EQ(Num(Stone), 0);
}

}  // namespace
