/*
 * Scores a coin for the player who touches it while the match runs, then moves it on.
 */
#include "party/hub/PartyBoard.h"

#include "engine/scene/Runtime.h"

void BoardCoin::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag("Player")) return;
  engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
  auto* game = camera ? camera->GetComponent<PartyGameController>() : nullptr;
  if (!game || !game->IsStart || game->IsGameOver) return;
  int seat = PartyRules::SeatOfName(other.gameObject()->name);
  if (seat < 0) return;
  ++game->ColorCount[static_cast<size_t>(seat)];
  // Without places the coin still scores but stays put.
  if (Places.empty()) return;
  transform()->SetPosition(Places[static_cast<size_t>(Next)]);
  // Wraps round: three places give 0, 1, 2, 0.
  Next = (Next + 1) % static_cast<int>(Places.size());
}
