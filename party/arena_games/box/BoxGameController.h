#pragma once
// The mystery-box match: the box shows a new face five times a second (+1, +2, +3, +5 or the
// -5 bomb); the first hand to hit the shared button claims the face shown and the box freezes
// for 0.8 s. 40 s on the clock, the highest score wins. Bots play the seats' own hands.
#include <array>
#include <memory>

#include "engine/animation/Animation.h"
#include "party/hub/PartyGameController.h"

class BoxGameController : public PartyGameController {
  ENGINE_MESSAGES(BoxGameController, PartyGameController, {"BoxPlay", &BoxGameController::BoxPlay})

 public:
  static constexpr float kFaceTime = 0.2f;
  static constexpr float kClaimTime = 0.8f;
  static constexpr std::array<int, 5> kFaceValues = {1, 2, 3, 5, -5};

  std::array<engine::Ref<engine::GameObject>, 5> Img;
  int BlockCount = 0;
  bool IsBomb = false;
  float PressTimer = 0;
  bool PressButton = false;  // the box is claimed
  int PressCount = -1;       // the claiming seat
  std::array<engine::Ref<engine::GameObject>, kPartySeats> BoxLight;
  engine::Ref<engine::Animation> Anim;
  std::shared_ptr<engine::AudioClip> CoinSound, BombSound;
  engine::Ref<engine::GameObject> CountTextPrefab;

  BoxGameController() {
    MatchLength = 40;
    QuieterSource = true;
  }

  void Start() override;
  void Update() override;
  void StartGame() override;

  // Shows face k (0-4) and takes its value.
  void ShowFace(int k);
  void BoxButton();
  void BoxPlay();

 protected:
  void SeatPlayers(const SeatPlan& plan) override;
};
