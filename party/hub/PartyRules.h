#pragma once
// The rules every party match shares, as plain functions: who sits where, what the clock
// shows, and how a finished match turns into the points of the four colours. Seats and
// colours: 0 Red, 1 Blue, 2 Green, 3 Yellow.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr int kPartySeats = 4;

// Which seats get a human, a bot and their per-seat extras.
struct SeatPlan {
  std::array<bool, kPartySeats> human{};
  std::array<bool, kPartySeats> bot{};
  std::array<bool, kPartySeats> extras{};
};

// Points of one finished match, by colour: -1 where nothing is to be written.
struct MatchPoints {
  bool tie = false;                       // nobody won: the tie banner shows
  bool tieZeros = true;                   // a tie writes 0 under all four keys (not a soccer draw)
  std::array<bool, kPartySeats> winner{};  // banners shown
  std::array<int, kPartySeats> points{-1, -1, -1, -1};
};

class PartyRules {
 public:
  static constexpr std::array<const char*, kPartySeats> kPointKeys = {"RedNewCount", "BlueNewCount",
                                                                      "GreenNewCount", "YellowNewCount"};
  static constexpr std::array<const char*, kPartySeats> kTotalKeys = {"RedPlayerCount", "BluePlayerCount",
                                                                      "GreenPlayerCount", "YellowPlayerCount"};
  static constexpr std::array<const char*, kPartySeats> kColourNames = {"Red", "Blue", "Green", "Yellow"};
  static constexpr std::array<const char*, kPartySeats> kPlayerNames = {"PlayerRed", "PlayerBlue", "PlayerGreen",
                                                                        "PlayerYellow"};

  // From "PlayerNumers" and "NeedBot"; any count outside 1..4 seats nobody.
  static SeatPlan PlanSeats(int playerNumers, int needBot);

  // The seat of a player object name ("PlayerRed" 0 .. "PlayerYellow" 3), or -1.
  static int SeatOfName(std::string_view name);
  // A mini-game scene that can follow a tournament results screen: the games that write the
  // points keys and load a results screen at their end (not the menu, not the deathmatch).
  static bool IsTournamentGame(std::string_view scene);

  // The match clock as "MM : SS" from the seconds left, rounded to whole seconds (so 59.6 s
  // reads "01 : 00", never "00 : 60"); nothing below zero.
  static std::string ClockText(float secondsLeft);

  // Score games; `players` is the count of players in play. Colours tied below the top share
  // the value of the better place, and every colour the rule considers gets a value (0 at
  // worst), so no key keeps what an earlier game wrote.
  static MatchPoints ScoreRanking(const std::array<int, kPartySeats>& scores, int players);

  // Last-standing games: `survivor` is the object name of the one player left (none when the
  // last ones fell together); `names` the fallen players' names in dying order. A tie gives
  // every colour 0, then the places' values over it.
  static MatchPoints EliminationRanking(const std::optional<std::string>& survivor,
                                        const std::vector<std::string>& names, int playerNumers, int needBot);

  // Two-team games: team 0 red (seats 0 and 3), 1 blue (seats 1 and 2), -1 a draw (no points).
  static MatchPoints TeamResult(int winningTeam);
};
