// Hunger and thirst on the server: the timers, the damage of empty values, and eating,
// drinking and healing.
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

class LivingTest : public SurvivalGame {
 protected:
  CharacterSystem* hero = nullptr;
  CharacterLiving* living = nullptr;
  void SetUp() override {
    SurvivalGame::SetUp();
    hero = Play();
    ASSERT_NE(hero, nullptr);
    living = hero->GetComponent<CharacterLiving>();
    // A maximum of 250 with 200 hit points leaves room both for the hunger damage and for a heal
    // that runs into the limit.
    hero->HPmax = 250;
    hero->NetworkHP(200);
  }
};

TEST_F(LivingTest, AnEmptyStomachOrBottleHurtsEverySecond) {
  struct Case {
    uint8_t food, water;
    int perSecond;
  };
  // Empty water costs 2 a second and empty food 1, and the two add up: 6, 3, 9 and 0 points over
  // three seconds. A value of 5 cannot run out within a case, as the timers tick 10 s or more
  // apart.
  for (Case c : {Case{5, 0, 2}, Case{0, 5, 1}, Case{0, 0, 3}, Case{5, 5, 0}}) {
    SCOPED_TRACE(std::to_string(c.food) + " food, " + std::to_string(c.water) + " water");
    hero->NetworkHP(200);
    hero->NetworkTeam(7);  // hunger hurts whatever the team
    living->Hungry = c.food;
    living->Water = c.water;
    sim.Seconds(3);
    EXPECT_EQ(200 - hero->HP.get(), 3 * c.perSecond);
  }
}

TEST_F(LivingTest, FoodAndWaterFallOnTheirTimersAndStopAtZero) {
  living->Hungry = 50;
  living->Water = 50;
  sim.Seconds(30);  // two food ticks (every 15 s) and three water ticks (every 10 s)
  EXPECT_EQ(living->Hungry.get(), 48);
  EXPECT_EQ(living->Water.get(), 47);
  living->Hungry = 0;
  sim.Seconds(15);
  EXPECT_EQ(living->Hungry.get(), 0);
}

TEST_F(LivingTest, EatingDrinkingAndHealingSaturateAtTheirMaxima) {
  living->Hungry = 90;
  // 90 + 200 stops at 255 instead of wrapping to 34, and the next frame brings it down to the
  // maximum of 100.
  living->Eating(200);
  EXPECT_EQ(living->Hungry.get(), 255);
  sim.Frames(1);
  EXPECT_EQ(living->Hungry.get(), 100);
  living->Water = 10;
  living->Drinking(30);
  EXPECT_EQ(living->Water.get(), 40);
  // 200 + 100 exceeds HPmax, so the frame that follows must leave 250.
  living->Healing(100);
  sim.Frames(1);
  EXPECT_EQ(hero->HP.get(), 250);
}

TEST_F(LivingTest, ADeadCharacterTakesNoMoreHungerDamage) {
  living->Water = 0;
  hero->ApplyDamage(255, Vector3::up(), -1, 0);
  ASSERT_FALSE(hero->IsAlive);
  // Long enough for three thirst ticks, which must neither wrap the zero nor revive the character.
  sim.Seconds(3);
  EXPECT_EQ(hero->HP.get(), 0);
  EXPECT_FALSE(hero->IsAlive);
}

}  // namespace
