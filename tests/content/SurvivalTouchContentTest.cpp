// The zombie land's touch content as played: the coins, the player's pick-up trigger and
// automatic fire, the weapon panel on the HUD, and the health bars over the creatures.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "survival/manage/AtivarTiro.h"
#include "survival/manage/Botoes.h"
#include "survival/manage/DetectarObjetos_Qel.h"
#include "survival/manage/ItensAround.h"
#include "survival/manage/PlayerManager.h"
#include "survival/manage/Vida_EnemyBar.h"
#include "survival/world/AnimalCharacter.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/FPSController.h"
#include "survival/world/HumanCharacter.h"
#include "tests/content/ZombielandPlayed.h"

namespace {

using engine::GameObject;

// Uses the shared fixture as it is, so the character and the creatures are already spawned when a
// test begins.
class ZombielandTouch : public content_suite::ZombielandPlayed {};

TEST_F(ZombielandTouch, ThePlayersCharacterTakesCoinsAndFiresAutomaticallyThroughItsOwnRig) {
  // Counts the coins two seconds into the game, so none may have been picked up from where the
  // character spawns.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Coin").size(), 9u);
  CharacterSystem* mine = PlayerManager::Playing();
  ASSERT_NE(mine, nullptr);
  auto* around = mine->GetComponentInChildren<ItensAround>();
  ASSERT_NE(around, nullptr);
  // The trigger hangs below the character and has to find that same character as its owner, since
  // what it picks up goes to the owner.
  EXPECT_EQ(around->Owner(), mine);
  // As a trigger on a kinematic body it reports what it touches without pushing things or being
  // pushed by them.
  EXPECT_TRUE(around->GetComponent<engine::Collider>()->isTrigger);
  EXPECT_TRUE(around->GetComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_TRUE(around->GUIItemPrefab);
  EXPECT_TRUE(around->Canvas);  // the list of "ItensScroll"
  DetectarObjetos_Qel* mira = DetectarObjetos_Qel::Find();
  ASSERT_NE(mira, nullptr);
  EXPECT_EQ(mira->gameObject()->name, "FPSItemView");
  // Automatic fire works through this controller, so it must be the one of the player's own
  // character.
  EXPECT_EQ(mira->fpsControle.get(), mine->GetComponent<FPSController>());
  EXPECT_TRUE(mira->cameraTransform);
  EXPECT_FALSE(mira->Automatico);  // until the switch is shown
  auto* panel = GameObject::FindObjectOfType<Botoes>();
  ASSERT_NE(panel, nullptr);
  // The panel on the HUD and the aim in the character's rig are separate objects; this link lets
  // the panel's switch reach the aim.
  EXPECT_EQ(panel->MiraTiro.get(), mira);
  ASSERT_TRUE(panel->Off);
  EXPECT_NE(panel->Off->GetComponent<AtivarTiro>(), nullptr);
}

TEST_F(ZombielandTouch, TheCreaturesCarryAHealthBarThatShowsTheirHitPoints) {
  // One creature of each character class: HumanCharacter and AnimalCharacter each have a BarraVida
  // field of their own, so both links need a check.
  for (const char* name : {"Zombie1", "Wolf1"}) {
    GameObject* creature = GameObject::Find(name);
    ASSERT_NE(creature, nullptr) << name;
    auto* bar = creature->GetComponentInChildren<Vida_EnemyBar>();
    ASSERT_NE(bar, nullptr) << name;
    auto* human = creature->GetComponent<HumanCharacter>();
    auto* animal = creature->GetComponent<AnimalCharacter>();
    // Takes the field from whichever class the creature has; it must point at the bar hanging
    // below that same creature.
    EXPECT_EQ(human ? human->BarraVida.get() : animal->BarraVida.get(), bar) << name;
    // A fill of 1 is a full bar, as nothing has hurt the creature yet.
    EXPECT_FLOAT_EQ(bar->VidaAmount->fillAmount(), 1) << name;
  }
}

}  // namespace
