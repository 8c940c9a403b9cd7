/*
 * Puts small hub props into a simulated scene and checks what they leave behind: live objects,
 * logged sounds, transforms and fill amounts. The tests build their objects inside Author, keep
 * them in Ref handles, then advance the simulation by seconds or frames and read the results. A
 * handle that turns false means its object was destroyed, and CountNamed tells how many objects of
 * a name are alive. The waits are chosen to stop just before and just after an expected event, so
 * changing a prop's timing means recomputing them.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Sim.h"
#include "party/hub/HazardGroupScript.h"
#include "party/hub/BoundFX.h"
#include "party/hub/CameraManager.h"
#include "party/hub/DestroyByTime.h"
#include "party/hub/DestroyObjectOnTrigger.h"
#include "party/hub/FillImage.h"
#include "party/hub/NoteSpawner.h"
#include "party/hub/Teleport.h"
#include "party/hub/WaterSpawner.h"
#include "party/hub/Sense.h"
#include "party/hub/Spriteshadow.h"
#include "party/hub/TurrelScript.h"

namespace {

// The name is the key under which AudioJournal::Of finds the plays later, so clips that must be
// told apart need different names.
std::shared_ptr<engine::AudioClip> Clip(const char* name) {
  return std::make_shared<engine::AudioClip>(engine::AudioClip{name, 0.2f});
}

// Compares whole names, so a template called "Blast" is not counted among its "Blast(Clone)"
// copies. The comparison yields 0 or 1, which is added to the count.
int CountNamed(const std::string& name) {
  int n = 0;
  for (auto* go : engine::GameObject::All()) n += go->name == name;
  return n;
}

// GoogleTest constructs a new fixture object for each test, so no test inherits the clock or scene
// of another test's Sim.
class PartyPropsTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
};

TEST_F(PartyPropsTest, AHazardGroupWarnsExplodesAndGoesOnItsTimes) {
  engine::Ref<HazardGroupScript> group;
  sim.Author([&] {
    // The template is named "Blast" and its copies "Blast(Clone)", which lets the test ask for
    // zero copies while the template already exists.
    engine::GameObject* explosion = engine::Runtime::Current().BuildTemplate([] { engine::GameObject::Create("Blast"); });
    auto* go = engine::GameObject::Create("Group");
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    group = go->AddComponent<HazardGroupScript>();
    group->WarningSound = Clip("Warning");
    group->ExplosionSound = Clip("Boom");
    for (int i = 0; i < 3; ++i) {
      auto* hazard = engine::GameObject::Create("Hazard", go->transform());
      hazard->AddComponent<engine::Animation>();
      hazard->AddComponent<HazardAnimationScript>()->ExplosionPrefab = explosion;
      group->Hazard.emplace_back(hazard);
    }
    group->MyLifeTime = 2;
    group->StartPlay();  // armed in the frame that created it, before its first frame
  });
  // Read after Author, so the times below count from the arming and not from zero.
  float armed = sim.time();
  // Stops 0.05 s short of the life of 2 s: the warnings are already in the journal, the blasts are
  // not.
  sim.Seconds(1.95);
  std::vector<engine::AudioPlay> warnings = engine::AudioJournal::Of("Warning");
  ASSERT_EQ(warnings.size(), 3u);  // one per hazard, all at once
  for (auto& w : warnings) {
    // With a life of 2 s the warning is due 1 s after arming. The tolerance of 0.02 s is a little
    // more than one frame of 1/60 s.
    EXPECT_NEAR(w.time - armed, 1, 0.02f);
    EXPECT_NEAR(w.volume, 0.02f, 1e-4f);
  }
  EXPECT_EQ(CountNamed("Blast(Clone)"), 0);
  // Now at 2.25 s, between the blast at 2 s and the group's end at 2.5 s. The hazards must be gone
  // while the group still stands.
  sim.Seconds(0.3);
  EXPECT_EQ(engine::AudioJournal::Of("Boom").size(), 3u);
  EXPECT_EQ(CountNamed("Blast(Clone)"), 3);
  EXPECT_EQ(CountNamed("Hazard"), 0);
  EXPECT_TRUE(group);
  // Reaches 2.55 s, just past the 2.5 s at which the group goes.
  sim.Seconds(0.3);
  EXPECT_FALSE(group);  // MyLifeTime + 0.5 s
}

// Late waves get a life below zero; their hazards must still blow up before the group goes.
TEST_F(PartyPropsTest, AGroupWhoseLifeRanOutBelowZeroExplodesAtOnceAndGoesAfter) {
  for (float life : {0.0f, -0.45f, -2.0f}) {
    // A Sim for each life keeps the two blasts of one round out of the next round's count.
    engine::testing::Sim fresh;
    engine::Ref<HazardGroupScript> group;
    fresh.Author([&] {
      engine::GameObject* explosion =
          engine::Runtime::Current().BuildTemplate([] { engine::GameObject::Create("Blast"); });
      auto* go = engine::GameObject::Create("Group");
      group = go->AddComponent<HazardGroupScript>();
      for (int i = 0; i < 2; ++i) {
        auto* hazard = engine::GameObject::Create("Hazard", go->transform());
        // These hazards have no Animation and the group has no AudioSource or sounds, so this test
        // also covers a group without those parts.
        hazard->AddComponent<HazardAnimationScript>()->ExplosionPrefab = explosion;
        group->Hazard.emplace_back(hazard);
      }
      group->MyLifeTime = life;
      group->StartPlay();
    });
    // The group must outlive its blasts even for a life of -2, where life + 0.5 would give -1.5 s,
    // a time already past. It is still there at 0.25 s and gone by 0.55 s.
    fresh.Seconds(0.25);
    // The streamed life tells which round of the loop failed.
    EXPECT_EQ(CountNamed("Blast(Clone)"), 2) << life;
    EXPECT_TRUE(group) << life;
    fresh.Seconds(0.3);
    EXPECT_FALSE(group) << life;
  }
}

TEST_F(PartyPropsTest, ATurretThatNeedsATargetFiresOnlyOnceItHasOne) {
  engine::Ref<TurrelScript> turret;
  engine::Ref<engine::GameObject> target;
  sim.Author([&] {
    engine::GameObject* shot = engine::Runtime::Current().BuildTemplate([] { engine::GameObject::Create("Laser"); });
    auto* go = engine::GameObject::Create("Turret");
    turret = go->AddComponent<TurrelScript>();
    turret->IsNeedRotation = true;
    turret->LaserPrefab = shot;
    turret->ShootTime = 0.5f;
    for (int i = 0; i < 2; ++i) turret->LaserTransform[i] = engine::GameObject::Create("Muzzle", go->transform())->transform();
    auto* sense = go->AddComponent<Sense>();
    sense->checkRadius = 10;
    // Bit 8 selects layer 8, the layer the car is put on below.
    sense->CheckLayers = 1 << 8;
    // The turret reads its target from the Sense on its own object.
    turret->CheckTarget = go;
    target = engine::GameObject::Create("Car");
    target->layer = 8;
    // 30 units away against a check radius of 10, so the car starts out of sight.
    target->transform()->SetPosition({0, 30, 0});
    target->AddComponent<engine::Rigidbody2D>()->gravityScale = 0;
    target->AddComponent<engine::CircleCollider2D>();
  });
  sim.Seconds(1);
  // The one match is the turret itself. A full second is twice ShootTime, so a turret that ignored
  // the missing target would have fired by now.
  EXPECT_EQ(CountNamed("Turret"), 1);
  // At distance 3 the car is inside the radius of 10.
  target->transform()->SetPosition({0, 3, 0});
  sim.Frames(3);
  EXPECT_EQ(CountNamed("Turret"), 3);  // a pair at once, named after the turret
  sim.Seconds(4);
  // The car is straight up from the turret, and atan2(3, 0) is 90 degrees, so the turret's angle
  // is measured from the x axis.
  EXPECT_NEAR(turret->transform()->eulerAngles().z, 90, 1);
}

TEST_F(PartyPropsTest, CollisionSoundsAndDestroyers) {
  engine::Ref<BoundFX> silent, loud;
  engine::Ref<engine::GameObject> timed, passer;
  sim.Author([&] {
    for (auto* ref : {&silent, &loud}) {
      auto* go = engine::GameObject::Create(ref == &silent ? "Silent" : "Loud");
      go->AddComponent<engine::AudioSource>()->playOnAwake = false;
      *ref = go->AddComponent<BoundFX>();
    }
    loud->Sounds = {Clip("Bump")};
    timed = engine::GameObject::Create("Smoke");
    timed->AddComponent<DestroyByTime>()->LifeTime = 0.5f;
    auto* pit = engine::GameObject::Create("Pit");
    // The pit's trigger sits at the origin while the crate waits at y = 5, clear of it until the
    // test moves it.
    pit->AddComponent<engine::BoxCollider>()->isTrigger = true;
    pit->AddComponent<DestroyObjectOnTrigger>();
    passer = engine::GameObject::Create("Crate");
    passer->transform()->SetPosition({0, 5, 0});
    passer->AddComponent<engine::Rigidbody>()->useGravity = false;
    passer->AddComponent<engine::SphereCollider>()->radius = 0.2f;
  });
  sim.Frames(1);
  // The handlers are called directly with an empty collision, so no bodies have to meet. Two calls
  // leave one journal entry because the silent object has an empty Sounds list.
  silent->OnCollisionEnter({});
  loud->OnCollisionEnter({});
  EXPECT_EQ(engine::AudioJournal::Of("Bump").size(), 1u);
  // One frame plus 0.38 s is about 0.4 s, short of the LifeTime of 0.5 s; the next 0.2 s passes
  // it.
  sim.Seconds(0.38);
  EXPECT_TRUE(timed);
  sim.Seconds(0.2);
  EXPECT_FALSE(timed);
  // Puts the crate inside the pit, and the frames that follow give physics time to report the
  // trigger.
  passer->transform()->SetPosition({0, 0, 0});
  sim.Frames(3);
  EXPECT_FALSE(passer);
}

TEST_F(PartyPropsTest, TheShadowCopiesTheSpriteBehindTheCasterAtDepthZero) {
  engine::Ref<engine::SpriteRenderer> caster;
  engine::Ref<Spriteshadow> shadow;
  sim.Author([&] {
    auto* go = engine::GameObject::Create("Saw");
    go->transform()->SetPosition({2, 3, 5});
    caster = go->AddComponent<engine::SpriteRenderer>();
    caster->sprite = std::make_shared<engine::Sprite>();
    caster->sortingOrder = 4;
    shadow = go->AddComponent<Spriteshadow>();
  });
  sim.Frames(1);
  // An ASSERT, because the lines below dereference the shadow renderer.
  ASSERT_TRUE(shadow->sprRendShadow);
  // One below the caster's order of 4, so the shadow is drawn behind it.
  EXPECT_EQ(shadow->sprRendShadow->sortingOrder, 3);
  EXPECT_EQ(shadow->sprRendShadow->sprite, caster->sprite);
  EXPECT_NEAR(shadow->sprRendShadow->color.a, 70.0f / 255, 1e-4f);
  EXPECT_EQ(shadow->transShadow->gameObject()->name, "shadow");
  engine::Vector3 at = shadow->transShadow->position();
  // The caster stands at (2, 3, 5). The shadow is shifted by -0.01 in x and y, and its depth is 0,
  // not the caster's 5.
  EXPECT_NEAR(at.x, 1.99f, 1e-4f);
  EXPECT_NEAR(at.y, 2.99f, 1e-4f);
  EXPECT_EQ(at.z, 0);
  // Sprites are compared by pointer, so a second default sprite counts as a different one.
  caster->sprite = std::make_shared<engine::Sprite>();
  sim.Frames(1);
  EXPECT_NE(shadow->sprRendShadow->sprite, caster->sprite);  // the first sprite stays
}

TEST_F(PartyPropsTest, SmallSceneComponents) {
  // Both results fit first * third / second / 200: 1920 * 1080 / 1920 / 200 = 5.4 and 1920 * 768 /
  // 1024 / 200 = 7.2. The narrower screen shape gets the larger size.
  EXPECT_NEAR(CameraManager::SizeFor(1920, 1920, 1080), 5.4f, 1e-4f);
  EXPECT_NEAR(CameraManager::SizeFor(1920, 1024, 768), 7.2f, 1e-4f);

  engine::Ref<engine::Image> gauge;
  engine::Ref<WaterSpawner> spawner;
  engine::Ref<NoteSpawner> notes;
  engine::Ref<engine::GameObject> player, crate, exit;
  sim.Author([&] {
    auto* g = engine::GameObject::Create("Gauge");
    gauge = g->AddComponent<engine::Image>();
    gauge->SetFillAmount(0.5f);
    g->AddComponent<FillImage>()->cooldown = gauge;

    engine::GameObject* wave = engine::Runtime::Current().BuildTemplate([] { engine::GameObject::Create("Wave"); });
    spawner = engine::GameObject::Create("Spawner")->AddComponent<WaterSpawner>();
    spawner->hazard = wave;
    // With no wait and no hazards a wave takes no time at all. The run below must still return, so
    // the spawner has to give the frame back between empty waves.
    spawner->waveWait = 0;
    engine::GameObject* note = engine::Runtime::Current().BuildTemplate([] { engine::GameObject::Create("Note"); });
    notes = engine::GameObject::Create("Notes")->AddComponent<NoteSpawner>();
    notes->Note = note;
    notes->SpawnTransform = notes->transform();

    exit = engine::GameObject::Create("Exit");
    exit->transform()->SetPosition({10, 0, 0});
    auto* door = engine::GameObject::Create("Door");
    door->AddComponent<engine::BoxCollider>()->isTrigger = true;
    door->AddComponent<Teleport>()->Local = exit;
    // Player and crate are built alike except for name, tag and side of the door, so the door's
    // different treatment of them must come from name or tag.
    for (auto* ref : {&player, &crate}) {
      auto* go = engine::GameObject::Create(ref == &player ? "PlayerRed" : "Crate");
      if (ref == &player) go->tag = "Player";
      go->transform()->SetPosition({0, ref == &player ? 5.0f : -5.0f, 0});
      go->AddComponent<engine::Rigidbody>()->useGravity = false;
      go->AddComponent<engine::SphereCollider>()->radius = 0.2f;
      *ref = go;
    }
  });
  sim.Seconds(4.5);
  EXPECT_NEAR(gauge->fillAmount(), 1, 0.01f);
  sim.Seconds(1);
  // Further time must leave the gauge at exactly 1, so the fill stops there and does not run past
  // it.
  EXPECT_EQ(gauge->fillAmount(), 1);
  EXPECT_EQ(CountNamed("Wave(Clone)"), 0);  // no hazards: the waves go on, empty

  // A long frame still makes one note.
  notes->Timer = 10;
  // The timer lands on exactly 0, so the surplus of the long frame is dropped and not saved for
  // later notes.
  sim.Frames(1);
  EXPECT_EQ(notes->Timer, 0);

  // Both go into the door at once. Their centres are 0.5 apart and the radii add up to 0.4, so
  // they do not touch and push each other.
  player->transform()->SetPosition({0, -0.25f, 0});
  crate->transform()->SetPosition({0, 0.25f, 0});
  sim.Frames(3);
  // The player takes the exit's x of 10, while the crate stays where it was put.
  EXPECT_NEAR(player->transform()->position().x, 10, 0.01f);
  EXPECT_NEAR(crate->transform()->position().x, 0, 0.01f);
}

}  // namespace
