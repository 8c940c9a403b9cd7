// The day cycle's colours and steps, and the choppable trees of a hosted world: hit points,
// one hit a frame, the reach of a hit, blows on the trunks, the felled trees by their loaded
// index, wood drops and the regrowth.
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Terrain.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/DayNightCycle.h"
#include "survival/manage/EnvironmentManager.h"
#include "survival/manage/NetworkSyncObject.h"
#include "survival/manage/TreesManager.h"
#include "survival/world/FPSRayActive.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

// Clamping keeps the two ends apart: with repeat wrapping, time 0 and time 1 would both read an
// even mix of the two pixels.
std::shared_ptr<Texture> Gradient(Color from, Color to) {
  auto texture = Texture::Create(2, 1);
  texture->wrapMode = TextureWrapMode::Clamp;
  texture->SetPixel(0, 0, from);
  texture->SetPixel(1, 0, to);
  return texture;
}

// Only red, green and blue are compared, each within 0.01; alpha takes no part.
void ExpectColor(Color got, Color want) {
  EXPECT_NEAR(got.r, want.r, 0.01f);
  EXPECT_NEAR(got.g, want.g, 0.01f);
  EXPECT_NEAR(got.b, want.b, 0.01f);
}

// The three gradients run between different colours (black to white, red to blue, green to
// yellow), so a colour read from the wrong gradient shows up as a mismatch.
class DayNightTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  DayNightCycle* day = nullptr;
  Light* sun = nullptr;

  void SetUp() override {
    sim.LoadScene("Day", [this] {
      RenderSettings::SetSkybox(std::make_shared<Material>());
      sun = GameObject::Create("Sun")->AddComponent<Light>();
      sun->type = LightType::Directional;
      day = GameObject::Create("Day")->AddComponent<DayNightCycle>();
      day->DirectionLight = sun;
      day->SkyColors = Gradient(Color(0, 0, 0, 1), Color(1, 1, 1, 1));
      day->AmbientColor = Gradient(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
      day->LightColor = Gradient(Color(0, 1, 0, 1), Color(1, 1, 0, 1));
    });
    sim.Frames(1);
  }
};

TEST_F(DayNightTest, ColoursAreReadAlongTheGradientsAtTheTimeOfDay) {
  // Freeze holds Timer at the value each case sets; otherwise the frame that applies the colours
  // would also move the time on.
  day->Freeze = true;
  day->LightRotation = true;
  struct Case {
    float time;
    Color sky, ambient, light;
  };
  // Two pixels, clamped: their centres lie at 0.25 and 0.75.
  const Case cases[] = {
      {0.0f, {0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}},
      {0.25f, {0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}},
      {0.5f, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0, 0.5f, 1}, {0.5f, 1, 0, 1}},
      {0.625f, {0.75f, 0.75f, 0.75f, 1}, {0.25f, 0, 0.75f, 1}, {0.75f, 1, 0, 1}},
      {1.0f, {1, 1, 1, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}},
  };
  // Between the pixel centres the mix is linear: time 0.625 is (0.625 - 0.25) / 0.5 = 0.75 of the
  // way, so red to blue gives (0.25, 0, 0.75). Before 0.25 and after 0.75 the end colours hold.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    day->Timer = c.time;
    sim.Frames(1);
    ExpectColor(RenderSettings::fogColor(), c.sky);
    ExpectColor(RenderSettings::skybox()->GetColor("_Tint"), c.sky);
    ExpectColor(RenderSettings::ambientLight(), c.ambient);
    ExpectColor(sun->color, c.light);
    EXPECT_FLOAT_EQ(day->Timer, c.time);
  }
  day->Timer = 0.25f;
  sim.Frames(1);
  // A quarter of the day is a quarter turn, 90 degrees of pitch. The angle between rotations is
  // measured because Euler angles are ambiguous at that pitch.
  EXPECT_NEAR(Quaternion::Angle(sun->transform()->rotation(), Quaternion::Euler(Vector3(90, 0, 0))), 0, 0.1f);
}

TEST_F(DayNightTest, AFadedDayStepsTwentyTimesAndStartsAgain) {
  // 2 s a day in 20 steps: the fade gains 0.05 every 0.1 s and the time of day follows it.
  sim.Seconds(1.0);
  // Ten steps of 0.05 make 0.5 after one second; the tolerance lets the count be one step off, as
  // frame boundaries decide whether the tenth step has already run.
  EXPECT_NEAR(day->fade, 0.5f, 0.051f);
  EXPECT_NEAR(day->Timer, day->fade, 0.1f);
  // The time follows the fade from behind, so it must still be strictly lower while the fade is
  // rising.
  EXPECT_LT(day->Timer, day->fade);
  sim.Seconds(1.0);
  // Past the last step the day starts again from 0.
  sim.Seconds(0.25);
  // At 2.25 s the second day is about two steps old, near 0.1, so a value under 0.2 proves the
  // restart.
  EXPECT_LT(day->fade, 0.2f);
  EXPECT_LT(day->Timer, 0.2f);

  // Without the fade the time runs on evenly: 0.5 s of a 2 s day adds 0.25, and the next 0.6 s
  // adds 0.3, which passes 1 and wraps to about 0.05.
  day->FadeOnTime = false;
  day->Timer = 0.5f;
  sim.Seconds(0.5);
  EXPECT_NEAR(day->Timer, 0.75f, 0.02f);
  sim.Seconds(0.6);
  EXPECT_LT(day->Timer, 0.1f);

  day->Freeze = true;
  const float frozen = day->Timer;
  sim.Seconds(0.5);
  EXPECT_FLOAT_EQ(day->Timer, frozen);
}

// Four trees in a row along x on a 100 x 100 terrain at the origin, 10 m apart, on the ground.
class TreesTest : public SurvivalGame {
 protected:
  // Shared between the fixture and the scene's Terrain, so the tests see the very tree list that
  // the game cuts and refills, even after the world is left.
  std::shared_ptr<TerrainData> data = std::make_shared<TerrainData>();
  CharacterSystem* hero = nullptr;

  void SetUp() override {
    SurvivalGame::SetUp();
    data->size = Vector3(100, 50, 100);
    for (int i = 0; i < 4; ++i) {
      TreeInstance tree;
      // Tree positions are fractions of the terrain's size: 0.2 to 0.5 of 100 m puts the trees at
      // x 20, 30, 40 and 50, and 0.3 puts them at z 30. TreeAt must agree with this.
      tree.position = Vector3(0.2f + 0.1f * i, 0, 0.3f);
      // A different kind for each tree serves as its name, since places in the list shift when a
      // tree is cut.
      tree.prototypeIndex = i;
      data->treeInstances.push_back(tree);
    }
    sim.rt().DefineTemplate("Wood", [] {
      GameObject* go = GameObject::Create("Wood");
      go->tag = "Wood";
      go->AddComponent<NetworkIdentity>();
    });
    // The builder runs only when StartGame loads "Woods", so the template and the tree data above
    // must be ready before that.
    sim.rt().RegisterScene("Woods", [this] {
      Ground();
      GameObject* spawn = GameObject::Create("Spawn1");
      spawn->transform()->SetPosition(Vector3(0, 0.1f, -20));
      spawn->AddComponent<PlayerSpawner>()->Index = 0;
      GameObject::Create("Terrain")->AddComponent<Terrain>()->terrainData = data;
      auto* trees = GameObject::Create("Trees")->AddComponent<TreesManager>();
      trees->WoodDrop = sim.rt().GetTemplate("Wood");
      SyncObject()->AddComponent<EnvironmentManager>();
      Managers(true);
    });
    sim.Frames(1);
    CharacterManager* characters = Bastio::characterManager.get();
    characters->SelectCreateCharacter(0);
    ASSERT_TRUE(characters->CreateCharacter("Ana"));
    characters->SetupCharacter(PlayerSave::LoadAllCharacters().back());
    Bastio::gameManager->StartGame("Woods", BastioGameType::Single);
    sim.Seconds(1.5);
    hero = Playing();
    ASSERT_NE(hero, nullptr);
  }
  TreesManager* Trees() { return GameObject::FindObjectOfType<TreesManager>(); }
  EnvironmentManager* Env() { return GameObject::FindObjectOfType<EnvironmentManager>(); }
  // One metre above the foot of the tree, the height of a blow on the trunk.
  static Vector3 TreeAt(int i) { return Vector3(20.0f + 10.0f * i, 1, 30); }
  // Delivers a blow straight to the object that holds the tree manager, with no ray and no
  // character, so a test picks the exact spot and damage.
  void Hit(const Vector3& at, uint8_t damage) {
    DamagePackage pack;
    pack.Position = at;
    pack.Damage = damage;
    Trees()->gameObject()->SendMessage("OnHit", pack);
  }
  // The kinds in list order, which tells both which trees are left and how they are arranged.
  std::vector<int> Standing() const {
    std::vector<int> kinds;
    for (const TreeInstance& t : data->treeInstances) kinds.push_back(t.prototypeIndex);
    return kinds;
  }
  static int Woods() { return static_cast<int>(GameObject::FindGameObjectsWithTag("Wood").size()); }
};

TEST_F(TreesTest, ATreeFallsAtTheFifthHitOfFiftyAndDropsWood) {
  ASSERT_TRUE(Env()->isServer());
  for (int hit = 1; hit <= 4; ++hit) {
    // The offset is about 0.42 m from the trunk's axis, inside the half-metre reach, so the hit
    // counts for tree 1.
    Hit(TreeAt(1) + Vector3(0.3f, 0, 0.3f), 50);
    // Each hit needs a frame of its own, as a second one in the same frame is ignored.
    sim.Frames(1);
    EXPECT_EQ(Standing().size(), 4u) << "hit " << hit;
  }
  EXPECT_EQ(Trees()->LoggerChecker(1)->HP, 50);
  EXPECT_EQ(Woods(), 0);
  // This takes the last 50 points to exactly zero, which is enough to fell the tree. No frame runs
  // before the checks, so the cut, the synced list and the wood all come from this one call.
  Hit(TreeAt(1), 50);
  EXPECT_EQ(Standing(), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(Env()->TreesCutData.get(), "1,");
  EXPECT_EQ(Woods(), 10);
  for (GameObject* wood : GameObject::FindGameObjectsWithTag("Wood")) {
    const Vector3 p = wood->transform()->position();
    // The scatter is bounded on each axis separately, so a piece may lie in a corner of the
    // square, more than 3 m away.
    EXPECT_LE(std::abs(p.x - TreeAt(1).x), 3.0f);
    EXPECT_LE(std::abs(p.z - TreeAt(1).z), 3.0f);
    EXPECT_NEAR(p.y, 0, 0.01f);  // put on the ground
  }
}

TEST_F(TreesTest, OneHitAFrameAndOnlyWithinReach) {
  // So few points that one counted hit after the registering one would fell the tree; a tree left
  // standing therefore proves that a hit was not counted.
  Trees()->TreeHP = 10;
  Hit(TreeAt(0), 50);  // registers the tree
  Hit(TreeAt(0), 50);  // same frame: ignored
  EXPECT_EQ(Standing().size(), 4u);
  sim.Frames(1);
  Hit(TreeAt(0) + Vector3(0.6f, 0, 0), 50);  // beyond half a metre
  sim.Frames(1);
  Hit(TreeAt(2), 50);  // another tree's first hit
  sim.Frames(1);
  EXPECT_EQ(Standing().size(), 4u);
  // Seven metres up but only 0.4 m aside. The tree falls at once, so it was still registered from
  // the first hit.
  Hit(TreeAt(0) + Vector3(0, 7, 0.4f), 50);  // reach is horizontal
  EXPECT_EQ(Standing(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TreesTest, FelledTreesAreKnownByTheirLoadedIndexAndGrowBack) {
  TreesManager* trees = Trees();
  // With one point each, a tree needs two hits in separate frames: one to register it and one to
  // fell it.
  trees->TreeHP = 1;
  for (int index : {0, 2}) {
    Hit(TreeAt(index), 5);
    sim.Frames(1);
    Hit(TreeAt(index), 5);
    sim.Frames(1);
  }
  // The third tree moved down a place after the first cut: it is still the one that fell.
  EXPECT_EQ(Standing(), (std::vector<int>{1, 3}));
  EXPECT_EQ(Env()->TreesCutData.get(), "0,2,");

  // A received list replaces the felled set; entries that name no loaded tree are skipped.
  trees->UpdateRemovedTrees("3,x,99,-1,,1,3");
  // Kept in order of first mention, with the repeated 3 stored once. Trees 0 and 2 stand again
  // because the new list does not name them.
  EXPECT_EQ(trees->RemovedIndexList, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(Standing(), (std::vector<int>{0, 2}));
  trees->UpdateRemovedTrees("0,2,");

  trees->ResetTime = 2;
  // The regrowth wait is counted from timeTemp, so setting it to now makes the 2 s start here.
  trees->timeTemp = Time::time();
  sim.Seconds(2.2);
  EXPECT_EQ(Standing(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(Env()->TreesCutData.get(), "");
  // The hit records go too, so a regrown tree does not keep its old damage.
  EXPECT_TRUE(trees->Loggers.empty());
}

TEST_F(TreesTest, LeavingTheWorldGivesTheTerrainAllItsTrees) {
  Trees()->TreeHP = 1;
  Hit(TreeAt(3), 5);
  sim.Frames(1);
  Hit(TreeAt(3), 5);
  ASSERT_EQ(Standing().size(), 3u);
  // The terrain data outlives the world; unless leaving put the trees back, the next game on it
  // would begin with tree 3 missing.
  Bastio::gameNetwork->Disconnect();
  sim.Seconds(1.0);
  EXPECT_EQ(Standing(), (std::vector<int>{0, 1, 2, 3}));
}

// The character's own blows reach a tree through its trunk; a felled tree's trunk lets rays
// pass until the tree grows back.
TEST_F(TreesTest, BlowsOnATrunkFellTheTreeWhoseTrunkThenLetsRaysPassTillItGrowsBack) {
  Prefs::SetInt("INVULNERAVEL", 1);
  auto* ray = hero->gameObject()->AddComponent<FPSRayActive>();
  hero->rayActive = ray;
  hero->Motor->SetEnabled(false);
  // This is (30, 0, 28.5), on the ground 1.5 m in front of the trunk and facing it along z, within
  // the blow's 2 m length.
  hero->transform()->SetPositionAndRotation(TreeAt(1) - Vector3(0, 1, 1.5f), Quaternion::identity());
  hero->Damage = 50;
  hero->DamageLength = 2;
  // The hero was moved by hand, so the physics world must take over the new position before any
  // ray is cast.
  Physics::SyncTransforms();
  // Looks along z at 1 m height for 2 m. The trunk colliders belong to the tree manager's object,
  // so that object is the one to expect.
  auto trunkAhead = [&] {
    RaycastHit hit;
    return Physics::Raycast(TreeAt(1) - Vector3(0, 0, 1.5f), Vector3::forward(), &hit, 2) &&
           hit.collider->gameObject() == Trees()->gameObject();
  };
  ASSERT_TRUE(trunkAhead());
  for (int blow = 1; blow <= 4; ++blow) {
    hero->DoDamage();
    sim.Frames(1);
    EXPECT_EQ(Standing().size(), 4u) << "blow " << blow;
  }
  hero->DoDamage();
  EXPECT_EQ(Standing(), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(Woods(), 10);
  Physics::SyncTransforms();
  EXPECT_FALSE(trunkAhead());
  // Brings the trees back at once, without waiting for ResetTime.
  Trees()->ResetTrees();
  Physics::SyncTransforms();
  EXPECT_TRUE(trunkAhead());
}

TEST_F(TreesTest, TheServersDayLeadsTheEnvironment) {
  auto* day = GameObject::Create("Day")->AddComponent<DayNightCycle>();
  // With the day frozen, the synced copy can be compared exactly, whichever frame it was taken in.
  day->Freeze = true;
  day->Timer = 0.4f;
  sim.Frames(2);
  EXPECT_FLOAT_EQ(Env()->dayTimeSync.get(), 0.4f);
}

}  // namespace
