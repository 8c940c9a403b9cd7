#pragma once
// The player's shared states: no per-player data, one instance of each for every player.
// Every frame the player's DoLogic runs the current state's step; every hit the player takes
// goes through the current state's OnHit.
namespace Dunmarsh {

class Player;

class PlayerState {
 public:
  virtual ~PlayerState() = default;
  virtual void NextState(Player& /*player*/, float /*deltaTime*/) {}
  // The hit rule shared by the live states (revive offer, death, flinch); called after the
  // player's health was lowered.
  virtual void OnHit(Player& player, float damage);
};

}  // namespace Dunmarsh
