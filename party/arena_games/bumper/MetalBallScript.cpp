/*
 * Moves one ball from launch to goal. Start and PutBack both go through Launch, which sets the
 * velocity, restarts the replay clock and schedules the layer change. FixedUpdate records the
 * velocity that the next collision reflects, and a goal trigger reports to the controller and
 * schedules the ball's removal.
 */
#include "party/arena_games/bumper/MetalBallScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"
#include "party/arena_games/bumper/BumperCarGameController.h"

void MetalBallScript::Start() {
  engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
  BGC = camera ? camera->GetComponent<BumperCarGameController>() : nullptr;
  // Must be read before ChangeLayer first runs, because PutBack restores this layer for the new
  // launch.
  spawnLayer_ = gameObject()->layer;
  Launch();
}

void MetalBallScript::Launch() {
  engine::Vector3 up = transform()->up();
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetVelocity(engine::Vector2(up.x, up.y) * Speed);
  Invoke("ChangeLayer", 1.5f);
  Play(SpawnSound);
  sinceLaunch_ = 0;
}

void MetalBallScript::PutBack() {
  if (BGC && !BGC->BallTransform.empty()) {
    const auto& at = BGC->BallTransform[static_cast<size_t>(
        engine::Random::RangeI(0, static_cast<int>(BGC->BallTransform.size())))];
    if (at) {
      transform()->SetPosition(at->position());
      transform()->SetRotation(at->rotation());
    }
  }
  // A layer change still pending from the last launch would cut the new ball's 1.5 s on its spawn
  // layer short. Launch comes last because it takes its direction from the new rotation.
  CancelInvoke("ChangeLayer");
  gameObject()->layer = spawnLayer_;
  Launch();
}

void MetalBallScript::FixedUpdate() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    engine::Vector2 v = body->velocity();
    oldVel = engine::Vector3(v.x, v.y, 0);
    mySpeed = v.magnitude();
  }
  // A ball that has scored waits 3 s to be destroyed and must not be put back into play meanwhile.
  if (ReplayTime > 0 && !scored_) {
    sinceLaunch_ += engine::Time::fixedDeltaTime();
    if (sinceLaunch_ >= ReplayTime) PutBack();
  }
}

// For example, (0, -4) onto a paddle with normal (0, 1) is under 5, so it becomes (0, -6) and
// leaves as (0, 6). At 5 or more the speed is kept.
engine::Vector2 MetalBallScript::Bounce(engine::Vector2 velocity, engine::Vector2 normal, bool paddle) {
  if (paddle && velocity.magnitude() < kSlow) velocity = velocity * kSpeedUp;
  return engine::Vector2::Reflect(velocity, normal);
}

void MetalBallScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.contacts.empty()) return;
  bool paddle = collision.gameObject && collision.gameObject->CompareTag("Player");
  engine::Vector2 v = Bounce({oldVel.x, oldVel.y}, collision.contacts[0].normal, paddle);
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetVelocity(v);
  if (paddle) Play(HitSound3);
  else Play(engine::Random::RangeI(1, 3) == 1 ? HitSound1 : HitSound2);
}

void MetalBallScript::OnTriggerEnter2D(engine::Collider2D& other) {
  // The position of a tag is the colour index that TeamGoal expects, so this order must match the
  // controller's.
  constexpr const char* kGoals[] = {"RedTeam", "BlueTeam", "GreenTeam", "YellowTeam"};
  for (int c = 0; c < 4; ++c) {
    if (!other.CompareTag(kGoals[c])) continue;
    if (BGC) BGC->TeamGoal(c);
    scored_ = true;
    Invoke("DestroyObject", 3);
    Play(engine::Random::RangeI(1, 3) == 1 ? TriggerSound1 : TriggerSound2);
    return;
  }
}

void MetalBallScript::DestroyObject() { engine::Destroy(gameObject()); }

void MetalBallScript::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (auto* source = GetComponent<engine::AudioSource>(); source && clip) source->PlayOneShot(clip);
}
