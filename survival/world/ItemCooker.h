#pragma once
// A cooking station: a world object with its own inventory that turns the ingredients put into
// it into results on the server, checked once per UpdateInterval.
#include <vector>

#include "engine/net/NetworkBehaviour.h"
#include "survival/world/ItemCrafter.h"

class CharacterInventory;

class ItemCooker : public engine::NetworkBehaviour {
 public:
  ItemCooker() = default;
  ItemCooker(const ItemCooker&) = default;

  engine::Ref<CharacterInventory> inventory;
  std::vector<ItemCrafter> ItemMixes;
  float UpdateInterval = 1;
  float timeTmp = 0;

  void UpdateMixer();
  void checkCook();

  void Start() override;
  void Update() override { UpdateMixer(); }
};
