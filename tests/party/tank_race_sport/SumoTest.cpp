/*
 * Drives sumo players through their collision and trigger handlers and checks shoves, ice, leaving
 * the ring and a bot's charge. Load builds the ring, an ice block and four players that start
 * switched off, then waits until the controller has begun the game. Bump forges a contact for one
 * player, and the frames run after it let the engine apply the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioJournal.h"
#include "party/tank_race_sport/sumo/SumoGameController.h"
#include "party/tank_race_sport/sumo/SumoPlayer.h"
#include "tests/party/tank_race_sport/TankFixture.h"

using engine::Prefs;
using namespace tank_suite;

namespace {

// Sumo players on a big ring, far enough apart that they only meet when a test says so.
class SumoTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<SumoGameController> game;
  std::array<engine::Ref<SumoPlayer>, 4> players;
  engine::Ref<engine::GameObject> ring, ice;

  void Load(int humans, int cups) {
    Prefs::SetInt("PlayerNumers", humans);
    Prefs::SetInt("IsCups", cups);
    sim.LoadScene("Sumo", [&] {
      game = Camera()->AddComponent<SumoGameController>();
      ring = Box("Ring", "Ground", 2, {0, 0}, {60, 60}, true, false);
      ice = Box("Ice", "Hazard", 0, {20, 20}, {0.6f, 0.6f}, false, false);
      auto* iceSounds = engine::GameObject::Create("IceSounds")->AddComponent<engine::AudioSource>();
      for (size_t seat = 0; seat < 4; ++seat) {
        auto* go = Box(PartyRules::kPlayerNames[seat], "Player", 16, {-12.0f + 8 * static_cast<float>(seat), 0},
                       {0.8f, 0.8f}, false, true);
        // Box freezes the rotation of the bodies it makes, but sumo players have to turn, so it is
        // released again.
        go->GetComponent<engine::Rigidbody2D>()->SetFreezeRotation(false);
        go->AddComponent<engine::AudioSource>()->playOnAwake = false;
        auto* player = go->AddComponent<SumoPlayer>();
        player->Movespeed = 6;
        player->Ball1 = std::make_shared<engine::AudioClip>(engine::AudioClip{"Ball1", 0.2f});
        player->Ball2 = std::make_shared<engine::AudioClip>(engine::AudioClip{"Ball2", 0.2f});
        // The ice sound has an object of its own, so it does not go with the broken block, and its
        // name in the journal tells it from the players' own sources.
        player->IceSource = iceSounds;
        player->WaterSplash = sim.rt().BuildTemplate([] { engine::GameObject::Create("Splash")->tag = "Splash"; });
        go->SetActive(false);
        players[seat] = player;
        game->Player[seat] = go;
      }
    });
    sim.Seconds(1.3);
  }
  engine::Rigidbody2D* Body(int seat) { return players[seat]->GetComponent<engine::Rigidbody2D>(); }
  // `seat` bumps into `other`, the contact point straight to its right.
  void Bump(int seat, engine::GameObject& other, engine::Vector2 contact) {
    engine::Collision2D c;
    c.gameObject = &other;
    c.rigidbody = other.GetComponent<engine::Rigidbody2D>();
    engine::ContactPoint2D point;
    point.point = contact;
    c.contacts.push_back(point);
    players[seat]->OnCollisionEnter2D(c);
  }
};

TEST_F(SumoTest, OnlyAFasterPlayerAboveTwoShovesTheOther) {
  struct Case {
    float mine, theirs;
    bool shoved;
  };
  // A shove needs a speed above 2 and above the other's: 2 against 0 is not over the limit, 3
  // against 3 is level and 2.5 against 3 is slower.
  for (const Case& c : {Case{3, 0, true}, Case{2, 0, false}, Case{3, 3, false}, Case{2.5f, 3, false}}) {
    Load(4, 0);  // humans, gates closed: nothing charges by itself
    for (int seat : {0, 1}) players[seat]->curSpeed = 0;
    // Both move straight up while the contact lies to the right, so sideways speed can come only
    // from the shove. The position is read after the frames because the player has risen by then.
    Body(0)->SetVelocity({0, c.mine});
    Body(1)->SetVelocity({0, c.theirs});
    sim.Frames(2);  // their speeds as they meet
    engine::Vector3 me = players[0]->transform()->position();
    Bump(0, *players[1]->gameObject(), {me.x + 0.4f, me.y});
    sim.Frames(2);
    EXPECT_EQ(Body(1)->velocity().x > 0.05f, c.shoved) << c.mine << " against " << c.theirs;
    EXPECT_EQ(Body(1)->velocity().x < 0, false);
  }
}

TEST_F(SumoTest, AnIceBlockThrowsThePlayerBackAndBreaks) {
  Load(4, 0);
  engine::Vector3 me = players[0]->transform()->position();
  Bump(0, *ice, {me.x + 0.4f, me.y});
  sim.Frames(2);
  EXPECT_FALSE(ice);
  EXPECT_LT(Body(0)->velocity().x, -0.3f);  // 20 for one step, away from the contact
  ASSERT_EQ(engine::AudioJournal::Entries().empty(), false);
  EXPECT_EQ(engine::AudioJournal::Entries().back().object, "IceSounds");
}

TEST_F(SumoTest, LeavingTheRingShrinksThePlayerAndDropsItInTheWater) {
  Load(1, 1);
  for (int seat = 1; seat < 4; ++seat) EXPECT_TRUE(players[seat]->IsAIPlayer) << seat;
  players[2]->OnTriggerExit2D(*ring->GetComponent<engine::BoxCollider2D>());
  players[2]->OnTriggerExit2D(*ring->GetComponent<engine::BoxCollider2D>());  // counted once
  // Counting the exit twice would leave a scale of 0.49 and the name in the list two times.
  EXPECT_EQ(players[2]->transform()->localScale(), engine::Vector3(0.7f, 0.7f, 0.7f));
  EXPECT_EQ(game->Names, std::vector<std::string>{"PlayerGreen"});
  sim.Seconds(0.1);
  EXPECT_TRUE(players[2]);
  sim.Seconds(0.1);
  EXPECT_FALSE(players[2]);
  EXPECT_EQ(Count("Splash"), 1);
}

TEST_F(SumoTest, ATriggerAPlayerStaysInBecomesTheRing) {
  Load(4, 0);
  // Has the ring's layer 2 but not its tag, so the new tag shows that the handler took it for the
  // ring.
  auto* zone = Box("Zone", "Untagged", 2, {30, 30}, {1, 1}, true, false);
  players[0]->OnTriggerStay2D(*zone->GetComponent<engine::BoxCollider2D>());
  EXPECT_EQ(zone->tag, "Ground");
}

TEST_F(SumoTest, ABotChargesAtAPlayerOnlyAfterItsWait) {
  Load(1, 0);
  SumoPlayer* bot = players[1].get();
  // With its spin stopped the bot keeps its aim. The wait is fixed too: RandomWait counts up from
  // 0 and the charge begins once it passes the 0.5 of RandomTimer.
  bot->curSpeed = 0;
  bot->RandomTimer = 0.5f;
  bot->InvokeRandomWait = 0.6f;
  bot->RandomWait = 0;
  // The bot faces Green, 8 units to its right.
  bot->transform()->SetRotation(engine::Quaternion::Euler(0, 0, -90));
  sim.Seconds(0.4);
  EXPECT_TRUE(bot->IsRotation);
  sim.Seconds(0.2);
  EXPECT_FALSE(bot->IsRotation);
  EXPECT_GT(Body(1)->velocity().x, 0.2f);
  // Without a restart the count would stand near 1.2 after this wait.
  sim.Seconds(0.6);
  EXPECT_LT(bot->RandomWait, 0.5f);  // counting again after the charge began
}

}  // namespace
