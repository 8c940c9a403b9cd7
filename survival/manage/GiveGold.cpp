/*
 * Copies the coin prefab once on Awake, and does nothing without one.
 */
#include "survival/manage/GiveGold.h"

void GiveGold::Awake() {
  if (CoinPrefab)
    engine::GameObject::Instantiate(CoinPrefab.get(), transform()->position(), transform()->rotation());
}
