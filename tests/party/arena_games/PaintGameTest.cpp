/*
 * Plays short rounds of the paint game in a simulated scene and checks who owns a tile, when boxes
 * appear and how long a rocket stuns. A fixture builds the controller, tiles, box templates and
 * spawn points, and a case adds its walkers through a callback run while the scene is being built.
 * The case then moves bodies by hand, steps simulated time so that contacts and timers can act,
 * and reads the outcome from names, tags, colours and the controller's counters. Time has to be
 * stepped between a move and its check.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Sim.h"
#include "engine/ui/Text.h"
#include "party/arena_games/paint/BoxLifeTime.h"
#include "party/arena_games/paint/ColorGameController.h"
#include "party/arena_games/paint/ColorPlayer.h"
#include "party/arena_games/paint/RocketScript.h"
#include "tests/party/arena_games/ArenaFixture.h"

using engine::GameObject;
using engine::Vector2;
using arena_fixture::Box2D;

namespace {

// The paint floor: the controller on the main camera, a row of tiles, and what each case adds.
class PaintFixture : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  ColorGameController* game = nullptr;
  std::vector<GameObject*> tiles;

  // The callback runs last, when game, the tiles and the points already exist, so a case can rely
  // on them. The number of points limits how many boxes can be out at once, since a box holds its
  // point until it goes.
  void Load(const std::function<void()>& more, int points = 2) {
    engine::Prefs::SetInt("PlayerNumers", 4);
    sim.LoadScene("Paint", [&, more, points] {
      auto* camera = GameObject::Create("Main Camera");
      camera->tag = "MainCamera";
      camera->AddComponent<engine::Camera>();
      camera->AddComponent<engine::AudioSource>();
      game = camera->AddComponent<ColorGameController>();
      // Tiles stand 1 apart and are 0.9 wide, so a 0.6 wide walker centred on tile 2 covers 1.7 to
      // 2.3 and touches neither neighbour.
      for (int t = 0; t < 6; ++t) {
        GameObject* tile = Box2D({.name = "Tile", .tag = "ColorBlock", .layer = 2,
                                  .position = {static_cast<float>(t), 10}, .size = {0.9f, 0.9f}, .trigger = true});
        tile->AddComponent<engine::SpriteRenderer>();
        tiles.push_back(tile);
      }
      GameObject* star = sim.rt().BuildTemplate([] { GameObject::Create("Star")->tag = "Respawn"; });
      game->ColorBox = sim.rt().BuildTemplate([star] {
        GameObject* box = Box2D({.name = "ColorBox", .tag = "Finish", .size = {0.6f, 0.6f}});
        auto* life = box->AddComponent<BoxLifeTime>();
        // Eight seconds lets a box that came 2 s after the start expire at 10 s, inside the 10.3 s
        // that the schedule case watches.
        life->LifeTime = 8;
        life->StarObject = star;
      });
      game->RocketBox = sim.rt().BuildTemplate([] {
        GameObject* box = Box2D({.name = "RocketBox", .tag = "Rocket", .size = {0.6f, 0.6f}});
        auto* life = box->AddComponent<BoxLifeTime>();
        // Outlasts the cases here, so a rocket box keeps its point.
        life->LifeTime = 100;
        life->isRocketBox = true;
      });
      for (int p = 0; p < points; ++p)
        game->SpawnPosition.emplace_back(arena_fixture::Marker("Point" + std::to_string(p), {-10.0f - 3 * p, 0, 0}));
      more();
    });
  }

  ColorPlayer* Walker(int seat, Vector2 at) {
    GameObject* go = Box2D({.name = PartyRules::kPlayerNames[static_cast<size_t>(seat)], .tag = "Player", .layer = 2,
                            .position = at, .size = {0.6f, 0.6f}, .body = engine::RigidbodyType2D::Dynamic});
    // Without gravity a walker stays where it was put while time is stepped.
    go->GetComponent<engine::Rigidbody2D>()->gravityScale = 0;
    go->AddComponent<engine::AudioSource>();
    auto* player = go->AddComponent<ColorPlayer>();
    player->i = seat;
    // The red channel carries the seat and the green channel tells the two colours apart: seat 1
    // has MyColor (10, 1, 1) and BlockColor (10, 2, 2).
    player->MyColor = engine::Color32(10 * seat, 1, 1, 255);
    player->BlockColor = engine::Color32(10 * seat, 2, 2, 255);
    player->BlockName = "Block" + std::to_string(seat);
    player->CountTextPrefab = sim.rt().BuildTemplate([] {
      GameObject* root = GameObject::Create("Plus");
      GameObject::Create("Text", root->transform())->AddComponent<engine::Text>();
    });
    return player;
  }
  static void Put(engine::Component* c, Vector2 at) { c->transform()->SetPosition({at.x, at.y, 0}); }
  std::vector<GameObject*> Boxes(const char* tag) { return GameObject::FindGameObjectsWithTag(tag); }
};

TEST_F(PaintFixture, TheLastWalkerToCrossATileOwnsItAndBanksOnlyItsOwnTiles) {
  ColorPlayer* red = nullptr;
  ColorPlayer* blue = nullptr;
  Load([&] {
    red = Walker(0, {0, 5});
    blue = Walker(1, {0, 7});
  });
  sim.Frames(1);
  for (int t = 0; t < 3; ++t) {
    Put(red, {static_cast<float>(t), 10});
    sim.Seconds(0.1);
  }
  // Red leaves first, so that blue alone enters tile 2 and takes it over.
  Put(red, {0, 5});
  Put(blue, {2, 10});
  sim.Seconds(0.1);
  Put(blue, {0, 7});
  sim.Seconds(0.1);
  EXPECT_EQ(tiles[0]->name, "Block0");
  EXPECT_EQ(tiles[2]->name, "Block1");
  EXPECT_EQ(engine::Color32(tiles[2]->GetComponent<engine::SpriteRenderer>()->color).r, 10);

  // The box is made by hand and not by the controller, so the count and the free points are set to
  // match one box being out. It carries the name of the point it occupies, which is how Point0 is
  // found again when the box is taken.
  engine::Ref<GameObject> box = Box2D({.name = "Point0", .tag = "Finish", .position = {3, 5}, .size = {0.6f, 0.6f}});
  game->ColorBoxCount = 1;
  game->Points.clear();
  sim.Frames(1);
  // At 2.6 the walker reaches to 2.9 and the box begins at 2.7, so they overlap.
  Put(red, {2.6f, 5});
  sim.Seconds(0.1);
  // Red painted three tiles but lost tile 2 to blue, so it banks two.
  EXPECT_EQ(game->ColorCount, (std::array<int, 4>{2, 0, 0, 0}));
  EXPECT_EQ(tiles[0]->name, "colorBlock");
  EXPECT_EQ(engine::Color32(tiles[0]->GetComponent<engine::SpriteRenderer>()->color).g, 2);
  EXPECT_FALSE(box);  // taken
  EXPECT_EQ(game->ColorBoxCount, 0);
  ASSERT_EQ(game->Points.size(), 1u);  // its point is free again
  EXPECT_EQ(game->Points[0]->name, "Point0");
  GameObject* label = GameObject::Find("Plus(Clone)/Text");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<engine::Text>()->text, "+2");

  // A banked tile is painted again and banked by its new painter; nothing painted banks "+0".
  Put(blue, {0, 10});
  sim.Seconds(0.1);
  Put(blue, {0, 7});
  // Blue still holds tile 2 and has repainted tile 0, so its box banks 2. Red has painted nothing
  // since its last box, so its count stays at 2. The boxes lie on different rows so that each
  // walker meets just one.
  Box2D({.name = "Point0", .tag = "Finish", .position = {3, 7}, .size = {0.6f, 0.6f}});
  Box2D({.name = "Point1", .tag = "Finish", .position = {3, 3}, .size = {0.6f, 0.6f}});
  sim.Frames(1);
  Put(blue, {2.6f, 7});
  Put(red, {2.6f, 3});
  sim.Seconds(0.1);
  EXPECT_EQ(game->ColorCount, (std::array<int, 4>{2, 2, 0, 0}));
  EXPECT_EQ(tiles[0]->name, "colorBlock");
}

TEST_F(PaintFixture, BoxesComeOnScheduleWhileTheirPointsAreFreeAndGoAfterTheirLifetime) {
  Load([] {}, 2);
  sim.Frames(1);
  sim.RunTo(74);  // the start step
  ASSERT_TRUE(game->IsStart);
  float start = sim.time();
  std::vector<float> colour, rocket;
  while (sim.time() < start + 10.3f) {
    // A spawn shows as a count that rises within one frame; a box that expires lowers the count
    // and is not recorded.
    size_t c = Boxes("Finish").size(), r = Boxes("Rocket").size();
    sim.Frames(1);
    if (Boxes("Finish").size() > c) colour.push_back(sim.time() - start);
    if (Boxes("Rocket").size() > r) rocket.push_back(sim.time() - start);
  }
  // The first colour box 2 s after the start; the first rocket box at 3.5 s takes the other
  // point, so the colour box due at 4.3 s finds none and later ones neither.
  ASSERT_EQ(colour.size(), 1u);
  EXPECT_NEAR(colour[0], 2.0f, 0.03f);
  ASSERT_EQ(rocket.size(), 1u);
  EXPECT_NEAR(rocket[0], 3.5f, 0.05f);
  EXPECT_EQ(game->RocketBoxCount, 1);
  // The colour box was gone 8 s after it came, with a star, and its point went back.
  EXPECT_TRUE(Boxes("Finish").empty());
  EXPECT_EQ(Boxes("Respawn").size(), 1u);
  EXPECT_EQ(game->ColorBoxCount, 0);
}

TEST_F(PaintFixture, AColourBoxDueWithARocketBoxComesFirst) {
  // Four points, so that a lack of free points cannot be what holds the rocket box back.
  Load([] {}, 4);
  sim.Frames(1);
  sim.RunTo(74);
  game->ColorTimer = 5;
  game->RocketTimer = 5;
  sim.Frames(1);
  EXPECT_EQ(Boxes("Finish").size(), 1u);
  EXPECT_TRUE(Boxes("Rocket").empty());
  sim.Frames(1);
  EXPECT_EQ(Boxes("Rocket").size(), 1u);
}

TEST_F(PaintFixture, ARocketStunsForThreeSecondsAndASecondStunEndsWithTheFirst) {
  ColorPlayer* green = nullptr;
  engine::Ref<GameObject> rocket;
  Load([&] {
    green = Walker(2, {0, 0});
    // At 9 units a second the rocket covers about 11 of its 20 units before the start at 1.2 s and
    // touches the walker's edge near 2.2 s, so the hit falls after the gate has opened and before
    // the 3 s limit of the loop below.
    rocket = Box2D({.name = "Rocket", .position = {-20, 0}, .size = {0.4f, 0.2f}, .trigger = true,
                    .body = engine::RigidbodyType2D::Kinematic});
    rocket->AddComponent<RocketScript>();
  });
  sim.RunTo(74);
  ASSERT_TRUE(green->IsSMove);
  float hitAt = -1;
  while (sim.time() < 3 && hitAt < 0) {
    sim.Frames(1);
    if (!green->IsSMove) hitAt = sim.time();
  }
  ASSERT_GT(hitAt, 0) << (rocket ? rocket->transform()->position().x : 99);  // the rocket flew right at 9 and hit
  EXPECT_FALSE(rocket);
  sim.Seconds(2);
  // The second stun comes 2 s into the first. The gate is still shut at 2.95 s and open at 3.05 s;
  // had the second stun restarted the wait, it would stay shut until 5 s.
  green->MoveOff();
  sim.Seconds(0.95);
  EXPECT_FALSE(green->IsSMove);
  sim.Seconds(0.1);
  EXPECT_TRUE(green->IsSMove);  // the first stun's end
  // A stun that outlasts the match leaves the gate closed.
  green->MoveOff();
  // The match ends while the stun is running. After 3.1 s the stun itself is over, yet the gate
  // must not reopen.
  game->time = 0;
  sim.Seconds(3.1);
  EXPECT_TRUE(game->IsGameOver);
  EXPECT_FALSE(green->IsSMove);
}

}  // namespace
