#pragma once
// The walker of the paint-the-floor game (and the human survivors of the infection game): it
// paints the tiles it crosses with its colour and name, banks them at a colour box, fires the
// rockets of a rocket box, and is stunned for 3 s by another player's rocket. A bot walks to
// the nearest box, or wanders on a drawn heading while there is none.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "party/hub/PartyWalker.h"

class ColorPlayer : public PartyWalker {
  ENGINE_MESSAGES(ColorPlayer, PartyWalker, {"MoveOn", &ColorPlayer::MoveOn},
                  {"OffRotation", &ColorPlayer::OffRotation}, {"OnRotation", &ColorPlayer::OnRotation})

 public:
  static constexpr float kStunTime = 3;
  static constexpr float kNearWall = 2;
  int i = 0;  // the colour's entry of the controller's scores
  engine::Color32 MyColor;
  engine::Color32 BlockColor;
  std::string BlockName;
  std::shared_ptr<engine::AudioClip> GetColor;
  engine::Ref<engine::GameObject> CountTextPrefab, RocketPrefabPrefab, SparkPrefab;
  float AiSpeed = 5.2f;
  float SensorLenght = 1.5f;
  engine::Vector3 frontSensorPos = engine::Vector3(0.4f, 0, 0);
  bool IsRotation = false;
  engine::Vector3 euler;

  ColorPlayer() {
    SeekLow = 0.5f;
    SeekHigh = 1.0f;
  }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void MoveOff();
  void MoveOn();
  void OffRotation() { IsRotation = false; }
  void OnRotation() { IsRotation = true; }

 protected:
  void BotStep() override;

 private:
  void Bank(engine::GameObject& box);
  void FireRockets(engine::GameObject& box);
  void Wander();
};
