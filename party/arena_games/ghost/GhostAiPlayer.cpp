#include "party/arena_games/ghost/GhostAiPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/input/TouchJoystick.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"
#include "party/arena_games/ghost/GhostGameController.h"

void GhostAiPlayer::Awake() {
  if (!IsSceneGhost) CheckTarget = GetComponent<GameObjectSens>();
  transform()->SetLocalScale(engine::Vector3(0, 0, 0));
}

void GhostAiPlayer::Start() {
  if (auto* source = GetComponent<engine::AudioSource>(); source && GhostLaugh) source->PlayOneShot(GhostLaugh);
  AiSpeed = engine::Random::RangeF(1.8f, 2.5f);
  Speed = engine::Random::RangeF(1.8f, 2.5f);
  MoveSpeed = Speed;
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->drag = engine::Random::RangeF(0.7f, 1.0f);
}

void GhostAiPlayer::Update() {
  float dt = engine::Time::deltaTime();
  engine::Vector3 scale = transform()->localScale();
  if (scale != NormalScale) transform()->SetLocalScale(scale + (NormalScale - scale) * dt);
  if (IsAIPlayer) return;
  float h = engine::TouchJoystick::GetAxis(HorizontalAxys);
  float v = engine::TouchJoystick::GetAxis(VertivcalAxys);
  if ((h == 0 && v == 0) || !IsSMove) {
    transform()->SetRotation(LastRotation);
    return;
  }
  engine::Quaternion target = engine::Quaternion::Euler(0, 0, StickAngle(h, v));
  transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), target, dt * 10));
}

void GhostAiPlayer::FixedUpdate() {
  // The human step of every walker, at the ghost's own speed.
  MoveSpeed = Speed;
  if (IsSMove) {
    if (IsAIPlayer) {
      BotStep();
    } else {
      float h = engine::TouchJoystick::GetAxis(HorizontalAxys);
      float v = engine::TouchJoystick::GetAxis(VertivcalAxys);
      transform()->SetPosition(transform()->position() + engine::Vector3(h, v, 0) * Speed * engine::Time::deltaTime());
    }
  }
  if (auto* body = GetComponent<engine::Rigidbody2D>()) CurrentSpeed = body->velocity().magnitude();
  LastRotation = transform()->rotation();
}

void GhostAiPlayer::BotStep() {
  if (CheckTarget) Puck = CheckTarget->Puck;
  if (!Puck) return;  // drifts on
  targetPosition = Puck->transform()->position();
  engine::Vector3 own = transform()->position();
  float angle = engine::Mathf::Atan2(targetPosition.y - own.y, targetPosition.x - own.x) * 57.29578f;
  float dt = engine::Time::fixedDeltaTime();
  transform()->SetRotation(
      engine::Quaternion::Slerp(transform()->rotation(), engine::Quaternion::Euler(0, 0, angle), dt * 7));
  if (CurrentSpeed <= 3)
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
      engine::Vector3 right = transform()->right();
      body->AddForce(engine::Vector2(right.x, right.y) * AiSpeed);
    }
}

void GhostAiPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (other && other->CompareTag("Player") && !other->IsDestroying()) Infect(*other);
}

void GhostAiPlayer::Infect(engine::GameObject& survivor) {
  engine::Vector3 at = survivor.transform()->position();
  engine::Quaternion rotation = survivor.transform()->rotation();
  if (DeathPrefab) engine::GameObject::Instantiate(DeathPrefab.get(), at, rotation);
  int seat = PartyRules::SeatOfName(survivor.name);
  if (seat >= 0) {
    engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
    if (auto* game = camera ? camera->GetComponent<PartyGameController>() : nullptr) game->AddName(survivor.name);
    const auto& prefab = GhostGameController::IsBotSeat(seat) ? AiGhostPrefabs[static_cast<size_t>(seat)]
                                                              : GhostPrefabs[static_cast<size_t>(seat)];
    if (prefab) engine::GameObject::Instantiate(prefab.get(), at, rotation);
  }
  engine::Destroy(&survivor);
}
