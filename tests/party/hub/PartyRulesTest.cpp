/*
 * Checks the party's rule functions against tables of cases: seating, clock text, points by score
 * or by dying order, and team results. The functions take plain values and return plain results,
 * so no simulated scene is needed. Seat arrays run red, blue, green, yellow, and that order links
 * the player names in the elimination cases to their slots. In the points arrays -1 marks a slot
 * that got no place, which differs from 0, the points for coming last.
 */
#include <gtest/gtest.h>

#include "party/hub/PartyRules.h"

namespace {

using Seats = std::array<bool, 4>;

// In these rows extras is the union of human and bot. Bots fill the seats the humans leave, so 3
// players with bots give one bot in the last seat, and 4 players leave no room for any.
TEST(PartyRules, SeatsFollowThePlayerCountAndTheBotChoice) {
  struct Case {
    int players, needBot;
    Seats human, bot, extras;
  };
  const Case cases[] = {
      {1, 0, {1, 0, 0, 0}, {0, 1, 1, 1}, {1, 1, 1, 1}},  // one human always plays the bots
      {2, 1, {1, 1, 0, 0}, {0, 0, 1, 1}, {1, 1, 1, 1}},
      {2, 0, {1, 1, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}},
      {3, 1, {1, 1, 1, 0}, {0, 0, 0, 1}, {1, 1, 1, 1}},
      {3, 0, {1, 1, 1, 0}, {0, 0, 0, 0}, {1, 1, 1, 0}},
      {4, 1, {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}},
      {0, 1, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},  // a missing key seats nobody
      {5, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SeatPlan plan = PartyRules::PlanSeats(c.players, c.needBot);
    EXPECT_EQ(plan.human, c.human) << c.players << " players, bots " << c.needBot;
    EXPECT_EQ(plan.bot, c.bot) << c.players << " players, bots " << c.needBot;
    EXPECT_EQ(plan.extras, c.extras) << c.players << " players, bots " << c.needBot;
  }
}

// Time is rounded to the nearest second before it is split: 59.6 becomes 60 and shows "01 : 00",
// while 59.4 stays at 59. Times below zero show as zero.
TEST(PartyRules, ClockShowsWholeMinutesAndSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  const Case cases[] = {{60, "01 : 00"},   {59.6f, "01 : 00"}, {59.4f, "00 : 59"}, {85, "01 : 25"},
                        {119.5f, "02 : 00"}, {0.4f, "00 : 00"}, {0, "00 : 00"},      {-3, "00 : 00"},
                        {1.5f, "00 : 02"},   {40, "00 : 40"}};
  for (const Case& c : cases) EXPECT_EQ(PartyRules::ClockText(c.seconds), c.text) << c.seconds;
}

// First place earns 3 and last place 0 whatever the number playing, so three players with 1, 4, 2
// get 0, 3, 2. Equal scores share the higher place.
TEST(PartyRules, ScoreRankingGivesPlacesByScore) {
  struct Case {
    std::array<int, 4> scores;
    int players;
    std::array<int, 4> points;
    Seats winners;
    bool tie;
  };
  // A tie here means that nobody scored: then there are no winners and all get 0. Two players
  // level at 5 both win, and tie stays false.
  const Case cases[] = {
      {{0, 0, 0, 0}, 4, {0, 0, 0, 0}, {0, 0, 0, 0}, true},
      {{5, 5, 0, 0}, 2, {3, 3, -1, -1}, {1, 1, 0, 0}, false},
      {{6, 4, 2, 0}, 4, {3, 2, 1, 0}, {1, 0, 0, 0}, false},
      {{5, 5, 2, 1}, 4, {3, 3, 1, 0}, {1, 1, 0, 0}, false},
      {{1, 4, 2, 0}, 3, {0, 3, 2, -1}, {0, 1, 0, 0}, false},  // yellow is not playing
      {{2, 7, 0, 0}, 2, {0, 3, -1, -1}, {0, 1, 0, 0}, false},
      {{5, 2, 2, 1}, 4, {3, 2, 2, 0}, {1, 0, 0, 0}, false},   // a tie below the top shares a place
      {{3, -5, 0, 0}, 2, {3, 0, -1, -1}, {1, 0, 0, 0}, false},  // below the empty seats' 0
      {{4, 1, 0, 0}, 1, {3, -1, -1, -1}, {1, 0, 0, 0}, false},  // other counts: only the winner
  };
  for (const Case& c : cases) {
    MatchPoints p = PartyRules::ScoreRanking(c.scores, c.players);
    std::string at = ::testing::PrintToString(c.scores) + " with " + std::to_string(c.players);
    EXPECT_EQ(p.points, c.points) << at;
    EXPECT_EQ(p.winner, c.winners) << at;
    EXPECT_EQ(p.tie, c.tie) << at;
  }
}

// Names are listed in dying order, so the first one gets 0 and the survivor 3. With three seats
// the middle place is worth 2: Green, then Red, then Blue surviving gives 0, 2 and 3. One human,
// or two with bots, counts as four seats.
TEST(PartyRules, EliminationRankingGivesPlacesByDyingOrder) {
  struct Case {
    std::optional<std::string> survivor;
    std::vector<std::string> names;
    int players, needBot;
    std::array<int, 4> points;
    bool tie;
  };
  // An unknown name still uses up its place: after "Shell", Blue is second in the list and gets 1,
  // not 0.
  const Case cases[] = {
      {"PlayerRed", {"PlayerBlue", "PlayerGreen", "PlayerYellow"}, 1, 0, {3, 0, 1, 2}, false},
      {"PlayerBlue", {"PlayerGreen", "PlayerRed"}, 3, 0, {2, 3, 0, -1}, false},
      {"PlayerRed", {"PlayerBlue"}, 2, 0, {3, 0, -1, -1}, false},
      {"PlayerYellow", {"PlayerRed", "PlayerBlue", "PlayerGreen"}, 2, 1, {0, 1, 2, 3}, false},
      // Red and Green fell together after Blue: the tie's zeros, then the places over them.
      {std::nullopt, {"PlayerBlue", "PlayerRed", "PlayerGreen"}, 3, 0, {2, 0, 0, 0}, true},
      {"PlayerRed", {"Shell", "PlayerBlue"}, 4, 0, {3, 1, -1, -1}, false},  // unknown names write nothing
      {"PlayerRed", {}, 4, 0, {3, -1, -1, -1}, false},
  };
  for (const Case& c : cases) {
    MatchPoints p = PartyRules::EliminationRanking(c.survivor, c.names, c.players, c.needBot);
    EXPECT_EQ(p.points, c.points) << c.survivor.value_or("none") << " " << c.players;
    EXPECT_EQ(p.tie, c.tie);
  }
}

// Points and winners are indexed differently. The first two point slots belong to team 0 and team
// 1, while winners are marked by seat: red and yellow for team 0, blue and green for team 1.
TEST(PartyRules, TeamResultCreditsBothSeatsOfTheWinningTeam) {
  MatchPoints red = PartyRules::TeamResult(0);
  EXPECT_EQ(red.points, (std::array<int, 4>{3, 0, -1, -1}));
  EXPECT_EQ(red.winner, (Seats{1, 0, 0, 1}));
  MatchPoints blue = PartyRules::TeamResult(1);
  EXPECT_EQ(blue.points, (std::array<int, 4>{0, 3, -1, -1}));
  EXPECT_EQ(blue.winner, (Seats{0, 1, 1, 0}));
  // A team index of -1 stands for a match no team won.
  EXPECT_TRUE(PartyRules::TeamResult(-1).tie);
}

}  // namespace
