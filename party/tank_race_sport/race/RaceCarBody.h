#pragma once
// What the human race car and the bot car share: the lap count through the checkpoints
// "Track1", "Track2", "Track3" and "Finish", the reports to the race controller, the speed
// pad, the white flash, the engine sound and the bump sounds. The car is a 2D body tagged
// "Player", named after its seat, with colliders tagged "Wheels" on its children.
#include <memory>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObjectCore.h"
#include "party/hub/PartyGameController.h"
#include "party/tank_race_sport/race/RaceGameController.h"

class RaceCarBody : public engine::Behaviour, public PartyMovable {
  ENGINE_MESSAGES(RaceCarBody, engine::Behaviour, {"PlayWhiteAnim", &RaceCarBody::PlayWhiteAnim},
                  {"PlayWhiteAnim2", &RaceCarBody::PlayWhiteAnim2}, {"PlayWhiteAnim3", &RaceCarBody::PlayWhiteAnim3},
                  {"PlayWhiteAnim4", &RaceCarBody::PlayWhiteAnim4})

 public:
  static constexpr int kLaps = 3;

  engine::Ref<RaceGameController> RGC;
  bool IsSMove = false;
  int TrackCont = 0;
  bool IsTrack1 = false, IsTrack2 = false, IsTrack3 = false;
  int Laps = 0;
  float MoveSpeed = 0;
  float speed = 5;
  engine::Ref<engine::Rigidbody2D> rb;
  bool IsBonus = false;
  float BonusTimer = 0;
  engine::Ref<engine::GameObject> WhiteBody;
  engine::Ref<engine::Animation> Anim;
  engine::Ref<engine::AudioSource> Source, SkidSource;
  std::shared_ptr<engine::AudioClip> EngineSound, PowerUpSound, WheelColSound, WheelColSound2, LapsPlus;
  engine::Quaternion LastRotation = engine::Quaternion::identity();
  float minPitch = 0.7f, maxPitch = 3.0f;
  float CurPitch = 0, time = 0;
  int SpeedCount = 0;
  float SpeedTimer = 3.5f;

  void SetMoveGate(bool open) override { IsSMove = open; }

  void PlayWhiteAnim();
  void PlayWhiteAnim2();
  void PlayWhiteAnim3();
  void PlayWhiteAnim4();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 protected:
  // The car's own lap display, after a lap is complete.
  virtual void ShowLaps() {}
  // The push of a speed pad, given every frame of the boost.
  virtual engine::Vector2 BoostImpulse() const = 0;
  // Engine volume and the drive animation for this frame.
  void EngineLoud(bool driving);
  void PlayDrive();
  void MeasureSpeed();

 private:
  void FinishLine();
  void EngineSoundStep(float dt);
};
