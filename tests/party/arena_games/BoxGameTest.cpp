/*
 * Checks the box game: who plays each seat, what each face is worth, how a claim scores and holds
 * the box, when a hand turns dizzy and when negative scores tie. Load builds the controller,
 * faces, hands and lights, and Claim gives a hand a button contact without waiting for physics.
 * Faces change at random, so a test that needs a known value calls ShowFace and claims before
 * another frame runs. Claims count once the opening is over, which the tests pass by running 1.3
 * s.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/Sim.h"
#include "party/arena_games/box/BoxGameController.h"
#include "party/arena_games/box/Boxplayer.h"
#include "tests/party/arena_games/ArenaFixture.h"

using engine::GameObject;

namespace {

// The box on the main camera, its five faces, and four hands tagged "Player".
class BoxFixture : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  BoxGameController* game = nullptr;
  std::array<Boxplayer*, 4> hands{};

  // May be called more than once in a test. Each call points game and hands at the new scene, so
  // pointers kept from the one before must not be used.
  void Load(int players, int needBot) {
    engine::Prefs::SetInt("PlayerNumers", players);
    engine::Prefs::SetInt("NeedBot", needBot);
    sim.LoadScene("Box", [&] {
      auto* camera = GameObject::Create("Main Camera");
      camera->tag = "MainCamera";
      camera->AddComponent<engine::Camera>();
      camera->AddComponent<engine::AudioSource>();
      game = camera->AddComponent<BoxGameController>();
      game->CoinSound = std::make_shared<engine::AudioClip>(engine::AudioClip{"Coin", 0.2f});
      game->BombSound = std::make_shared<engine::AudioClip>(engine::AudioClip{"Bomb", 0.2f});
      game->GameOverTie = GameObject::Create("Tie");
      game->GameOverTie->SetActive(false);
      for (size_t f = 0; f < 5; ++f) game->Img[f] = GameObject::Create("Face" + std::to_string(f));
      for (int seat = 0; seat < 4; ++seat) {
        GameObject* go = GameObject::Create(PartyRules::kPlayerNames[static_cast<size_t>(seat)]);
        go->tag = "Player";
        go->AddComponent<engine::AudioSource>();
        hands[static_cast<size_t>(seat)] = go->AddComponent<Boxplayer>();
        // The seat index is also the hand's place in ColorCount and BoxLight.
        hands[static_cast<size_t>(seat)]->MyCount = seat;
        GameObject* dizzy = GameObject::Create("Dizzy", go->transform());
        dizzy->SetActive(false);
        hands[static_cast<size_t>(seat)]->Dizzy = dizzy;
        // Hands start switched off, so an active hand later shows that the controller gave its
        // seat a player.
        go->SetActive(false);
        game->Player[static_cast<size_t>(seat)] = go;
        GameObject* light = GameObject::Create("Light" + std::to_string(seat));
        light->SetActive(false);
        game->BoxLight[static_cast<size_t>(seat)] = light;
      }
    });
  }
  // Calls the contact handler directly, so the score can be read on the next line. The button
  // exists for this one contact.
  void Claim(int seat) {
    GameObject* button = arena_fixture::Box2D({.name = "Button", .tag = "Button", .trigger = true});
    hands[static_cast<size_t>(seat)]->OnTriggerEnter2D(*button->GetComponent<engine::Collider2D>());
    engine::Destroy(button);
  }
};

TEST_F(BoxFixture, BotsPlayTheEmptySeatsOnTheirOwnHands) {
  struct Case {
    int players, needBot;
    std::array<bool, 4> on, bot;
  };
  // One player gets three bots even with needBot at 0. Two players get bots when needBot is 1;
  // otherwise seats 2 and 3 stay off, the one case here with empty seats.
  const Case cases[] = {{1, 0, {1, 1, 1, 1}, {0, 1, 1, 1}}, {2, 1, {1, 1, 1, 1}, {0, 0, 1, 1}},
                        {2, 0, {1, 1, 0, 0}, {0, 0, 0, 0}}, {3, 1, {1, 1, 1, 1}, {0, 0, 0, 1}},
                        {4, 1, {1, 1, 1, 1}, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    Load(c.players, c.needBot);
    sim.Frames(1);
    for (size_t s = 0; s < 4; ++s) {
      EXPECT_EQ(hands[s]->gameObject()->activeSelf(), c.on[s]) << c.players << c.needBot << s;
      EXPECT_EQ(hands[s]->IsAIPlayer, c.bot[s]) << c.players << c.needBot << s;
    }
  }
}

TEST_F(BoxFixture, FacesChangeFiveTimesASecondAndCarryTheirValues) {
  Load(4, 0);
  const std::array<int, 5> values = {1, 2, 3, 5, -5};
  sim.Frames(1);
  for (int k = 0; k < 5; ++k) {
    // Setting the face by hand covers all five without waiting for the random draw. The last one,
    // index 4, is the bomb and the one with a negative value.
    game->ShowFace(k);
    EXPECT_EQ(game->BlockCount, values[static_cast<size_t>(k)]);
    EXPECT_EQ(game->IsBomb, k == 4);
    for (int f = 0; f < 5; ++f) EXPECT_EQ(game->Img[static_cast<size_t>(f)]->activeSelf(), f == k);
  }
  sim.Seconds(1.3);
  ASSERT_TRUE(game->IsStart);
  int draws = 0;
  for (int i = 0; i < 120; ++i) {
    // The timer climbs between draws and falls back at each one, so a drop marks a new face.
    // Counting changes of face instead would miss a draw that repeats the same face.
    float before = game->PressTimer;
    sim.Frames(1);
    if (game->PressTimer < before) ++draws;
  }
  // 120 frames are two seconds, which gives ten draws at five a second. The margin of one allows
  // for where in a cycle the count begins.
  EXPECT_NEAR(draws, 10, 1);  // two seconds
}

TEST_F(BoxFixture, NothingIsClaimedBeforeTheStartAndAClaimFreezesTheBoxForAnInstant) {
  Load(4, 0);
  sim.Frames(1);
  // The opening is still running, so this contact must leave the scores alone.
  Claim(1);
  EXPECT_EQ(game->ColorCount, (std::array<int, 4>{0, 0, 0, 0}));
  sim.Seconds(1.3);
  game->ShowFace(4);  // the bomb
  Claim(2);
  EXPECT_EQ(game->ColorCount[2], -5);  // below zero too
  EXPECT_TRUE(game->BoxLight[2]->activeSelf());
  EXPECT_EQ(engine::AudioJournal::Of("Bomb").size(), 1u);
  // Claimed: the face stays and another hand scores nothing.
  sim.Seconds(0.5);
  // At five draws a second the face would have been redrawn about twice by now; the claim holds
  // it.
  EXPECT_EQ(game->BlockCount, -5);
  Claim(3);
  EXPECT_EQ(game->ColorCount[3], 0);
  // This is 0.85 s after the claim, and the hold is over. PressButton is a flag on the controller
  // here, while on a hand it is a method.
  sim.Seconds(0.35);
  EXPECT_FALSE(game->BoxLight[2]->activeSelf());
  EXPECT_FALSE(game->PressButton);
  // The fourth face is worth 5, and seat 3, refused during the hold, can now score it.
  game->ShowFace(3);
  Claim(3);
  EXPECT_EQ(game->ColorCount, (std::array<int, 4>{0, 0, -5, 5}));
}

TEST_F(BoxFixture, TheFourthQuickStrikeInARowMakesTheHandDizzyForThreeSeconds) {
  Load(4, 0);
  sim.Frames(1);
  Boxplayer* red = hands[0];
  sim.Seconds(1.5);  // a pause of more than 1 s: the first strike counts 0
  // The strikes are 0.3 s apart: longer than the 0.15 s in which a repeat is ignored, shorter than
  // the 1 s pause that starts the count again. The fourth strike brings the count to 3 and the
  // dizziness.
  const int expected[] = {0, 1, 2, 3};
  for (int k : expected) {
    red->PressButton();
    red->PressButton();  // within 0.15 s: ignored
    EXPECT_EQ(red->PunchCount, k);
    sim.Seconds(0.3);
  }
  EXPECT_FALSE(red->IsMove);
  EXPECT_TRUE(red->Dizzy->activeSelf());
  // The loop already ran 0.3 s after the last strike, so this reaches 2.9 s. The next step reaches
  // 3.1 s, on the other side of the three seconds.
  sim.Seconds(2.6);
  EXPECT_FALSE(red->IsMove);
  sim.Seconds(0.2);
  EXPECT_TRUE(red->IsMove);
  EXPECT_EQ(red->PunchCount, 0);
  EXPECT_FALSE(red->Dizzy->activeSelf());
}

TEST_F(BoxFixture, SeatedScoresAllBelowZeroMakeATie) {
  engine::Prefs::SetInt("IsCups", 1);
  Load(2, 0);
  sim.Seconds(1.3);
  // Seats 2 and 3 are empty and stand at 0, which is more than either player has. The tie shows
  // that empty seats are left out of the comparison.
  game->ColorCount = {-5, -3, 0, 0};
  // Takes away the remaining match time, so the next frame ends the match.
  game->time = 0;
  sim.Frames(1);
  ASSERT_TRUE(game->IsGameOver);
  EXPECT_TRUE(game->GameOverTie->activeSelf());
}

}  // namespace
