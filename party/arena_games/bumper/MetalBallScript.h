#pragma once
// A ball of the ball-defence game: launched along its up axis, it bounces off everything by
// reflecting the velocity it had on the last physics step, a slow ball speeding up by half
// off a paddle; in a goal it costs that colour a life and is gone 3 s later. A ball that has
// reached no goal for ReplayTime seconds (trapped bouncing on one line, or at rest) is put back
// at a spawn point and launched again, so a match always goes on to its end.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObjectCore.h"

class BumperCarGameController;

class MetalBallScript : public engine::Behaviour {
  ENGINE_MESSAGES(MetalBallScript, engine::Behaviour, {"ChangeLayer", &MetalBallScript::ChangeLayer},
                  {"DestroyObject", &MetalBallScript::DestroyObject})

 public:
  static constexpr float kSlow = 5;
  static constexpr float kSpeedUp = 1.5f;
  float Speed = 0;
  engine::Vector3 oldVel;
  float mySpeed = 0;
  engine::Ref<BumperCarGameController> BGC;
  float ReplayTime = 0;  // seconds without a goal before the ball is put back (0: never)
  std::shared_ptr<engine::AudioClip> SpawnSound, TriggerSound1, TriggerSound2, HitSound1, HitSound2, HitSound3;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void ChangeLayer() { gameObject()->layer = 0; }
  void DestroyObject();
  // Back to a random spawn point of the controller, launched as a new ball.
  void PutBack();

  // The velocity after a bounce off a surface with that normal.
  static engine::Vector2 Bounce(engine::Vector2 velocity, engine::Vector2 normal, bool paddle);

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
  void Launch();
  int spawnLayer_ = 0;
  float sinceLaunch_ = 0;
  bool scored_ = false;
};
