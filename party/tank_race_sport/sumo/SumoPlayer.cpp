/*
 * Drives a sumo player from the physics step: FixedUpdate turns it or pushes it along its up axis,
 * depending on IsRotation and the move gate. A human's button messages switch IsRotation, while
 * for a bot BotRay switches it from what lies ahead. FixedUpdate ends by storing the speed in
 * lastSpeed_, which OnCollisionEnter2D compares between the two players to decide who shoves.
 * Leaving the ground sets falling_ and schedules CreateWaterSplash, which removes the player.
 */
#include "party/tank_race_sport/sumo/SumoPlayer.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "party/tank_race_sport/sumo/SumoGameController.h"

namespace {

engine::Vector2 Flat(const engine::Vector3& v) { return {v.x, v.y}; }

const std::shared_ptr<engine::AudioClip>& EitherOf(const std::shared_ptr<engine::AudioClip>& a,
                                                   const std::shared_ptr<engine::AudioClip>& b) {
  return engine::Random::RangeI(1, 3) == 2 ? b : a;
}

void PlayOn(const engine::Ref<engine::AudioSource>& source, const std::shared_ptr<engine::AudioClip>& clip) {
  if (source && clip) source->PlayOneShot(clip);
}

}  // namespace

void SumoPlayer::OnEnable() { transform()->SetLocalScale(MyScale); }

void SumoPlayer::Start() {
  rb = GetComponent<engine::Rigidbody2D>();
  Anim = GetComponent<engine::Animation>();
  Source = GetComponent<engine::AudioSource>();
  Play("PlayerStopAnimation");
  curSpeed = Speed;
  RandomTimer = engine::Random::RangeF(0.4f, 1.3f);
  InvokeRandomWait = engine::Random::RangeF(0.5f, 1.2f);
}

// Skips a clip that is already running, since FixedUpdate asks for one on each step and would
// otherwise keep restarting it.
void SumoPlayer::Play(const char* clip) {
  if (Anim && !Anim->IsPlaying(clip)) Anim->Play(clip);
}

// Stops both spin and drift, so that the charge starts from rest in the direction the player faces
// at the press.
void SumoPlayer::PressButton() {
  if (!IsSMove || IsAIPlayer) return;
  IsRotation = false;
  if (!rb) return;
  rb->SetAngularVelocity(0);
  rb->SetVelocity(engine::Vector2::zero());
}

void SumoPlayer::FixedUpdate() {
  float dt = engine::Time::fixedDeltaTime();
  const char* shown = "PlayerStopAnimation";
  if (IsRotation || !IsSMove) {
    // Clearing the timer here puts the first step sound of a charge 0.25 s after it begins.
    StepTimer = 0;
    transform()->Rotate(engine::Vector3(0, 0, curSpeed * dt));
  } else {
    StepTimer += dt;
    if (StepTimer >= 0.25f) {
      PlayOn(Source, EitherOf(Step1, Step2));
      StepTimer = 0;
    }
    if (rb) rb->AddForce(Flat(transform()->up()) * Movespeed);
    shown = "PlayerMoveAnimation";
  }
  // A bot's clip is chosen in BotRay, so the one picked above serves humans only.
  if (!IsAIPlayer)
    Play(shown);
  else if (IsSMove)
    BotRay(dt);
  lastSpeed_ = rb ? rb->velocity().magnitude() : 0;
}

void SumoPlayer::BotRay(float dt) {
  // The count runs on whatever the ray meets; a player ahead starts a charge only once it has
  // reached RandomTimer. A ray that meets nothing leaves the bot turning or charging as it was.
  RandomWait += dt;
  const engine::Vector2 facing = Flat(transform()->up());
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(Flat(transform()->position()) + facing * RayStart, facing);
  if (!hit) return;
  if (hit.collider->gameObject()->CompareTag("Player")) {
    if (RandomWait < RandomTimer) return;
    IsRotation = false;
    if (rb) rb->SetAngularVelocity(0);
    Play("PlayerMoveAnimation");
    // Wait only resets the count and does not end the charge; a ray that meets something other
    // than a player does.
    Invoke("Wait", InvokeRandomWait);
  } else {
    IsRotation = true;
    Play("PlayerStopAnimation");
  }
}

void SumoPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!other) return;
  if (other->CompareTag("Player")) {
    PlayOn(Source, EitherOf(Ball1, Ball2));
    auto* them = other->GetComponent<SumoPlayer>();
    float theirSpeed = them ? them->lastSpeed_ : (collision.rigidbody ? collision.rigidbody->velocity().magnitude() : 0);
    // The strict comparison lets at most one of two sumo players shove: at 3 against 2.5 the
    // faster one does, at equal speeds neither, and at 1.9 against 0 the speed is too low.
    if (lastSpeed_ > 2 && lastSpeed_ > theirSpeed && collision.rigidbody && !collision.contacts.empty()) {
      engine::Vector2 toward = (collision.contacts[0].point - Flat(transform()->position())).normalized();
      collision.rigidbody->AddForce(toward * force);
    }
  } else if (other->CompareTag("Hazard")) {
    PlayOn(IceSource, EitherOf(Ball1, Ball2));
    if (rb && !collision.contacts.empty()) {
      engine::Vector2 away = (Flat(transform()->position()) - collision.contacts[0].point).normalized();
      rb->AddForce(away * IceForce);
      rb->SetAngularVelocity(0);
    }
    engine::Object::Destroy(other);
  }
}

// Marks the trigger the player stands in with the tag that OnTriggerExit2D looks for.
void SumoPlayer::OnTriggerStay2D(engine::Collider2D& other) { other.gameObject()->tag = "Ground"; }

void SumoPlayer::OnTriggerExit2D(engine::Collider2D& other) {
  // falling_ keeps a second exit during the 0.15 s before the splash from recording the name and
  // scheduling the splash again.
  if (falling_ || !other.gameObject()->CompareTag("Ground")) return;
  falling_ = true;
  PartyGameController::Vibrate();
  transform()->SetLocalScale(NewScale);
  Invoke("CreateWaterSplash", 0.15f);
  if (engine::Prefs::GetInt("IsCups") == 1)
    if (engine::Camera* camera = engine::Camera::main())
      if (auto* game = camera->GetComponent<SumoGameController>()) game->AddName(gameObject()->name);
}

void SumoPlayer::CreateWaterSplash() {
  if (WaterSplash) engine::GameObject::Instantiate(WaterSplash.get(), transform()->position(), transform()->rotation());
  engine::Object::Destroy(gameObject());
}
