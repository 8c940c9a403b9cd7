#pragma once
// The player's shared states: no per-player data, one instance of each for every player.
// Every frame the player's DoLogic runs the current state's step; every hit the player takes
// goes through the current state's OnHit. The four input-reading states make a fresh InputInfo
// each frame and hand it to the player's input controller.
namespace Dunmarsh {

class Player;
struct InputInfo;

class PlayerState {
 public:
  virtual ~PlayerState() = default;
  virtual void NextState(Player& /*player*/, float /*deltaTime*/) {}
  // The hit rule shared by the live states (revive offer, death, flinch); called after the
  // player's health was lowered.
  virtual void OnHit(Player& player, float damage);
  // A short name for logs and traces ("IDLE", "SHOOT"...).
  virtual const char* Name() const { return "NONE"; }

 protected:
  // Reads this frame's input through the player's controller (nothing without one).
  static void ReadInput(Player& player, float deltaTime, InputInfo& info);
};

class PlayerIdleState : public PlayerState {
 public:
  void NextState(Player& player, float deltaTime) override;
  const char* Name() const override { return "IDLE"; }
};

class PlayerRunState : public PlayerState {
 public:
  void NextState(Player& player, float deltaTime) override;
  const char* Name() const override { return "RUN"; }
};

class PlayerShootState : public PlayerState {
 public:
  void NextState(Player& player, float deltaTime) override;
  const char* Name() const override { return "SHOOT"; }
};

class PlayerRunAndShootState : public PlayerState {
 public:
  void NextState(Player& player, float deltaTime) override;
  const char* Name() const override { return "RUNSHOOT"; }
};

// The flinch after an accepted hit: no input, no movement, back to idle once "Damage01" ends.
class PlayerGotHitState : public PlayerState {
 public:
  void NextState(Player& player, float deltaTime) override;
  const char* Name() const override { return "GOTHIT"; }
};

// Final for the battle: only the camera eases back; hits are ignored.
class PlayerDeadState : public PlayerState {
 public:
  void NextState(Player& player, float deltaTime) override;
  void OnHit(Player& /*player*/, float /*damage*/) override {}
  const char* Name() const override { return "DEAD"; }
};

}  // namespace Dunmarsh
