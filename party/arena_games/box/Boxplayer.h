#pragma once
// A seat's hand in the mystery-box game. A strike is taken at most once per 0.15 s; three
// counted quick strikes in a row (at most 1 s apart) after the first make it dizzy for 3 s. A
// bot strikes at drawn intervals. The hand's trigger meeting the "Button" makes the claim.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/physics/Collider2D.h"
#include "party/hub/PartyGameController.h"

class BoxGameController;

class Boxplayer : public engine::Behaviour, public PartyMovable {
  ENGINE_MESSAGES(Boxplayer, engine::Behaviour, {"MoveOn", &Boxplayer::MoveOn},
                  {"ButtonTransform", &Boxplayer::ButtonTransform}, {"PressButton", &Boxplayer::PressButton})

 public:
  static constexpr float kStrikeGap = 0.15f;
  static constexpr float kQuickGap = 1.0f;
  static constexpr float kDizzyTime = 3.0f;
  int MyCount = 0;
  bool IsAIPlayer = false;
  bool IsMove = false;
  float Timer = 0;
  float WaitTimer = 0;
  int PunchCount = 0;
  float AiTimer = 0;
  float RandomCount = 0;
  engine::Ref<engine::GameObject> Dizzy;
  engine::Ref<engine::GameObject> ButtonObject;
  engine::Ref<engine::Transform> Transform1, Transform2;
  std::shared_ptr<engine::AudioClip> KickSound1, KickSound2, ButtonSound1, ButtonSound2, HurtSound;
  engine::Ref<BoxGameController> Controller;

  void SetMoveGate(bool open) override { IsMove = open; }

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void PressButton();  // a human seat's on-screen button
  void AiButton();
  void MoveOn();
  void ButtonTransform();

 private:
  void Strike();
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
};
