// The ray tool: a shot's damage after the defence value, how far one ray goes through things,
// the spread replayed from its seed, the melee cone and the interactive objects' caption.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gui/GUIJournal.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "survival/world/DamagePackage.h"
#include "survival/world/FPSRayActive.h"
#include "survival/world/ObjectTrigger.h"

namespace {

using namespace engine;

class Hits : public Behaviour {
  ENGINE_MESSAGES(Hits, Behaviour, {"OnHit", &Hits::OnHit})

 public:
  std::vector<DamagePackage> got;
  std::vector<int> damages() const {
    std::vector<int> d;
    for (const DamagePackage& p : got) d.push_back(p.Damage);
    return d;
  }
  void OnHit(DamagePackage p) { got.push_back(p); }
};

class RayToolTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  FPSRayActive* tool = nullptr;
  std::vector<Hits*> row;  // three targets straight ahead, 2 units apart

  void SetUp() override {
    sim.LoadScene("Range", [this] {
      GameObject* shooter = GameObject::Create("Shooter");
      tool = shooter->AddComponent<FPSRayActive>();
      // The shooter's own body lies in the line of fire.
      GameObject* body = GameObject::Create("Body", shooter->transform());
      body->transform()->SetLocalPosition(Vector3(0, 0, 1));
      body->AddComponent<BoxCollider>()->size = Vector3(0.5f, 0.5f, 0.5f);
      for (int i = 0; i < 3; ++i) row.push_back(Target("Target" + std::to_string(i), Vector3(0, 0, 3.0f + 2 * i)));
    });
    sim.Frames(1);
  }
  Hits* Target(const std::string& name, const Vector3& at, const Vector3& size = Vector3(1, 1, 0.5f)) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider>()->size = size;
    return go->AddComponent<Hits>();
  }
  bool Shoot(uint8_t damage, uint8_t defence, uint8_t num = 1, uint8_t hitmax = 1, uint8_t seed = 0,
             uint8_t spread = 0) {
    Physics::SyncTransforms();
    return tool->ShootRay(Vector3::zero(), Vector3::forward(), num, spread, seed, damage, 100, hitmax, 7, 2, defence);
  }
};

TEST_F(RayToolTest, TheDefenceValueLowersAHitButNeverBelowTen) {
  struct Case {
    uint8_t damage, defence, dealt;
    int logged;  // -1: nothing logged
  };
  const Case cases[] = {
      {30, 25, 10, 5}, {30, 40, 10, -1}, {30, 5, 25, 25}, {30, 0, 30, 30}, {4, 0, 10, 4}, {255, 0, 255, 255},
      {30, 30, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.damage) + " against " + std::to_string(c.defence));
    row[0]->got.clear();
    sim.log().Clear();
    EXPECT_TRUE(Shoot(c.damage, c.defence));
    ASSERT_EQ(row[0]->damages(), std::vector<int>{c.dealt});
    EXPECT_EQ(sim.log().Contains("伤害 "), c.logged >= 0);
    if (c.logged >= 0) {
      EXPECT_TRUE(sim.log().Contains("伤害 " + std::to_string(c.logged)));
    }
    const DamagePackage& p = row[0]->got[0];
    EXPECT_EQ(p.ID, 7);
    EXPECT_EQ(p.Team, 2);
    EXPECT_EQ(p.DamageType, 0);
    EXPECT_NEAR(p.Position.z, 2.75f, 1e-3);  // the near face of the first target
    EXPECT_EQ(p.Normal, Vector3::back());
  }
  EXPECT_TRUE(row[1]->got.empty());
}

TEST_F(RayToolTest, EachHitOfAShotStartsFromTheDamageLeftByTheLastOne) {
  // Two rays of 50 against defence 10, each through at most two targets: the first ray deals 40
  // and 30, the second starts from 30.
  EXPECT_TRUE(Shoot(50, 10, 2, 2));
  EXPECT_EQ(row[0]->damages(), (std::vector<int>{40, 20}));
  EXPECT_EQ(row[1]->damages(), (std::vector<int>{30, 10}));
  EXPECT_TRUE(row[2]->got.empty());
}

TEST_F(RayToolTest, ARayPassesPlayersAndTheShooterAndStopsAtTheSceneOrItsLastHit) {
  row[0]->gameObject()->tag = "Player";  // passed over, not counted
  EXPECT_TRUE(Shoot(30, 0, 1, 2));
  EXPECT_TRUE(row[0]->got.empty());
  EXPECT_EQ(row[1]->damages(), std::vector<int>{30});
  EXPECT_EQ(row[2]->damages(), std::vector<int>{30});

  row[1]->got.clear();
  row[2]->got.clear();
  row[1]->gameObject()->tag = "scene";
  EXPECT_TRUE(Shoot(30, 0, 1, 5));
  EXPECT_EQ(row[1]->got.size(), 1u);
  EXPECT_TRUE(row[2]->got.empty());

  // Nothing but the shooter's own body: no hit at all.
  for (Hits* h : row) h->gameObject()->SetActive(false);
  EXPECT_FALSE(Shoot(30, 0, 3, 3));
}

TEST_F(RayToolTest, TheSpreadIsReplayedFromTheSeedAndSeedZeroHasNone) {
  Hits* wall = Target("Wall", Vector3(0, 0, 20), Vector3(40, 40, 1));
  for (Hits* h : row) h->gameObject()->SetActive(false);
  auto directions = [&](uint8_t seed) {
    wall->got.clear();
    Shoot(20, 0, 4, 1, seed, 50);
    std::vector<Vector3> d;
    for (const DamagePackage& p : wall->got) d.push_back(p.Direction);
    return d;
  };
  const std::vector<Vector3> a = directions(9);
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(directions(9), a);  // another machine replaying the shot
  EXPECT_NE(directions(10), a);
  for (const Vector3& d : a) {
    // Each component moves by a whole number of thousandths within [-0.05, 0.05).
    EXPECT_NE(d, Vector3::forward());
    for (float offset : {d.x, d.y, d.z - 1}) {
      EXPECT_GE(offset, -0.0505f);
      EXPECT_LT(offset, 0.05f);
      EXPECT_NEAR(offset * 1000, std::round(offset * 1000), 1e-3);
    }
  }
  for (const Vector3& d : directions(0)) EXPECT_EQ(d, Vector3::forward());
}

TEST_F(RayToolTest, TheMeleeConeHitsWhatLiesWithinItsAngleOnce) {
  for (Hits* h : row) h->gameObject()->SetActive(false);
  auto at = [&](float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return Target("At" + std::to_string(static_cast<int>(degrees)), Vector3(2 * std::sin(r), 0, 2 * std::cos(r)),
                  Vector3(0.2f, 0.2f, 0.2f));
  };
  Hits* inside = at(50);
  Hits* outside = at(70);
  Hits* far = Target("Far", Vector3(0, 0, 5), Vector3(0.2f, 0.2f, 0.2f));
  Physics::SyncTransforms();
  EXPECT_TRUE(tool->OverlapTest(Vector3::zero(), Vector3::forward(), 15, 3, 0.5f, 7, 1));
  EXPECT_TRUE(inside->got.empty());  // a test sends nothing

  EXPECT_TRUE(tool->Overlap(Vector3::zero(), Vector3::forward(), 15, 3, 0.5f, 7, 1));
  ASSERT_EQ(inside->got.size(), 1u);
  EXPECT_EQ(inside->got[0].Damage, 15);
  EXPECT_EQ(inside->got[0].Direction, Vector3::forward());
  EXPECT_NEAR(inside->got[0].Normal.magnitude(), 1, 1e-5);
  EXPECT_TRUE(outside->got.empty());
  EXPECT_TRUE(far->got.empty());
  EXPECT_TRUE(sim.log().Contains("At50"));

  // Turned away, only the shooter's own body is near: nothing.
  EXPECT_FALSE(tool->Overlap(Vector3::zero(), Vector3::back(), 15, 3, 0.5f, 7, 1));
}

// The player's information ray, cast every frame.
class Looker : public Behaviour {
 public:
  FPSRayActive* tool = nullptr;
  void Update() override { tool->CheckingRay(Vector3::zero(), Vector3::forward()); }
};

TEST_F(RayToolTest, ACaptionShowsOnlyWhileTheInformationRayAsks) {
  ObjectTrigger* trigger = nullptr;
  Looker* looker = nullptr;
  sim.Author([&] {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();
    for (Hits* h : row) h->gameObject()->SetActive(false);
    GameObject* thing = GameObject::Create("Thing");
    thing->transform()->SetPosition(Vector3(0, 0, 2));
    thing->AddComponent<BoxCollider>();
    trigger = thing->AddComponent<ObjectTrigger>();
    trigger->ActiveText = "Open";
    looker = GameObject::Create("Eye")->AddComponent<Looker>();
    looker->tool = tool;
  });
  sim.Frames(2);
  const GUIDraw* label = GUIJournal::Find("Open");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->kind, GUIDrawKind::Label);
  EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
  // Its top-left corner at the object's screen point, measured from the top.
  EXPECT_NEAR(label->rect.x, Screen::width() / 2.0f, 0.5f);
  EXPECT_NEAR(label->rect.y, Screen::height() / 2.0f, 0.5f);
  EXPECT_EQ(label->rect.width, 200);
  EXPECT_EQ(label->rect.height, 60);

  // Nobody looks: gone after the next physics step.
  looker->SetEnabled(false);
  sim.Frames(2);
  EXPECT_FALSE(trigger->ShowInfo);
  EXPECT_EQ(GUIJournal::Find("Open"), nullptr);
  // The ray reaches 3 units only.
  trigger->transform()->SetPosition(Vector3(0, 0, 4));
  looker->SetEnabled(true);
  sim.Frames(2);
  EXPECT_EQ(GUIJournal::Find("Open"), nullptr);
}

}  // namespace
