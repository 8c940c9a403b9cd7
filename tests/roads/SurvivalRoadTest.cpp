#include <gtest/gtest.h>

#include <fstream>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/roads/SurvivalRoad.h"

namespace {

// A survival world started directly: it hosts its own solo game, the player's connection asks
// for the chosen character, the server builds it on a spawn point, and the character's motor
// walks it on the ground and jumps under the scripted input, as its trace line of every second
// shows.
class SurvivalRoadTest : public roads::SurvivalRoad {
 protected:
  SurvivalRoadTest() : SurvivalRoad("survival") {}

  std::vector<std::string> Run(const std::string& scene, double seconds, const std::string& script = "walk") {
    return SurvivalRoad::Run({.input = script, .host = script, .seconds = seconds, .scene = scene});
  }
};

TEST_F(SurvivalRoadTest, TheChosenCharacterSpawnsOnASpawnPointAndWalksAndJumpsOnTheGround) {
  std::vector<std::string> lines = Run("zombieland", 9);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(Has(lines.front(), R"("ev":"scene","name":"zombieland")"));
  bool hosted = false, spawned = false;
  std::map<int, std::string> bySecond;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    hosted = hosted || Has(line, "Single Player Game");
    spawned = spawned || Has(line, "Spawn player ");
    if (Has(line, R"("ev":"survivor")")) bySecond[static_cast<int>(Field(line, "t"))] = line;
  }
  EXPECT_TRUE(hosted);
  EXPECT_TRUE(spawned);
  ASSERT_GE(bySecond.size(), 7u);
  // A fresh install plays the character made for it, standing on one of the spawn points.
  EXPECT_TRUE(Has(bySecond[2], R"("name":"Survivor")"));
  const double x0 = Field(bySecond[2], "x"), z0 = Field(bySecond[2], "z");
  const bool onSpawner = (x0 == 0 && z0 == 0) || (x0 == 12 && z0 == -6) || (x0 == -12 && z0 == -6);
  EXPECT_TRUE(onSpawner) << bySecond[2];
  EXPECT_TRUE(Has(bySecond[2], R"("grounded":true)"));
  EXPECT_NEAR(Field(bySecond[2], "y"), 0, 0.05);
  // Walking forward at the preset's speed times the motor's limit, on the ground.
  for (int s = 4; s <= 6; ++s) {
    EXPECT_NEAR(Field(bySecond[s], "z") - Field(bySecond[s - 1], "z"), 3.5, 0.2) << bySecond[s];
    EXPECT_NEAR(Field(bySecond[s], "x"), x0, 0.01);
    EXPECT_TRUE(Has(bySecond[s], R"("grounded":true)"));
  }
  // Half a second after the jump it is in the air; a second later it has landed where it stopped.
  EXPECT_TRUE(Has(bySecond[7], R"("grounded":false)")) << bySecond[7];
  EXPECT_GT(Field(bySecond[7], "y"), 0.3);
  EXPECT_TRUE(Has(bySecond[8], R"("grounded":true)")) << bySecond[8];
  EXPECT_NEAR(Field(bySecond[8], "y"), 0, 0.05);
  EXPECT_NEAR(Field(bySecond[8], "z"), Field(bySecond[6], "z"), 0.1);
  EXPECT_TRUE(Has(lines.back(), R"("ev":"quit")"));
}

// The zombie land played through a life: the character walks into the zombies, which strike it
// down; the spectator camera watches its body while the death panel offers the revive; a watched
// video brings it back on a spawn point with full health; it says a line in the chat, and the
// day moves on meanwhile.
TEST_F(SurvivalRoadTest, InTheZombieLandTheCharacterIsStruckDownWatchedRevivedAndChats) {
  std::vector<std::string> lines = Run("zombieland", 22, "zombieland");
  ASSERT_FALSE(lines.empty());
  std::map<int, std::string> survivor, world;
  double diedAt = -1, revivedAt = -1, chatAt = -1, videoAt = -1, firstDay = -1, lastDay = -1;
  bool panelAds = false, zombieChases = false;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    const double t = Field(line, "t");
    if (Has(line, R"("ev":"survivor")")) {
      survivor[static_cast<int>(t)] = line;
      if (diedAt < 0 && Field(line, "hp") == 0) diedAt = t;
      if (diedAt >= 0 && revivedAt < 0 && Field(line, "hp") == 100) revivedAt = t;
    }
    if (Has(line, R"("ev":"world")")) {
      world[static_cast<int>(t)] = line;
      if (firstDay < 0) firstDay = Field(line, "day");
      lastDay = Field(line, "day");
    }
    if (Has(line, R"("ev":"fight","name":"Zombie1")") && Has(line, R"x("target":"Survivor(Clone)")x")) zombieChases = true;
    if (Has(line, R"("method":"show_Inter_Ad")")) panelAds = true;
    if (Has(line, R"("method":"show_Inter_Video_Ad","args":[10])")) videoAt = t;
    if (Has(line, R"("ev":"chat")") && Has(line, "Survivor : </color>hello all")) chatAt = t;
  }
  EXPECT_TRUE(zombieChases);
  // Struck while it walks and stands among them, it falls within seconds.
  EXPECT_LT(Field(survivor[5], "hp"), 100);
  ASSERT_GT(diedAt, 5);
  ASSERT_LT(diedAt, 14);
  EXPECT_TRUE(panelAds);  // the death panel's one interstitial
  // While dead the spectator camera is on and watches the fallen body.
  const std::string dead = world[static_cast<int>(diedAt)];
  EXPECT_TRUE(Has(dead, R"("spectre":true)")) << dead;
  EXPECT_TRUE(Has(dead, R"x("watching":"DeadSurvivor(Clone)")x")) << dead;
  EXPECT_TRUE(Has(world[7], R"("spectre":false)"));
  // The revive asks for video 10; once watched the character is back, alive, on a spawn point.
  EXPECT_NEAR(videoAt, 14, 0.05);
  EXPECT_NEAR(revivedAt, 15, 0.05);
  const std::string back = survivor[static_cast<int>(revivedAt)];
  const double x = Field(back, "x"), z = Field(back, "z");
  EXPECT_TRUE((x == 0 && z == 0) || (x == 12 && z == -6) || (x == -12 && z == -6)) << back;
  EXPECT_TRUE(Has(world[static_cast<int>(revivedAt)], R"("spectre":false)"));
  // The chat line goes out under the character's name.
  EXPECT_NEAR(chatAt, 18, 0.1);
  EXPECT_GT(lastDay, firstDay);
  EXPECT_TRUE(Has(lines.back(), R"("ev":"quit")"));
}

// The character fights back: standing with nothing in its hands, it strikes the zombie that
// comes for it, ten points a blow (the ray tool's least), until the zombie falls; the blows stop
// the zombie's own before they kill the character. Then it walks up to a tree and fells it with
// blows; the tree leaves the terrain, wood drops around it, and the character takes some up.
TEST_F(SurvivalRoadTest, TheCharacterStrikesDownTheZombieThenFellsATreeAndTakesItsWood) {
  std::vector<std::string> lines = Run("zombieland", 20, "fightback");
  ASSERT_FALSE(lines.empty());
  std::map<int, std::string> survivor, zombie, world, items;
  std::string lastItems;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    const int t = static_cast<int>(Field(line, "t"));
    if (Has(line, R"("ev":"survivor")")) survivor[t] = line;
    if (Has(line, R"("ev":"fight","name":"Zombie1")")) zombie[t] = line;
    if (Has(line, R"("ev":"world")")) world[t] = line;
    if (Has(line, R"("ev":"items")")) items[t] = lastItems = line;
  }
  ASSERT_GE(zombie.size(), 11u);
  // Out of reach the blows hit nothing.
  EXPECT_EQ(Field(zombie[4], "hp"), 60) << zombie[4];
  int fell = 0;
  for (int s = 5; s <= 12; ++s) {
    const int hp = static_cast<int>(Field(zombie[s], "hp")), before = static_cast<int>(Field(zombie[s - 1], "hp"));
    EXPECT_EQ(hp % 10, 0) << zombie[s];
    EXPECT_LE(before - hp, 20) << zombie[s];  // two blows a second at most
    if (hp == 0 && !fell) fell = s;
  }
  ASSERT_GT(fell, 0) << "the zombie never fell";
  EXPECT_TRUE(Has(zombie[fell], R"("alive":false)")) << zombie[fell];
  EXPECT_GT(Field(survivor[12], "hp"), 0) << survivor[12];
  EXPECT_LT(Field(survivor[12], "hp"), 100) << survivor[12];

  // Before the tree ahead, all eight trees stand and no wood lies about.
  EXPECT_NEAR(Field(survivor[16], "x"), 6, 0.2) << survivor[16];
  EXPECT_NEAR(Field(survivor[16], "z"), 6.5, 0.2) << survivor[16];
  EXPECT_EQ(Field(world[16], "trees"), 8) << world[16];
  EXPECT_FALSE(Has(items[16], "Wood x 1")) << items[16];
  // Felled, it is gone from the terrain and its wood lies around, one log each.
  EXPECT_EQ(Field(world[17], "trees"), 7) << world[17];
  EXPECT_TRUE(Has(items[17], R"("lying":["Wood x 1",)")) << items[17];
  // On its way the character took up on contact the zombie's bullets (QK5), the two piles of
  // wood (QK0, 5 logs) and the cans (QK1) lying ahead; the presses of F, each aimed at a log
  // where it fell, take up logs: where the felled logs come to rest depends on the last bits of
  // the physics' floating point (it differs between compilers), so not every aim need find one.
  EXPECT_TRUE(Has(lastItems, R"("items":"QK3,QK5,QK0,QK1,|1,6,)")) << lastItems;
  const size_t woodAt = lastItems.find("|1,6,") + 5;
  const int wood = std::stoi(lastItems.substr(woodAt));
  EXPECT_GT(wood, 5) << lastItems;
  EXPECT_LE(wood, 10) << lastItems;

  EXPECT_EQ(Field(world[20], "trees"), 7) << world[20];
  EXPECT_TRUE(Has(lines.back(), R"("ev":"quit")"));
}

// The sandbox: the character spawns at the camp, and the spawners 140 and 150 units away, with
// the player inside their band, send zombies and wolves one after the other.
TEST_F(SurvivalRoadTest, TheSandboxsSpawnersSendTheirBeastsFromAfar) {
  std::vector<std::string> lines = Run("sandbox", 12, "sandbox");
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(Has(lines.front(), Scene("sandbox")));
  bool spawned = false;
  std::map<int, int> beasts;  // spawned beasts alive each second
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    spawned = spawned || Has(line, "Spawn player ");
    if (!Has(line, R"("ev":"fight")") || !Has(line, "(Clone)")) continue;
    const int t = static_cast<int>(Field(line, "t"));
    ++beasts[t];
    const double x = Field(line, "x"), z = Field(line, "z");
    // Near a spawner, far from the camp.
    EXPECT_GT(std::hypot(x, z), 90) << line;
  }
  EXPECT_TRUE(spawned);
  EXPECT_EQ(beasts[4], 0);
  EXPECT_GE(beasts[12], 3);
  EXPECT_LE(beasts[12], 5);
}

}  // namespace
