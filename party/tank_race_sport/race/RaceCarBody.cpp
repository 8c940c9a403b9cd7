/*
 * Counts laps, spends speed pad boosts and runs the car's flash and sounds. Trigger events set the
 * checkpoint flags and the boost flag; Update then applies the boost and tunes the engine pitch
 * from MoveSpeed, which subclasses refresh through MeasureSpeed. Crossing the finish with a full
 * set of checkpoints counts a lap and reports it to RGC. PlayerName is set before each report
 * because the controller reads the reporting car from it.
 */
#include "party/tank_race_sport/race/RaceCarBody.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/Prefs.h"
#include "services/OptionsIntro.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

void RaceCarBody::Awake() {
  if (!rb) rb = GetComponent<engine::Rigidbody2D>();
  if (!Anim) Anim = GetComponent<engine::Animation>();
}

void RaceCarBody::Start() {
  if (Source && EngineSound) {
    Source->clip = EngineSound;
    Source->loop = true;
    Source->pitch = 1;
    Source->volume = 0.05f;
    Source->Play();
  }
  SpeedTimer = 3.5f;
}

void RaceCarBody::Update() {
  float dt = engine::Time::deltaTime();
  // A second pad does not reset BonusTimer, so touching one during a boost does not lengthen it:
  // the push ends once the timer passes 0.2 s.
  if (IsBonus) {
    if (BonusTimer <= 0.2f) {
      BonusTimer += dt;
      if (rb) rb->AddForce(BoostImpulse(), engine::ForceMode2D::Impulse);
    } else {
      BonusTimer = 0;
      IsBonus = false;
    }
  }
  EngineSoundStep(dt);
}

void RaceCarBody::EngineSoundStep(float dt) {
  if (!Source) return;
  if (MoveSpeed > 0) {
    if (MoveSpeed < 2 && SpeedCount > 2) SpeedCount = 2;
    // SpeedTimer works like a gearbox: it runs from 3.5 down to about 1.7, then jumps back until
    // three shifts are done. At MoveSpeed 3 the pitch climbs from 0.7 + 3 / 3.5 = 1.56 to 0.7 + 3
    // / 1.7 = 2.46 and drops at each shift.
    if (SpeedTimer > 1.7f) SpeedTimer -= dt;
    if (SpeedTimer <= 1.7f && SpeedCount <= 2) {
      ++SpeedCount;
      SpeedTimer = 3.5f;
    }
    if (Source->pitch <= maxPitch) {
      Source->pitch = minPitch + MoveSpeed / SpeedTimer;
      CurPitch = Source->pitch;
    } else {
      Source->pitch = maxPitch;
    }
    time = 0;
  } else {
    SpeedCount = 0;
    time += dt;
    // Falls 2.5 per second from the last driving pitch: from 2.2 it reaches the 0.7 floor after
    // 0.6 s.
    Source->pitch = Source->pitch > minPitch ? CurPitch - 2.5f * time : minPitch;
  }
}

void RaceCarBody::EngineLoud(bool driving) {
  if (Source) Source->volume = driving ? 0.2f : 0.05f;
}

void RaceCarBody::PlayDrive() {
  if (Anim && !Anim->IsPlaying("RaceCarAnimation")) Anim->Play("RaceCarAnimation");
}

void RaceCarBody::MeasureSpeed() { MoveSpeed = rb ? rb->velocity().magnitude() : 0; }

void RaceCarBody::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!IsSMove) return;
  if (other.CompareTag("Track1")) {
    if (!IsTrack1) {
      IsTrack1 = true;
      IsTrack2 = IsTrack3 = false;
      TrackCont = 1;
    }
  } else if (other.CompareTag("Track2")) {
    if (!IsTrack2) {
      IsTrack2 = true;
      ++TrackCont;
    }
  } else if (other.CompareTag("Track3")) {
    if (!IsTrack3) {
      IsTrack3 = true;
      ++TrackCont;
    }
  } else if (other.CompareTag("Finish")) {
    FinishLine();
  } else if (other.CompareTag("SpeedUp")) {
    if (Source && PowerUpSound) Source->PlayOneShot(PowerUpSound);
    PlayWhiteAnim();
    IsBonus = true;
  }
}

void RaceCarBody::FinishLine() {
  // Track1 restarts the count at 1 and the other two add one each, once, so a car that skips a
  // checkpoint arrives with at most 2 and gets no lap.
  bool lap = TrackCont == 3 && IsTrack3;
  if (lap) {
    if (OptionsIntro* options = OptionsIntro::Instance(); options && options->VibrationCheck == 0)
      options->TriggerSelection();
    ++Laps;
    ShowLaps();
    if (SkidSource) {
      SkidSource->volume = 0.7f;
      if (LapsPlus) SkidSource->PlayOneShot(LapsPlus);
    }
    PlayWhiteAnim();
  }
  TrackCont = 0;
  IsTrack1 = IsTrack2 = IsTrack3 = false;
  // Only a lap just completed is reported: driving back over the line reports nothing.
  if (!lap || !RGC) return;
  if (Laps == kLaps) {
    RGC->PlayerName = gameObject()->name;
    if (engine::Prefs::GetInt("IsCups") == 1) {
      RGC->AddName(gameObject()->name);
      // With its gate closed the finished car is ignored by OnTriggerEnter2D and scores no further
      // laps.
      IsSMove = false;
    }
    RGC->IGameOver();
  } else if (Laps < kLaps && RGC->Elimination()) {
    RGC->PlayerName = gameObject()->name;
    RGC->CheckPlayer();
  }
}

void RaceCarBody::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.collider || !collision.collider->CompareTag("Wheels") || !SkidSource) return;
  SkidSource->volume = 0.23f;
  const auto& clip = engine::Random::RangeI(1, 3) == 2 ? WheelColSound2 : WheelColSound;
  if (clip) SkidSource->PlayOneShot(clip);
}

// White is on at 0, off at 0.15, on at 0.3 and off at 0.45 s. The names given to Invoke must match
// the ENGINE_MESSAGES list.
void RaceCarBody::PlayWhiteAnim() {
  SetActive(WhiteBody, true);
  Invoke("PlayWhiteAnim2", 0.15f);
}

void RaceCarBody::PlayWhiteAnim2() {
  SetActive(WhiteBody, false);
  Invoke("PlayWhiteAnim3", 0.15f);
}

void RaceCarBody::PlayWhiteAnim3() {
  SetActive(WhiteBody, true);
  Invoke("PlayWhiteAnim4", 0.15f);
}

void RaceCarBody::PlayWhiteAnim4() { SetActive(WhiteBody, false); }
