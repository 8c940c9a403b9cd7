#include "survival/manage/CoinPickup.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Runtime.h"
#include "services/ShowGold.h"

int CoinPickup::Amount(float r, float aliveTime) {
  // The stored time may be anything a file held (3e38, NaN): the rounding saturates and the
  // product is taken in 64 bits, so the gold stays a whole number of int range.
  const int v = std::max(engine::Mathf::RoundToInt(aliveTime), 100);
  return static_cast<int>(static_cast<int64_t>(engine::Mathf::RoundToInt(r)) * v / 100);
}

std::string CoinPickup::AliveTimeKey() {
  return engine::Prefs::GetString("PlayerK", "") + std::to_string(engine::SceneManager::GetActiveSceneBuildIndex());
}

int CoinPickup::Take(engine::GameObject* coin, engine::AudioSource* source) {
  if (!coin) return 0;
  engine::Destroy(coin);
  engine::Debug::Log("+++金币+++");
  const int gold = Amount(engine::Random::RangeF(1, 2), engine::Prefs::GetFloat(AliveTimeKey(), 0));
  engine::Prefs::AddInt("Gold", gold);
  if (source && source->clip) source->PlayOneShot(source->clip);
  if (engine::GameObject* display = engine::GameObject::Find("GoldTexto"))
    if (auto* shown = display->GetComponent<ShowGold>()) shown->UpdategoldAnim(gold);
  return gold;
}
