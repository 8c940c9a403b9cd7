/*
 * Turns the end state of a match or a tournament into "outcome" trace events. The match probe
 * works in two steps: Update copies the banners, tie and scores while the game is over, and
 * OnDestroy adds the saved points and emits the event. The tournament probe needs one step, as its
 * Update emits on the first frame that shows confetti and then stays quiet. Both read the game
 * component on their own object and change nothing in it.
 */
#include "content/party/OutcomeProbe.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "party/hub/PartyGameController.h"
#include "party/hub/PartyRules.h"
#include "party/hub/TournamentResults.h"

namespace content {
namespace {

constexpr const auto& kColours = PartyRules::kColourNames;

std::vector<std::string> Figures(const std::array<int, kPartySeats>& values) {
  return {std::to_string(values[0]), std::to_string(values[1]), std::to_string(values[2]), std::to_string(values[3])};
}

// A null reference counts as not shown. Only the object's own flag is tested, so a banner under a
// hidden panel can still count as shown.
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

}  // namespace

void MatchOutcomeProbe::Update() {
  if (!engine::Trace::Enabled()) return;
  auto* game = GetComponent<PartyGameController>();
  if (!game || !game->IsGameOver) return;
  // The copy is repeated on each frame after the end, so a banner that appears late is still
  // caught. OnDestroy works from these copies and does not have to reach objects that are being
  // torn down with the scene.
  over_ = true;
  tie_ = Shown(game->GameOverTie);
  for (int seat = 0; seat < kPartySeats; ++seat) banner_[seat] = Shown(game->WinObject[seat]);
  scores_ = game->ColorCount;
}

void MatchOutcomeProbe::OnDestroy() {
  // A match left before its end, or closed by quitting the application, leaves no event.
  if (!over_ || quitting_ || !engine::Trace::Enabled()) return;
  std::vector<std::string> winners, points;
  // Starts below zero, so that a saved 0 still counts as the highest value; a seat without a saved
  // key contributes an empty string and leaves top alone.
  int top = -1;
  for (int seat = 0; seat < kPartySeats; ++seat) {
    const char* key = PartyRules::kPointKeys[seat];
    bool has = engine::Prefs::HasKey(key);
    points.push_back(has ? std::to_string(engine::Prefs::GetInt(key)) : "");
    if (has) top = std::max(top, engine::Prefs::GetInt(key));
  }
  for (int seat = 0; seat < kPartySeats; ++seat)
    if (banner_[seat]) winners.push_back(kColours[seat]);
  // Fallback for games that showed neither banner nor tie: with points "3", "1", "3" and "" the
  // top is 3, and seats 0 and 2 both win. If the top is 0, nobody is named.
  if (winners.empty() && !tie_ && top > 0)
    for (int seat = 0; seat < kPartySeats; ++seat)
      if (points[seat] == std::to_string(top)) winners.push_back(kColours[seat]);
  engine::Trace::Emit(engine::TraceEvent("outcome")
                          .Str("game", "party")
                          .Str("match", engine::SceneManager::GetActiveSceneName())
                          .StrList("winners", winners)
                          .Bool("tie", tie_)
                          .StrList("scores", Figures(scores_))
                          .StrList("points", points));
}

void TournamentOutcomeProbe::Update() {
  if (written_ || !engine::Trace::Enabled()) return;
  auto* screen = GetComponent<TournamentResults>();
  if (!screen) return;
  std::vector<std::string> winners;
  for (const auto& confetti : screen->Confetti) {
    if (!Shown(confetti)) continue;
    // The slot's name: a colour, or a team's colour and its letter on the two-team screen.
    std::string slot = confetti->transform()->parent() ? confetti->transform()->parent()->gameObject()->name : "";
    // Two crowned slots of one team, such as "RedA" and "RedB", both shorten to "Red", and the
    // search below then lists the colour once.
    if (!slot.empty() && (slot.back() == 'A' || slot.back() == 'B')) slot.pop_back();
    if (std::find(winners.begin(), winners.end(), slot) == winners.end()) winners.push_back(slot);
  }
  if (winners.empty()) return;
  // Set only once a winner is found, so the frames before the crowning keep looking.
  written_ = true;
  engine::Trace::Emit(engine::TraceEvent("outcome")
                          .Str("game", "tournament")
                          .StrList("winners", winners)
                          .StrList("totals", Figures(screen->ColorCount)));
}

}  // namespace content
