// A saved place is where the character is loaded only when it lies on the scene's map: one
// that is absurd or off the map loads at a spawn point, with a warning.
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;
using SavedPlaceTest = SurvivalGame;

TEST_F(SavedPlaceTest, APlaceOffTheMapLoadsAtASpawnPoint) {
  CharacterSystem* hero = Play("Ana");
  ASSERT_NE(hero, nullptr);
  struct Case {
    const char* stored;
    bool kept;
    Vector3 at;
  };
  const Case cases[] = {
      {"3,0.1,4", true, {3, 0.1f, 4}},       {"-49,2,49", true, {-49, 2, 49}},  {"3e38,0,0", false, {}},
      {"0,-1000,0", false, {}},              {"0,5000,0", false, {}},           {"60,0,0", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    sim.log().Clear();
    Prefs::SetString("POS" + hero->SaveKey(), c.stored);
    hero->LoadCharacterData(false);
    const Vector3 p = hero->transform()->position();
    if (c.kept) {
      EXPECT_EQ(p, c.at);
      EXPECT_FALSE(sim.log().Contains("off the map", LogLevel::Warning));
    } else {
      bool atSpawn = false;
      for (int i = 0; i < 3; ++i) atSpawn = atSpawn || p == PlayerManager::FindASpawnPoint(i);
      EXPECT_TRUE(atSpawn) << p.x << "," << p.y << "," << p.z;
      EXPECT_TRUE(sim.log().Contains("The loaded place of Ana lies off the map", LogLevel::Warning));
    }
    EXPECT_EQ(hero->positionSync.get(), p);
  }
}

}  // namespace
