/*
 * Draws two waits once, then runs an endless coroutine that copies a random ship to this object's
 * place and gives it the path to sail.
 */
#include "party/tank_race_sport/sea_battle/ShipSpawner.h"

#include "engine/core/Random.h"
#include "party/tank_race_sport/sea_battle/SharkScript.h"

void ShipSpawner::Start() {
  spawnWait = engine::Random::RangeF(MinValue, MaxValue);
  waveWait = engine::Random::RangeF(MinValue, MaxValue);
  Ships = {ShipRed, ShipBlue, ShipGreen, ShipYellow};
  StartCoroutine(SpawnShips());
}

engine::Routine ShipSpawner::SpawnShips() {
  co_await engine::WaitForSeconds(startWait);
  for (;;) {
    const auto& ship = Ships[static_cast<size_t>(engine::Random::RangeI(0, static_cast<int>(Ships.size())))];
    // An empty slot launches nothing on its turn, but the waits still pass.
    if (ship) {
      engine::GameObject* go = engine::GameObject::Instantiate(ship.get(), transform()->position(), transform()->rotation());
      // The copy needs the prefab's exact name, since CannonBallScript compares names.
      go->name = ship->name;
      if (auto* sailor = go->GetComponent<SharkScript>()) sailor->Path = Path;
    }
    // The waits add up: draws of 2 and 3 give a ship every 5 seconds.
    co_await engine::WaitForSeconds(spawnWait);
    co_await engine::WaitForSeconds(waveWait);
    // Without a pause the loop would launch ships for ever within one frame.
    if (spawnWait + waveWait <= 0) co_await engine::NextFrame{};
  }
}
