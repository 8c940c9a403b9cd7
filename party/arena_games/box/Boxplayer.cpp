/*
 * Runs one hand: presses and bot draws both end in Strike, which plays the animation and counts
 * quick strikes. Update turns too many of them into a dizzy spell, which the delayed MoveOn ends.
 * A claim is made only when the hand's trigger meets the button, not by the strike itself.
 */
#include "party/arena_games/box/Boxplayer.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "party/arena_games/box/BoxGameController.h"

void Boxplayer::Start() {
  IsMove = true;
  engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
  Controller = camera ? camera->GetComponent<BoxGameController>() : nullptr;
  RandomCount = engine::Random::RangeF(1, 3.7f);
}

void Boxplayer::Update() {
  if (!IsMove) return;
  float dt = engine::Time::deltaTime();
  Timer += dt;
  // Neither timer runs while IsMove is false, so a dizzy spell does not count toward the gap
  // between strikes.
  WaitTimer += dt;
  if (PunchCount > 2) {
    IsMove = false;
    if (Dizzy) Dizzy->SetActive(true);
    Play(HurtSound);
    Invoke("MoveOn", kDizzyTime);
    return;
  }
  if (!IsAIPlayer) return;
  AiTimer += dt;
  if (AiTimer >= RandomCount) {
    AiButton();
    AiTimer = 0;
  }
}

void Boxplayer::PressButton() {
  if (!IsAIPlayer) Strike();
}

void Boxplayer::AiButton() { Strike(); }

void Boxplayer::Strike() {
  if (!IsMove || Timer < kStrikeGap) return;
  if (auto* anim = GetComponent<engine::Animation>()) anim->Play("HandAnimation");
  Play(engine::Random::RangeI(1, 3) == 1 ? KickSound1 : KickSound2);
  if (PunchCount <= 2) {
    // After a pause of over 1 s the count restarts at 0; three more strikes with short gaps make
    // it 1, 2, 3, and the next Update sees 3 > 2.
    PunchCount = WaitTimer <= kQuickGap ? PunchCount + 1 : 0;
    WaitTimer = 0;
  }
  Timer = 0;
  if (IsAIPlayer) RandomCount = engine::Random::RangeF(0.3f, 3.7f);
}

void Boxplayer::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag("Button")) return;
  if (Controller && !Controller->PressButton) {
    // The seat must be written before BoxButton, which reads PressCount to choose the light and
    // the score.
    Controller->PressCount = MyCount;
    Controller->BoxButton();
    Play(engine::Random::RangeI(1, 3) == 1 ? ButtonSound1 : ButtonSound2);
  }
  PartyGameController::Vibrate();
  if (ButtonObject && Transform2) ButtonObject->transform()->SetPosition(Transform2->position());
  Invoke("ButtonTransform", 0.2f);
}

void Boxplayer::MoveOn() {
  IsMove = true;
  PunchCount = 0;
  if (Dizzy) Dizzy->SetActive(false);
}

void Boxplayer::ButtonTransform() {
  if (ButtonObject && Transform1) ButtonObject->transform()->SetPosition(Transform1->position());
}

void Boxplayer::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (auto* source = GetComponent<engine::AudioSource>(); source && clip) source->PlayOneShot(clip);
}
