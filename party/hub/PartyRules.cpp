/*
 * Works out seating, clock text and match points purely from the arguments, keeping no state
 * between calls. The ranking functions fill a MatchPoints whose points start at -1, so a colour
 * they do not assign stays distinct from one that earned 0. EliminationRanking turns object names
 * into seats through SeatOfName, while ScoreRanking and TeamResult work on indices directly.
 */
#include "party/hub/PartyRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

SeatPlan PartyRules::PlanSeats(int n, int needBot) {
  SeatPlan plan;
  if (n < 1 || n > 4) return plan;
  // A lone human gets bots whatever needBot says. With n 2 and needBot 1, seats 0 and 1 are human
  // and seats 2 and 3 are bots.
  bool bots = n == 1 || (needBot == 1 && n < 4);
  for (int seat = 0; seat < kPartySeats; ++seat) {
    plan.human[seat] = seat < n;
    plan.bot[seat] = bots && seat >= n;
    plan.extras[seat] = plan.human[seat] || bots;
  }
  return plan;
}

int PartyRules::SeatOfName(std::string_view name) {
  for (int seat = 0; seat < kPartySeats; ++seat)
    if (name == kPlayerNames[seat]) return seat;
  return -1;
}

std::string PartyRules::ClockText(float secondsLeft) {
  // Rounding precedes the split into minutes and seconds, so 125.6 becomes 126 and reads "02 :
  // 06".
  long whole = std::lround(std::max(secondsLeft, 0.0f));
  char text[32];
  std::snprintf(text, sizeof text, "%02ld : %02ld", whole / 60, whole % 60);
  return text;
}

MatchPoints PartyRules::ScoreRanking(const std::array<int, kPartySeats>& scores, int players) {
  MatchPoints result;
  int top = *std::max_element(scores.begin(), scores.end());
  // Only a best score of exactly 0 is a tie; a shared higher top score gives several winners 3
  // points each.
  if (top == 0) {
    result.tie = true;
    result.points = {0, 0, 0, 0};
    return result;
  }
  for (int c = 0; c < kPartySeats; ++c)
    if (scores[c] == top) {
      result.winner[c] = true;
      result.points[c] = 3;
    }
  // The values of places 1, 2, 3 and how many colours take part.
  std::vector<int> placeValue;
  int considered = 0;
  switch (players) {
    case 2: placeValue = {0}; considered = 2; break;
    case 3: placeValue = {2, 0}; considered = 3; break;
    case 4: placeValue = {2, 1, 0}; considered = 4; break;
    default: return result;
  }
  std::array<int, kPartySeats> sorted = scores;
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  for (int c = 0; c < considered; ++c) {
    if (result.winner[c]) continue;
    result.points[c] = 0;
    // The first matching place wins, which lets equal scores share the better value: with 4
    // players, scores 5, 3, 3, 1 give points 3, 2, 2, 0.
    for (size_t place = 1; place <= placeValue.size(); ++place)
      if (sorted[place] == scores[c]) {
        result.points[c] = placeValue[place - 1];
        break;
      }
  }
  return result;
}

MatchPoints PartyRules::EliminationRanking(const std::optional<std::string>& survivor, const std::vector<std::string>& names,
                               int n, int needBot) {
  MatchPoints result;
  int kept = -1;
  if (survivor) {
    kept = SeatOfName(*survivor);
    if (kept >= 0) {
      result.winner[kept] = true;
      result.points[kept] = 3;
    }
  } else {
    result.tie = true;
    result.points = {0, 0, 0, 0};
  }
  std::vector<int> placeValue;
  if (n == 1 || n == 4 || ((n == 2 || n == 3) && needBot == 1))
    placeValue = {0, 1, 2};
  else if (n == 2)
    placeValue = {0};
  else if (n == 3)
    placeValue = {0, 2};
  // Values follow dying order: with four seats filled, Green surviving and Red, Blue, Yellow
  // falling in turn, the points are Red 0, Blue 1, Yellow 2, Green 3. The kept test stops a
  // survivor also listed in names from losing its 3.
  for (size_t place = 0; place < placeValue.size() && place < names.size(); ++place) {
    int seat = SeatOfName(names[place]);
    if (seat >= 0 && seat != kept) result.points[seat] = placeValue[place];
  }
  return result;
}

MatchPoints PartyRules::TeamResult(int winningTeam) {
  MatchPoints result;
  if (winningTeam != 0 && winningTeam != 1) {
    result.tie = true;
    return result;
  }
  int other = 1 - winningTeam;
  // Points go under index 0 or 1 for the team, not per seat, so indices 2 and 3 stay at -1
  // although two seats show banners.
  result.points[winningTeam] = 3;
  result.points[other] = 0;
  if (winningTeam == 0) {
    result.winner[0] = result.winner[3] = true;
  } else {
    result.winner[1] = result.winner[2] = true;
  }
  return result;
}

bool PartyRules::IsTournamentGame(std::string_view scene) {
  static const std::array<std::string_view, 11> kSingle = {"Soccer",   "Sumo",        "SeaBattle", "Ghost",
                                                            "Bumpercar", "ColorDash",  "BoxGame",   "Ninja",
                                                            "ChikkenGame", "BankGame", "BomberGame"};
  for (std::string_view name : kSingle)
    if (scene == name) return true;
  if (scene == "SampleScene") return true;
  // Numbered maps: "RunMap2".."RunMap4", "TankMap1".."TankMap8", "TankFlag1".."TankFlag3",
  // "RaceMap1".."RaceMap6".
  struct Maps {
    std::string_view stem;
    char first, last;
  };
  // Exactly one character may follow the stem, so "TankMap8" passes and "TankMap10" fails. The
  // length test also keeps back() from running on an empty name.
  for (const Maps& m : {Maps{"RunMap", '2', '4'}, Maps{"TankMap", '1', '8'}, Maps{"TankFlag", '1', '3'},
                        Maps{"RaceMap", '1', '6'}})
    if (scene.size() == m.stem.size() + 1 && scene.substr(0, m.stem.size()) == m.stem && scene.back() >= m.first &&
        scene.back() <= m.last)
      return true;
  return false;
}
