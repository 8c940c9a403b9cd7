#pragma once
// Capture the flag ("TankFlag1" to "TankFlag3"): two teams of up to three tanks behind six
// doors; the first tank to bring the enemy flag to its own base wins for its team. A hit tank
// drops the flag back on its stand and comes back through its door 8 s later.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/scene/GameObjectCore.h"
#include "party/hub/PartyGameController.h"

class FlagGameController : public PartyGameController {
  ENGINE_MESSAGES(FlagGameController, PartyGameController, {"Active1", &FlagGameController::Active1},
                  {"Active2", &FlagGameController::Active2}, {"Active3", &FlagGameController::Active3},
                  {"Active4", &FlagGameController::Active4}, {"Active5", &FlagGameController::Active5},
                  {"Active6", &FlagGameController::Active6},
                  {"ActiveRedFlag", &FlagGameController::ActiveRedFlag},
                  {"ActiveBlueFlag", &FlagGameController::ActiveBlueFlag})

 public:
  static constexpr int kSeats = 6;

  FlagGameController() {
    endRule = EndRule::Own;
    ResultsScene = "TournamentSceneVS";
    MenuMapPage = 3;
  }

  int RedGoals = 0, BlueGoals = 0;
  std::array<engine::Ref<engine::GameObject>, 2> Flag;  // red, blue stands
  std::array<engine::Ref<engine::Animation>, kSeats> Anim;
  std::array<engine::Ref<engine::Transform>, kSeats> SpawnTransform;
  std::array<engine::Ref<engine::GameObject>, kSeats> LightAnimation;
  std::array<bool, kSeats> IsActive{};  // IsActive1..IsActive6
  std::array<engine::Ref<engine::GameObject>, 5> AIPlayer;

  // The doors played and the objects switched on by the seating.
  struct Seating {
    std::vector<int> doors;
    std::vector<int> humans;
    std::vector<int> bots;
  };
  static Seating SeatingOf(int playerNumers, int needBot);
  // Team tags by seat ('R' "PlayerRed", 'B' "PlayerBlue"); empty for an unknown count.
  static std::string_view TeamTable(int playerNumers, int needBot);
  // The door of a tank by its name, or -1.
  static int DoorOf(std::string_view tankName);

  void ActiveRedFlag();
  void ActiveBlueFlag();
  void Active1() { Active(0); }
  void Active2() { Active(1); }
  void Active3() { Active(2); }
  void Active4() { Active(3); }
  void Active5() { Active(4); }
  void Active6() { Active(5); }

  void Update() override;
  void StartGame() override;
  void GameOver() override;

 protected:
  void SeatPlayers(const SeatPlan& plan) override;

 private:
  void Active(int seat);
  bool over_ = false;
};
