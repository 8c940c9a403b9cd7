// The zombie land's fighting content as played: its AI, the shed door and a treasure box.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/scene/GameObject.h"
#include "services/RewardedVideo.h"
#include "survival/manage/AfterDeadHUD.h"
#include "survival/manage/Bastio.h"
#include "survival/world/AICharacterController.h"
#include "survival/world/AICharacterControllerNav.h"
#include "survival/world/AIManager.h"
#include "survival/world/DamagePackage.h"
#include "survival/world/DoorFrame.h"
#include "survival/world/ItemData.h"
#include "survival/world/TreasureBox.h"
#include "tests/content/ZombielandPlayed.h"

namespace {

using engine::GameObject;

// Adds nothing to its base, which supplies the sim the tests use; it gives them a suite name of
// their own.
class ZombielandFight : public content_suite::ZombielandPlayed {};

TEST_F(ZombielandFight, TheAIIsPlacedAndKnownToTheLocator) {
  EXPECT_EQ(Bastio::aiManager.get(), GameObject::Find("AIManager")->GetComponent<AIManager>());
  // A failed ASSERT ends the whole test, so a missing Zombie1 also skips Zombie2 and the wolf.
  for (const char* name : {"Zombie1", "Zombie2"}) {
    GameObject* zombie = GameObject::Find(name);
    ASSERT_NE(zombie, nullptr) << name;
    EXPECT_TRUE(zombie->CompareTag("Enemy"));
    auto* brain = zombie->GetComponent<AICharacterControllerNav>();
    ASSERT_NE(brain, nullptr);
    EXPECT_TRUE(brain->isServer());
  }
  EXPECT_TRUE(GameObject::Find("Zombie1")->GetComponent<AICharacterControllerNav>()->BrutalMode);
  ASSERT_NE(GameObject::Find("Wolf1"), nullptr);
  EXPECT_NE(GameObject::Find("Wolf1")->GetComponent<AICharacterController>(), nullptr);
}

// The same call works both ways: the first AccessDoor opens the door and the second shuts it.
TEST_F(ZombielandFight, TheShedDoorSwingsOpenAndShut) {
  GameObject* shed = GameObject::Find("ShedDoor");
  ASSERT_NE(shed, nullptr);
  auto* door = shed->GetComponent<DoorFrame>();
  engine::Transform* hinge = shed->transform()->Find("Hinge");
  ASSERT_NE(hinge, nullptr);
  door->AccessDoor("");
  sim.Frames(2);
  EXPECT_TRUE(door->IsOpen.get());
  // Folds the angle into one turn before comparing, so -90 and 270 both pass: -90 + 360 = 270, and
  // 270 + 360 = 630, which leaves 270.
  EXPECT_NEAR(std::abs(std::fmod(hinge->localEulerAngles().y + 360, 360) - 270), 0, 0.01);
  sim.Seconds(0.6);
  door->AccessDoor("");
  sim.Frames(2);
  EXPECT_FALSE(door->IsOpen.get());
  EXPECT_NEAR(hinge->localEulerAngles().y, 0, 0.01);
}

TEST_F(ZombielandFight, AShotDownTreasureBoxLeavesOneOfItsSuppliesOnTheGround) {
  GameObject* box = GameObject::Find("TreasureBox1");
  ASSERT_NE(box, nullptr);
  // Copied before the hit, so the drops are compared with where the box stood.
  const engine::Vector3 at = box->transform()->position();
  DamagePackage hit;
  hit.Damage = 255;
  hit.ID = 1;
  box->SendMessage("OnHit", hit);
  // No frame runs after the message, so the box must break and drop its item within the OnHit call
  // itself.
  EXPECT_FALSE(box->GetComponent<TreasureBox>()->IsAlive);
  const std::set<std::string> supplies = {"Canned Food", "Water Bottle", "Pistol Ammo"};
  int dropped = 0;
  for (ItemData* item : GameObject::FindObjectsOfType<ItemData>()) {
    const engine::Vector3 p = item->transform()->position();
    // Height is left out of the match, so an item dropped at the right spot but left in the air is
    // still counted and then fails the height check below.
    if (std::abs(p.x - at.x) > 0.01f || std::abs(p.z - at.z) > 0.01f) continue;
    ++dropped;
    EXPECT_TRUE(supplies.count(item->ItemName)) << item->ItemName;
    EXPECT_NEAR(p.y, 0.1f, 0.01f);  // on the ground below the broken box
  }
  // Also catches a box that drops nothing, for which the loop's own checks would not run.
  EXPECT_EQ(dropped, 1);
}

TEST_F(ZombielandFight, AShotWolfLeavesItsMeat) {
  GameObject* wolf = GameObject::Find("Wolf1");
  ASSERT_NE(wolf, nullptr);
  const engine::Vector3 at = wolf->transform()->position();
  DamagePackage hit;
  hit.Damage = 255;
  // The hit goes to the wolf's "Body" child, not its root, so damage must find its way from the
  // part to the animal.
  wolf->transform()->Find("Body")->gameObject()->SendMessage("OnHit", hit);
  int meat = 0;
  for (ItemData* item : GameObject::FindObjectsOfType<ItemData>())
    if (item->ItemName == "Raw Meat" && std::abs(item->transform()->position().x - at.x) < 0.01f &&
        std::abs(item->transform()->position().z - at.z) < 0.01f)
      meat += item->Quantity.get();
  // Adds up quantities rather than items: one stack of two passes, and so do two single pieces.
  EXPECT_EQ(meat, 2);
}

// The death panel holds the services' revive-button controller, which knows the panel's revive
// button.
TEST_F(ZombielandFight, TheDeathPanelHoldsTheReviveButtonsVideoController) {
  AfterDeadHUD* panel = GameObject::FindObjectOfType<AfterDeadHUD>(true);
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->reward.get(), nullptr);
  EXPECT_EQ(panel->reward->gameObject(), panel->gameObject());
  // Compares addresses: the controller must refer to the very button the panel uses, not to
  // another like it.
  EXPECT_EQ(panel->reward->BotaoReviver.get(), panel->SpawnButton.get());
}

}  // namespace
