/*
 * Runs the bomb game in a simulated scene and checks three things: the order and timing of the
 * hazard groups, a tie when one blast takes both players, and how a bot waits before it walks.
 * Load fills in the controller inside the scene builder, then each test moves the simulated clock
 * and reads the controller's or a player's fields. The clock matters throughout: the match opens
 * about 1.2 s after loading, so what needs a running match comes after that.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/Sim.h"
#include "party/arena_games/bomb/BombGameController.h"
#include "party/arena_games/bomb/BombPlayer.h"
#include "party/hub/HazardGroupScript.h"
#include "tests/party/arena_games/ArenaFixture.h"

using engine::GameObject;
using arena_fixture::Box2D;

namespace {

// The hazard yard: the controller on the main camera, a first group and four more, each a bare
// group object whose name tells which it is.
class BombFixture : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  BombGameController* game = nullptr;

  // The extra callback runs last in the scene builder, so it can replace the default players or
  // add objects before the first frame. The player count is stored before the scene loads, ready
  // for the controller.
  void Load(int players, const std::function<void()>& more = [] {}) {
    engine::Prefs::SetInt("PlayerNumers", players);
    sim.LoadScene("Bomb", [&, more] {
      auto* camera = GameObject::Create("Main Camera");
      camera->tag = "MainCamera";
      camera->AddComponent<engine::Camera>();
      camera->AddComponent<engine::AudioSource>();
      game = camera->AddComponent<BombGameController>();
      auto group = [this](std::string name) {
        return sim.rt().BuildTemplate([name] {
          GameObject* go = GameObject::Create(name);
          go->tag = "Respawn";
          go->AddComponent<HazardGroupScript>();
        });
      };
      game->FirstHazard = group("First");
      for (const char* name : {"A", "B", "C", "D"}) game->Hazards.emplace_back(group(name));
      game->startWait = 0.5f;
      game->waveWait = 0.25f;
      // Two standing players far off, so the match runs.
      game->Player[0] = Walker("PlayerRed", {-20, 10})->gameObject();
      // Bot slots are counted from blue, since red has none: blue is slot 0 and yellow, seat 3, is
      // slot 2.
      game->AiPlayer[2] = Walker("PlayerYellow", {20, 10})->gameObject();
      more();
    });
  }
  // Returns the player switched off, with its components in place. The controller switches on the
  // seats that play, so set further fields before the first frame.
  BombPlayer* Walker(const char* name, engine::Vector2 at) {
    GameObject* go = Box2D({.name = name, .tag = "Player", .layer = 8, .position = at, .size = {0.6f, 0.6f},
                            .body = engine::RigidbodyType2D::Dynamic});
    go->GetComponent<engine::Rigidbody2D>()->gravityScale = 0;
    auto* player = go->AddComponent<BombPlayer>();
    go->SetActive(false);
    return player;
  }
};

TEST_F(BombFixture, GroupsComeFirstThenShuffledInAFixedOrderEverFaster) {
  Load(1);
  sim.Frames(1);
  // The order is drawn at random, so it is read back here. The sorted copy shows that the shuffle
  // neither lost nor doubled a group.
  ASSERT_EQ(game->someList.size(), 4u);
  std::vector<std::string> shuffled;
  for (auto& g : game->someList) shuffled.push_back(g->name);
  std::vector<std::string> sorted = shuffled;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"A", "B", "C", "D"}));

  struct Made {
    std::string name;
    float at, life;
  };
  std::vector<Made> made;
  // The time bound turns a missing group into a failed count instead of an endless loop. The tenth
  // group is due near 28.7 s, so longer waits would need a higher bound.
  while (sim.time() < 30 && made.size() < 10) {
    sim.Frames(1);
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Respawn")) {
      auto* script = g->GetComponent<HazardGroupScript>();
      // A group stays in the scene for many frames, so SoundTime doubles as a mark: once set to
      // -100 the group is not logged again.
      if (g->name.find("(Clone)") != std::string::npos && !g->IsDestroying() && script->SoundTime != -100) {
        // Cuts the seven characters of "(Clone)", so "First(Clone)" is logged as "First".
        made.push_back({g->name.substr(0, g->name.size() - 7), sim.time(), script->MyLifeTime});
        script->SoundTime = -100;  // seen
      }
    }
  }
  ASSERT_EQ(made.size(), 10u);
  EXPECT_EQ(made[0].name, "First");
  // Group 5 takes shuffled[0] again, as group 1 did: the order is drawn once and repeated.
  for (size_t k = 1; k < 10; ++k) EXPECT_EQ(made[k].name, shuffled[(k - 1) % 4]) << k;
  // The first after the start step and startWait; the n-th lives 3 - 0.15 n and is followed by
  // 3.5 - 0.15 n plus waveWait.
  EXPECT_NEAR(made[0].at, 1.2f + 0.5f, 0.03f);
  for (size_t k = 0; k < 10; ++k) {
    float n = static_cast<float>(k + 1);
    EXPECT_NEAR(made[k].life, 3 - 0.15f * n, 1e-4f) << k;
    if (k > 0) {
      // The gap belongs to the group before, which is why 0.15 is added back. For k = 1, n is 2
      // and the gap is 3.5 - 0.3 + 0.15 + 0.25 = 3.6 s.
      EXPECT_NEAR(made[k].at - made[k - 1].at, 3.5f - 0.15f * n + 0.15f + 0.25f, 0.03f) << k;
    }
  }
}

TEST_F(BombFixture, TwoPlayersInOneBlastAreBothOutAndTheMatchIsATie) {
  BombPlayer* red = nullptr;
  BombPlayer* blue = nullptr;
  Load(2, [&] {
    red = Walker("PlayerRed", {0, 0});
    blue = Walker("PlayerBlue", {0.8f, 0});
    game->Player[0] = red->gameObject();
    game->Player[1] = blue->gameObject();
    game->GameOverTie = GameObject::Create("Tie");
    game->GameOverTie->SetActive(false);
  });
  // Past the opening at 1.2 s but before the first hazard group at 1.7 s, so the blast made below
  // is the one thing that can hit.
  sim.Seconds(1.3);
  ASSERT_EQ(game->Players.size(), 2u);
  // The blast is centred between the players, 0.4 from each, so both are inside it in the same
  // physics step.
  Box2D({.name = "Blast", .tag = "Box", .position = {0.4f, 0}, .size = {3, 3}, .trigger = true});
  sim.Seconds(0.1);
  EXPECT_EQ(game->Names.size(), 2u);
  EXPECT_TRUE(game->IsGameOver);
  EXPECT_TRUE(game->GameOverTie->activeSelf());
}

TEST_F(BombFixture, ABotWaitsAtItsSpotAndWalksAgainOnlyAfterSixTenths) {
  BombPlayer* bot = nullptr;
  GameObject* spot = nullptr;
  Load(1, [&] {
    bot = Walker("PlayerBlue", {0, 0});
    bot->IsAIPlayer = true;
    bot->GetComponent<engine::Rigidbody2D>()->drag = 6;
    auto* sensor = bot->gameObject()->AddComponent<GameObjectSens>();
    sensor->checkRadius = 30;
    // The mask admits layer 9 alone, the layer of the spot below. The radius of 30 still reaches
    // the spot after it is moved.
    sensor->CheckLayers = 1 << 9;
    bot->CheckTarget = sensor;
    game->AiPlayer[0] = bot->gameObject();
    spot = Box2D({.name = "Safe", .layer = 9, .position = {3, 0}, .size = {0.2f, 0.2f}, .trigger = true});
  });
  sim.RunTo(74);
  ASSERT_TRUE(bot->IsSMove);
  sim.Seconds(0.55);
  EXPECT_NEAR(bot->transform()->position().x, 0, 0.01f);  // it waits 0.6 s first
  sim.Seconds(4);
  EXPECT_NEAR(bot->transform()->position().x, 3, 0.35f);
  EXPECT_FALSE(bot->CanMove);
  // The target jumps to the other side. The bot has to sit through a new wait first, so 0.3 s
  // later it is still near 3.
  spot->transform()->SetPosition({-3, 0, 0});
  sim.Seconds(0.3);
  // The later check measures from where the bot really stopped, as it may rest up to 0.35 away
  // from the spot.
  float x = bot->transform()->position().x;
  EXPECT_NEAR(x, 3, 0.4f);  // still waiting
  sim.Seconds(3);
  EXPECT_LT(bot->transform()->position().x, x - 2);
}

}  // namespace
