/*
 * Runs the pull, release and reload cycle of one cannon on three flags: IsReady (loaded), isFire
 * (rope pulled) and isShoot (shot gone). Update counts the reload for both kinds of player and
 * reads the stick for a human, while FixedUpdate redraws the rope and lets a bot aim. Both kinds
 * must go through Pull before Fire, and Fire starts the next reload.
 */
#include "party/tank_race_sport/sea_battle/SeaBattlePlayer.h"

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/input/TouchJoystick.h"
#include "engine/physics/Physics2D.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

void SeaBattlePlayer::Start() {
  // A bot starts unloaded and reloading; a human starts loaded.
  IsReady = !IsAIPlayer;
  // isShoot without IsReady is the state in which Update counts the reload, so a bot has to wait
  // for its first ball.
  isShoot = IsAIPlayer;
  LastRotation = transform()->rotation();
  for (auto* line : {LeftLine.get(), RightLine.get()}) {
    if (!line) continue;
    line->sortingLayerName = "sd";
    line->sortingOrder = 15;
  }
  Show(FakeBall, true);
}

void SeaBattlePlayer::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (auto* source = GetComponent<engine::AudioSource>(); source && clip) source->PlayOneShot(clip);
}

void SeaBattlePlayer::Animate(const char* clip) {
  if (auto* anim = GetComponent<engine::Animation>()) anim->Play(clip);
}

void SeaBattlePlayer::Pull(const char* animation, bool sound) {
  // The reload leaves isShoot set, so it is cleared here; otherwise a human's release would never
  // fire again after the first shot.
  isShoot = false;
  isFire = true;
  if (sound) Play(RopeSound);
  Animate(animation);
}

void SeaBattlePlayer::Fire() {
  IsReady = false;
  isShoot = true;
  Play(engine::Random::RangeI(1, 3) == 1 ? ShootSound1 : ShootSound2);
  Show(FakeBall, false);
  if (CannonBall && Balltransform) {
    engine::GameObject* ball =
        engine::GameObject::Instantiate(CannonBall.get(), Balltransform->position(), Balltransform->rotation());
    // CannonBallScript reads the ball's colour from this name, so BolletName must be a ship name
    // such as "ShipRed" for the shot to score.
    ball->name = BolletName;
  }
  Animate(IsAIPlayer ? "SeaBattleAiPlayerShootAnim" : "SeaBattlePlayerShootAnim");
}

void SeaBattlePlayer::Update() {
  float dt = engine::Time::deltaTime();
  if (isShoot && !IsReady) {
    ReloadTimer += dt;
    if (ReloadTimer >= 2) {
      ReloadTimer = 0;
      Show(FakeBall, true);
      Play(ReloadSound);
      IsReady = true;
      // Clearing isFire permits the next Pull. A human already holding the stick over at this
      // moment pulls again in the same Update.
      isFire = false;
    }
  }
  if (IsAIPlayer) return;
  float h = engine::TouchJoystick::GetAxis(HorizontalAxys);
  float v = engine::TouchJoystick::GetAxis(VertivcalAxys);
  // A closed move gate counts as a released stick, so a rope still pulled when it closes lets its
  // ball go.
  if ((h == 0 && v == 0) || !IsSMove) {
    transform()->SetRotation(LastRotation);
    if (isFire && !isShoot && IsReady) Fire();
    return;
  }
  // The cannon points away from the pull.
  engine::Quaternion target = engine::Quaternion::Euler(0, 0, engine::Mathf::Atan2(h, -v) * engine::Mathf::Rad2Deg);
  // A stick pulled straight down (0, -1) gives Atan2(0, 1) = 0 degrees, and one pulled right (1,
  // 0) gives 90. Each frame covers dt * 10 of the turn that is left, about a sixth at 60 frames a
  // second.
  transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), target, dt * 10));
  if (IsReady && !isFire) Pull("SeaBattlePlayerAnimation", true);
}

void SeaBattlePlayer::FixedUpdate() {
  LastRotation = transform()->rotation();
  if (LeftLine && LineTransforms[0] && LineTransforms[2])
    LeftLine->SetPositions({LineTransforms[0]->position(), LineTransforms[2]->position()});
  if (RightLine && LineTransforms[1] && LineTransforms[3])
    RightLine->SetPositions({LineTransforms[1]->position(), LineTransforms[3]->position()});
  if (IsAIPlayer && IsSMove) Aim(engine::Time::fixedDeltaTime());
}

void SeaBattlePlayer::Aim(float dt) {
  if (CheckTarget) Puck = CheckTarget->Puck;
  if (!Puck) return;
  engine::Vector3 to = Puck->transform()->position() - transform()->position();
  engine::Quaternion target = engine::Quaternion::Euler(0, 0, engine::Mathf::Atan2(to.y, to.x) * engine::Mathf::Rad2Deg);
  transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), target, dt * 4.1f));
  engine::Vector3 right = transform()->right() * SensorLenght;
  engine::Vector3 at = transform()->position();
  // No distance is passed with the ray; the tests on hit.distance below decide the range.
  engine::RaycastHit2D hit = engine::Physics2D::Raycast({at.x, at.y}, {right.x, right.y});
  if (!hit) return;
  // Pulling and firing need two separate bands: a hit at 7 units pulls the rope, a later one at 5
  // fires. A ship first met at 5 units, with the rope still slack, draws no shot.
  if (hit.distance > 5.5f && hit.distance <= 7.5f) {
    if (IsReady && !isFire) Pull("SeaBattleAiPlayerAnimation", false);
    return;
  }
  if (hit.distance <= 5.5f && isFire && IsReady) Fire();
}
