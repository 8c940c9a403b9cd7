/*
 * Checks the ghost game: what an infected survivor turns into, how a match ends with one survivor
 * or at its time limit, how a bot ghost gets round an obstacle and how a bot survivor flees. The
 * fixture keeps one ghost far from everyone and infects survivors by giving that ghost a contact
 * directly, so each infection happens at a chosen moment. The last two tests build scenes of their
 * own and use physics or the steering methods. Survivors are destroyed when infected, so pointers
 * to them have to be used with care.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/Sim.h"
#include "party/arena_games/ghost/Flee.h"
#include "party/arena_games/ghost/GhostAiPlayer.h"
#include "party/arena_games/ghost/GhostGameController.h"
#include "party/arena_games/ghost/SteeringBasics.h"
#include "tests/party/arena_games/ArenaFixture.h"

using engine::GameObject;
using arena_fixture::Box2D;

namespace {

// Holds one scene ghost with a template for every colour, both human and bot.
class GhostFixture : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  GhostGameController* game = nullptr;
  GhostAiPlayer* ghost = nullptr;

  // May be called several times in a test; each call points game and ghost at the new scene. The
  // extra callback runs after both exist, so it can fill in the controller's seats.
  void Load(int players, int needBot, const std::function<void()>& more = [] {}) {
    engine::Prefs::SetInt("PlayerNumers", players);
    engine::Prefs::SetInt("NeedBot", needBot);
    sim.LoadScene("Ghost", [&, more] {
      auto* camera = GameObject::Create("Main Camera");
      camera->tag = "MainCamera";
      camera->AddComponent<engine::Camera>();
      game = camera->AddComponent<GhostGameController>();
      // Placed at y = 20, out of reach of survivors at 0 and -10, so that infections come from
      // Touch.
      GameObject* go = Box2D({.name = "Ghost", .layer = 14, .position = {0, 20}, .size = {1, 1},
                              .body = engine::RigidbodyType2D::Dynamic});
      go->GetComponent<engine::Rigidbody2D>()->gravityScale = 0;
      ghost = go->AddComponent<GhostAiPlayer>();
      ghost->IsSceneGhost = true;
      ghost->IsAIPlayer = true;
      for (size_t c = 0; c < 4; ++c) {
        std::string colour = PartyRules::kPlayerNames[c];
        // The name records the kind and the colour, and the shared tag lets a test collect the
        // ghosts that were made.
        ghost->GhostPrefabs[c] = sim.rt().BuildTemplate([colour] { GameObject::Create("Human" + colour)->tag = "Respawn"; });
        ghost->AiGhostPrefabs[c] = sim.rt().BuildTemplate([colour] { GameObject::Create("Bot" + colour)->tag = "Respawn"; });
      }
      more();
    });
  }
  static GameObject* Survivor(const std::string& name, engine::Vector2 at) {
    GameObject* go = Box2D({.name = name, .tag = "Player", .layer = 8, .position = at, .size = {0.6f, 0.6f},
                            .body = engine::RigidbodyType2D::Dynamic});
    go->GetComponent<engine::Rigidbody2D>()->gravityScale = 0;
    return go;
  }
  // Fills in just the object that was hit and calls the ghost's handler at once, with no physics
  // step. The survivor is marked for destruction but can still be read until the frame ends.
  void Touch(GameObject* survivor) {
    engine::Collision2D hit;
    hit.gameObject = survivor;
    ghost->OnCollisionEnter2D(hit);
  }
};

TEST_F(GhostFixture, AnInfectedSurvivorComesBackAsAGhostOfItsSeatsKind) {
  struct Case {
    int players, needBot;
    std::array<const char*, 4> made;
  };
  // A seat beyond the player count becomes a bot ghost when there is one player or when needBot is
  // 1. With three players and no bots, yellow gets the human kind.
  const Case cases[] = {
      {1, 0, {"HumanPlayerRed", "BotPlayerBlue", "BotPlayerGreen", "BotPlayerYellow"}},
      {2, 1, {"HumanPlayerRed", "HumanPlayerBlue", "BotPlayerGreen", "BotPlayerYellow"}},
      {3, 1, {"HumanPlayerRed", "HumanPlayerBlue", "HumanPlayerGreen", "BotPlayerYellow"}},
      {3, 0, {"HumanPlayerRed", "HumanPlayerBlue", "HumanPlayerGreen", "HumanPlayerYellow"}},
  };
  for (const Case& c : cases) {
    Load(c.players, c.needBot);
    sim.Frames(1);
    for (size_t s = 0; s < 4; ++s) {
      // Three units apart, so the survivors do not touch each other and the ghost's x shows whose
      // place it took.
      GameObject* survivor = Survivor(PartyRules::kPlayerNames[s], {static_cast<float>(s) * 3, 0});
      Touch(survivor);
      Touch(survivor);  // a second contact in the same step infects once
      EXPECT_TRUE(survivor->IsDestroying());
      std::vector<GameObject*> made = GameObject::FindGameObjectsWithTag("Respawn");
      // One ghost for each seat so far. A second infection from the repeated contact would push
      // the count above s + 1.
      ASSERT_EQ(made.size(), s + 1) << c.players << c.needBot;
      EXPECT_EQ(made.back()->name, std::string(c.made[s]) + "(Clone)") << c.players << c.needBot << s;
      EXPECT_NEAR(made.back()->transform()->position().x, static_cast<float>(s) * 3, 1e-4f);
    }
    // Names keeps the order of infection, one entry for each seat, and the places are worked out
    // from that order.
    EXPECT_EQ(game->Names, (std::vector<std::string>{"PlayerRed", "PlayerBlue", "PlayerGreen", "PlayerYellow"}));
  }
}

TEST_F(GhostFixture, TheLastSurvivorWinsAndStandsStill) {
  engine::Prefs::SetInt("IsCups", 1);
  GameObject* red = nullptr;
  GameObject* blue = nullptr;
  Load(2, 0, [&] {
    red = Survivor("PlayerRed", {-5, 0});
    red->AddComponent<SteeringBasics>();
    blue = Survivor("PlayerBlue", {5, 0});
    blue->AddComponent<SteeringBasics>();
    // Switched off only after the components are added; the controller switches the seats on and
    // opens their movement gate.
    red->SetActive(false);
    blue->SetActive(false);
    game->Player[0] = red;
    game->Player[1] = blue;
  });
  sim.Seconds(1.3);
  ASSERT_TRUE(game->IsStart);
  EXPECT_TRUE(red->GetComponent<SteeringBasics>()->IsSMove);
  Touch(blue);
  sim.Frames(2);
  EXPECT_TRUE(game->IsGameOver);
  EXPECT_FALSE(red->GetComponent<SteeringBasics>()->IsSMove);
  // The winner gets 3 points even with two players, and the seat infected first gets 0.
  EXPECT_EQ(engine::Prefs::GetInt("RedNewCount", -1), 3);
  EXPECT_EQ(engine::Prefs::GetInt("BlueNewCount", -1), 0);
}

// No ghost reaches anyone: the match ends when its time is up, in a tie of the survivors left,
// who share the place after the last infected seat.
TEST_F(GhostFixture, TheTimeLimitEndsAMatchOfSeveralSurvivorsInATie) {
  struct Case {
    std::vector<int> infected;  // seats, in order
    std::array<int, 4> points;
  };
  // An infected seat's points are the number infected before it, and the survivors share the next
  // value. With blue and then green infected these are 0 and 1, and the other two get 2 each. With
  // nobody infected all four get 0.
  const Case cases[] = {
      {{1}, {1, 0, 1, 1}},
      {{1, 2}, {2, 0, 1, 2}},
      {{}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    engine::Prefs::SetInt("IsCups", 1);
    std::array<GameObject*, 4> seats{};
    Load(1, 0, [&] {
      for (size_t s = 0; s < 4; ++s) {
        seats[s] = Survivor(PartyRules::kPlayerNames[s], {static_cast<float>(s) * 4 - 6, -10});
        seats[s]->AddComponent<SteeringBasics>();
        seats[s]->SetActive(false);
        // Red is the human seat. Bot slots begin at blue, so seat s goes into slot s - 1.
        if (s == 0) game->Player[0] = seats[0];
        else game->AiPlayer[s - 1] = seats[s];
      }
      GameObject* tie = GameObject::Create("Tie");
      tie->SetActive(false);
      game->GameOverTie = tie;
      game->TimeLimit = 30;
    });
    sim.Seconds(1.3);
    ASSERT_TRUE(game->IsStart);
    for (int seat : c.infected) Touch(seats[static_cast<size_t>(seat)]);
    // The limit runs from the opening at about 1.2 s, not from loading. This stops some 29.1 s
    // into the match and the next step goes to about 30.2 s.
    sim.Seconds(29);
    EXPECT_FALSE(game->IsGameOver);
    sim.Seconds(1.1);
    ASSERT_TRUE(game->IsGameOver);
    EXPECT_TRUE(game->GameOverTie->activeSelf());
    for (size_t s = 0; s < 4; ++s) {
      EXPECT_EQ(engine::Prefs::GetInt(PartyRules::kPointKeys[s], -1), c.points[s]) << s;
      // Infected survivors have been destroyed by now, so their pointers must not be followed;
      // their points are read by key alone.
      if (std::find(c.infected.begin(), c.infected.end(), static_cast<int>(s)) == c.infected.end()) {
        EXPECT_FALSE(seats[s]->GetComponent<SteeringBasics>()->IsSMove) << s;  // the survivors stand still
      }
    }
  }
}

// A tomb between a bot ghost and a survivor who stands still: going straight wedges the ghost
// on the tomb; with the tombs on its obstacle layers it goes round and infects the survivor.
TEST(BotGhost, GoesRoundATombToReachASurvivorBehindIt) {
  // The run with no obstacle layers is the control: it must fail to reach the survivor, which
  // proves that the tomb really is in the way. The second run names layer 13, the tomb's.
  for (int obstacles : {0, 1 << 13}) {
    engine::testing::Sim sim;
    GameObject* survivor = nullptr;
    GhostAiPlayer* ghost = nullptr;
    sim.LoadScene("Yard", [&] {
      auto* camera = GameObject::Create("Main Camera");
      camera->tag = "MainCamera";
      camera->AddComponent<engine::Camera>();
      camera->AddComponent<GhostGameController>();
      // The tomb covers y from -1 to 1 across the straight line from the ghost at x = -3 to the
      // survivor at 1.2.
      Box2D({.name = "Tomb", .layer = 13, .position = {0, 0}, .size = {0.6f, 2.0f}});
      survivor = Box2D({.name = "PlayerRed", .tag = "Player", .layer = 8, .position = {1.2f, 0}, .size = {0.6f, 0.6f},
                        .body = engine::RigidbodyType2D::Kinematic});
      GameObject* go = Box2D({.name = "Ghost", .layer = 14, .position = {-3, 0}, .size = {0.56f, 0.56f},
                              .body = engine::RigidbodyType2D::Dynamic});
      auto* body = go->GetComponent<engine::Rigidbody2D>();
      body->gravityScale = 0;
      body->mass = 0.4f;
      // Contact with the tomb must not turn the box, or it could roll round the corner without
      // steering.
      body->SetFreezeRotation(true);
      auto* sensor = go->AddComponent<GameObjectSens>();
      sensor->checkRadius = 30;
      sensor->CheckLayers = 1 << 8;
      ghost = go->AddComponent<GhostAiPlayer>();
      ghost->IsAIPlayer = true;
      ghost->NormalScale = engine::Vector3(1, 1, 1);
      ghost->ObstacleLayers = obstacles;
    });
    // The infection frees the object during the run. The reference then tests as empty, where a
    // plain pointer would be left dangling.
    engine::Ref<GameObject> caught(survivor);  // an infected survivor is destroyed
    sim.Seconds(10);
    // Counts as caught if the object is gone, on its way out or no longer found by name.
    EXPECT_EQ(!caught || caught->IsDestroying() || !engine::GameObject::Find("PlayerRed"), obstacles != 0) << obstacles;
  }
}

// A bot survivor on its own: the flee acceleration, the speed cap and the drift to the origin.
TEST(FleeingSurvivor, AcceleratesAwayCappedAndDriftsHomeWhenTheGhostIsFar) {
  engine::testing::Sim sim;
  Flee* flee = nullptr;
  SteeringBasics* steering = nullptr;
  sim.LoadScene("Flee", [&] {
    GameObject* go = Box2D({.name = "PlayerBlue", .tag = "Player", .position = {4, 0}, .size = {0.6f, 0.6f},
                            .body = engine::RigidbodyType2D::Dynamic});
    go->GetComponent<engine::Rigidbody2D>()->gravityScale = 0;
    flee = go->AddComponent<Flee>();
    steering = go->AddComponent<SteeringBasics>();
  });
  sim.Frames(1);
  engine::Vector3 at = flee->transform()->position();
  // With no distance there is no direction to flee in, so the result is zero rather than a
  // division by zero.
  EXPECT_EQ(flee->GetSteering(at).magnitude(), 0);  // a ghost on the flee point: nothing
  // The ghost is 2 above, so the push points straight down with the full size of 10.
  engine::Vector3 a = flee->GetSteering({4, 2, 0});
  EXPECT_NEAR(a.magnitude(), 10, 1e-4f);
  EXPECT_NEAR(a.y, -10, 1e-4f);
  // Steer must change nothing until IsSMove opens the gate.
  steering->Steer(a);  // gate closed: no change
  EXPECT_EQ(steering->Velocity().magnitude(), 0);
  steering->IsSMove = true;
  // Enough pushes in one direction to go past the cap, so the speed has to settle at 3.5.
  for (int i = 0; i < 50; ++i) steering->Steer(a);
  EXPECT_NEAR(steering->Velocity().magnitude(), 3.5f, 1e-3f);
  // Far from the flee point for half a second: it also walks toward (0, 0).
  float x = flee->transform()->position().x;
  // GetSteering does more than compute: repeated calls build up the half second and move the
  // object themselves, with no frame run. Fleeing from x = -20 would raise x, so the fall in x
  // comes from the drift toward the origin.
  for (int i = 0; i < 40; ++i) flee->GetSteering({-20, 0, 0});
  EXPECT_LT(flee->transform()->position().x, x - 0.5f);
}

}  // namespace
