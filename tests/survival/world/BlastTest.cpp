// Damage that travels or spreads: a projectile's lifetime and what it leaves, an explosion's
// team rule, push and line of hits, and what a broken treasure box drops.
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "survival/world/Explosion.h"
#include "survival/world/ItemData.h"
#include "survival/world/Projectile.h"
#include "survival/world/TreasureBox.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

// A damageable crate that takes the hits it is sent, as a body part's hit mark would.
class Crate : public DamageManager {
  ENGINE_MESSAGES(Crate, DamageManager, {"OnHit", &Crate::OnHit})

 public:
  std::vector<DamagePackage> got;
  // The hit is recorded before the damage is applied, so got also holds hits that cost no health,
  // such as one from the crate's own team.
  void OnHit(DamagePackage p) {
    got.push_back(p);
    ApplyDamage(p.Damage, p.Direction, p.ID, p.Team);
  }
};

// Thing() spawns a networked target and Blow() sets off a copy of the "Blast" template near it;
// the tests then compare the recorded hits with the health left. Radius 6 and damage 30 are what
// the distances and the expected 70 of 100 rest on.
class BlastTest : public SurvivalGame {
 protected:
  void SetUp() override {
    SurvivalGame::SetUp();
    sim.rt().DefineTemplate("Blast", [] {
      auto* blast = GameObject::Create("Blast")->AddComponent<Explosion>();
      blast->Radius = 6;
      blast->Damage = 30;
    });
    sim.rt().DefineTemplate("Apple", [] {
      GameObject* go = GameObject::Create("Apple");
      go->AddComponent<NetworkIdentity>();
      go->AddComponent<ItemData>()->ItemName = "Apple";
    });
    sim.rt().DefineTemplate("Pear", [] {
      GameObject* go = GameObject::Create("Pear");
      go->AddComponent<NetworkIdentity>();
      go->AddComponent<ItemData>()->ItemName = "Pear";
    });
    ASSERT_NE(Play(), nullptr);
    // Far beyond the blast radius of 6 from every spot used below, so the player's own character
    // takes no part.
    Playing()->transform()->SetPosition(Vector3(40, 0, 40));
  }
  // T needs HPmax and NetworkTeam(). The box is half a unit wide, so its faces lie 0.25 from the
  // given position. The team is set only after the spawn, on the live object.
  template <class T = Crate>
  T* Thing(const std::string& name, const Vector3& at, uint8_t team = 0, const std::string& tag = "Untagged") {
    GameObject* go = nullptr;
    sim.Author([&] {
      go = GameObject::Create(name);
      go->tag = tag;
      go->transform()->SetPosition(at);
      go->AddComponent<NetworkIdentity>();
      go->AddComponent<BoxCollider>()->size = Vector3(0.5f, 0.5f, 0.5f);
      go->AddComponent<T>()->HPmax = 100;
    });
    EXPECT_TRUE(NetworkServer::Spawn(go));
    T* t = go->GetComponent<T>();
    t->NetworkTeam(team);
    return t;
  }
  Explosion* Blow(const Vector3& at, int owner, uint8_t team, bool ignoreTeam) {
    // Brings the colliders up to where the targets were just placed; without it the blast's
    // queries could miss them.
    Physics::SyncTransforms();
    Explosion* blast = nullptr;
    sim.Author([&] {
      blast = GameObject::Instantiate(sim.rt().GetTemplate("Blast"), at, Quaternion::identity())->GetComponent<Explosion>();
      // The owner fields are filled in before the frame below, in which the blast deals its hits.
      // Set any later, they would not reach the damage packages.
      blast->OwnerID = owner;
      blast->OwnerTeam = team;
      blast->IgnoreTeam = ignoreTeam;
    });
    sim.Frames(1);
    return blast;
  }
};

TEST_F(BlastTest, TheBlastCarriesTheOwnersTeamOnlyWhenItSparesTeamMates) {
  struct Case {
    bool ignoreTeam;
    uint8_t targetTeam;
    int hpAfter;
  };
  // Not sparing, the hit carries team 0 and even a crate of the owner's team 1 drops from 100 to
  // 70. Sparing, it carries team 1: the crate of team 1 still gets the hit but keeps 100, while
  // teams 2 and 0 lose 30.
  const Case cases[] = {{false, 1, 70}, {false, 2, 70}, {false, 0, 70}, {true, 1, 100}, {true, 2, 70}, {true, 0, 70}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ignoreTeam ? "sparing" : "not sparing") + " team " + std::to_string(c.targetTeam));
    // Crates of earlier cases stay in the world, so each case moves 20 units on, well out of the
    // others' radius.
    x -= 20;
    Crate* crate = Thing("Crate", Vector3(x, 1, 3), c.targetTeam);
    Blow(Vector3(x, 1, 0), 5, 1, c.ignoreTeam);
    ASSERT_EQ(crate->got.size(), 1u);
    EXPECT_EQ(crate->got[0].Team, c.ignoreTeam ? 1 : 0);
    EXPECT_EQ(crate->got[0].ID, 5);
    EXPECT_EQ(crate->HP.get(), c.hpAfter);
  }
}

TEST_F(BlastTest, TheBlastSkipsPlayersHitsWhatLiesOnTheWayAgainAndPushesBodies) {
  // Three units away and so within the radius: only its tag can keep the hits off it.
  Crate* player = Thing("Someone", Vector3(-3, 1, 0), 0, "Player");
  Crate* nearCrate = Thing("Near", Vector3(0, 1, 2));
  Crate* farCrate = Thing("Far", Vector3(0, 1, 4));
  // Its nearest face is 6.75 units away, just past the radius of 6.
  Crate* outside = Thing("Outside", Vector3(0, 1, -7));
  Crate* loose = Thing("Loose", Vector3(3, 1, 0));
  Rigidbody* body = loose->gameObject()->AddComponent<Rigidbody>();
  body->useGravity = false;
  // Held through a Ref, which turns false once the blast is destroyed; a raw pointer could not be
  // tested for that at the end.
  engine::Ref<Explosion> blast = Blow(Vector3(0, 1, 0), 5, 0, false);

  EXPECT_TRUE(player->got.empty());
  EXPECT_TRUE(outside->got.empty());
  EXPECT_EQ(farCrate->got.size(), 1u);
  EXPECT_EQ(nearCrate->got.size(), 2u);  // its own ray and the one towards the far crate
  ASSERT_EQ(loose->got.size(), 1u);
  EXPECT_EQ(loose->got[0].Direction, Vector3(100, 0, 0));  // away from the blast, times its force
  // The crate's centre is at x = 3 and its half width 0.25, so the near face is hit at 2.75, with
  // its normal pointing back at the blast.
  EXPECT_NEAR(loose->got[0].Position.x, 2.75f, 1e-3);
  EXPECT_EQ(loose->got[0].Normal, Vector3::left());
  sim.Frames(2);
  EXPECT_GT(body->velocity().x, 0);

  // It does its work once and is gone after its duration.
  sim.Seconds(1);
  EXPECT_EQ(farCrate->got.size(), 1u);
  ASSERT_TRUE(blast);
  sim.Seconds(2.1);
  EXPECT_FALSE(blast);
}

TEST_F(BlastTest, AProjectileLeavesItsSpawnWithItsOwnerWhereItGoes) {
  auto projectile = [&](bool withSpawn) {
    Projectile* p = nullptr;
    sim.Author([&] {
      GameObject* go = GameObject::Create("Grenade");
      go->transform()->SetPosition(Vector3(-30, 1, -30));
      go->AddComponent<NetworkIdentity>();
      p = go->AddComponent<Projectile>();
      if (withSpawn) p->Spawn = sim.rt().GetTemplate("Blast");
    });
    EXPECT_TRUE(NetworkServer::Spawn(p->gameObject()));
    // The owner is set after the spawn but well before the projectile expires, which is when it
    // has to be passed on to the blast.
    p->OwnerID = 9;
    p->OwnerTeam = 3;
    return engine::Ref<Projectile>(p);
  };
  auto blasts = [] { return GameObject::FindObjectsOfType<Explosion>(); };
  engine::Ref<Projectile> plain = projectile(false);
  // No lifetime is set here, so the checks at 2.9 and 3.1 seconds enclose the projectile's own
  // default.
  sim.Seconds(2.9);
  EXPECT_TRUE(plain);
  sim.Seconds(0.2);
  EXPECT_FALSE(plain);
  EXPECT_TRUE(blasts().empty());

  engine::Ref<Projectile> grenade = projectile(true);
  // The blast appears only as the grenade expires, so it is still young here and can be found
  // before its own duration ends.
  sim.Seconds(3.1);
  EXPECT_FALSE(grenade);
  ASSERT_EQ(blasts().size(), 1u);
  Explosion* left = blasts()[0];
  EXPECT_EQ(left->transform()->position(), Vector3(-30, 1, -30));
  EXPECT_EQ(left->OwnerID.get(), 9);
  EXPECT_EQ(left->OwnerTeam.get(), 3);
}

TEST_F(BlastTest, ABrokenTreasureBoxDropsOneOfItsItemsOnTheGroundByItsDropRate) {
  Ground();
  GameObject* apple = sim.rt().GetTemplate("Apple");
  GameObject* pear = sim.rt().GetTemplate("Pear");
  struct Case {
    float rate;
    bool withItems;
  };
  int drops = 0, boxes = 0;
  for (const Case& c : {Case{1, true}, Case{0, true}, Case{0.5f, true}, Case{1, false}}) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE("rate " + std::to_string(c.rate) + " seed " + std::to_string(seed));
      TreasureBox* box = Thing<TreasureBox>("Box", Vector3(0, 0.25f, 0));
      box->DropRate = c.rate;
      if (c.withItems) box->Item = {apple->GetComponent<ItemData>(), pear->GetComponent<ItemData>()};
      // Removes the drop of the previous round, so the count below covers this box alone. It has
      // to be immediate, since no frame passes inside the loop.
      for (ItemData* old : GameObject::FindObjectsOfType<ItemData>()) engine::DestroyImmediate(old->gameObject());
      Random::InitState(seed);
      // A copy of the seeded generator, so the test sees the coming draws without using them up.
      // The box must draw in the same order, first the chance and then the item, and nothing else
      // may draw between the seeding and the blow.
      Random probe = Random::Global();
      const int r = probe.Range(0, 100);
      const int pick = probe.Range(0, 2);
      Physics::SyncTransforms();
      // More than the box's 100 health, so a single blow breaks it, and the drop is looked for
      // without a frame in between.
      box->ApplyDamage(255, Vector3::forward(), 1, 0);
      // At rate 0.5 the threshold is 49.5: a draw of 50 drops, 49 does not. At rate 1 it is 0, so
      // every draw drops; at rate 0 it is 99, which a draw of 99 still meets.
      const bool expected = c.withItems && r >= (1 - c.rate) * 99;
      std::vector<ItemData*> dropped = GameObject::FindObjectsOfType<ItemData>();
      ASSERT_EQ(dropped.size(), expected ? 1u : 0u) << "draw " << r;
      ++boxes;
      engine::DestroyImmediate(box->gameObject());
      if (!expected) continue;
      ++drops;
      EXPECT_EQ(dropped[0]->ItemName, pick == 0 ? "Apple" : "Pear");
      EXPECT_NEAR(dropped[0]->transform()->position().y, 0.1f, 1e-4);  // on the ground, plus the offset
      EXPECT_NE(dropped[0]->netId(), NetworkInstanceId());            // a networked object
    }
  }
  // The 40 boxes at rate 1 all drop, so more than 40 takes a drop at a lower rate as well. The 40
  // boxes without items keep the total below the 160 boxes.
  EXPECT_GT(drops, 40);
  EXPECT_LT(drops, boxes);
}

}  // namespace
