/*
 * Makes a seat's own object a bot by flagging its SumoPlayer before activating it; an empty seat
 * is skipped.
 */
#include "party/tank_race_sport/sumo/SumoGameController.h"

#include "party/tank_race_sport/sumo/SumoPlayer.h"

void SumoGameController::SeatBot(int seat) {
  engine::GameObject* player = Player[static_cast<size_t>(seat)].get();
  if (!player) return;
  if (auto* sumo = player->GetComponent<SumoPlayer>()) sumo->IsAIPlayer = true;
  player->SetActive(true);
}
