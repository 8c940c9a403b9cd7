/*
 * Turns the faces of a shared box while it is open and settles a claim on the face in view. Update
 * draws a face, ShowFace stores its value in BlockCount, and a hand that meets the button writes
 * its seat to PressCount before it calls BoxButton, which scores that value for the seat.
 * PressButton is the lock between them: while it is true, no face changes and no claim is taken,
 * until the delayed BoxPlay clears it.
 */
#include "party/arena_games/box/BoxGameController.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "party/arena_games/box/Boxplayer.h"

void BoxGameController::SeatPlayers(const SeatPlan& plan) {
  for (int seat = 0; seat < kPartySeats; ++seat) {
    if (!plan.human[seat] && !plan.bot[seat]) continue;
    if (Player[seat]) {
      Player[seat]->SetActive(true);
      if (auto* hand = Player[seat]->GetComponent<Boxplayer>()) hand->IsAIPlayer = plan.bot[seat];
    }
    if (plan.human[seat] && JoystickObject[seat]) JoystickObject[seat]->SetActive(true);
  }
}

void BoxGameController::Start() {
  // Nothing can be claimed before the start.
  PressButton = true;
  PartyGameController::Start();
}

void BoxGameController::StartGame() {
  PartyGameController::StartGame();
  PressButton = false;
}

void BoxGameController::Update() {
  PressTimer += engine::Time::deltaTime();
  PartyGameController::Update();
  if (IsStart && !PressButton && PressTimer >= kFaceTime) {
    ShowFace(engine::Random::RangeI(0, 5));
    PressTimer = 0;
  }
}

void BoxGameController::ShowFace(int k) {
  for (size_t f = 0; f < Img.size(); ++f)
    if (Img[f]) Img[f]->SetActive(static_cast<int>(f) == k);
  // Picture and value share the index k, so Img must be in the order of kFaceValues: k = 3 shows
  // Img[3] and is worth 5.
  BlockCount = kFaceValues[static_cast<size_t>(k)];
  IsBomb = BlockCount < 0;
}

void BoxGameController::BoxButton() {
  if (PressButton) return;
  if (Anim) Anim->Play("MisteryBoxAnimation");
  const auto& sound = IsBomb ? BombSound : CoinSound;
  if (Source && sound) Source->PlayOneShot(sound);
  if (CountTextPrefab) {
    engine::GameObject* label =
        engine::GameObject::Instantiate(CountTextPrefab.get(), transform()->position(), transform()->rotation());
    if (engine::Transform* child = label->transform()->Find("Text"))
      if (auto* text = child->GetComponent<engine::Text>())
        text->text = IsBomb ? std::to_string(BlockCount) : "+" + std::to_string(BlockCount);
  }
  if (PressCount >= 0 && PressCount < kPartySeats) {
    if (BoxLight[static_cast<size_t>(PressCount)]) BoxLight[static_cast<size_t>(PressCount)]->SetActive(true);
    // A bomb is added like any other face: 3 points and a -5 give -2.
    ColorCount[static_cast<size_t>(PressCount)] += BlockCount;
  }
  Invoke("BoxPlay", kClaimTime);
  PressButton = true;
}

void BoxGameController::BoxPlay() {
  for (auto& light : BoxLight)
    if (light) light->SetActive(false);
  // Puts the timer at its threshold, so the next Update of a running match draws a new face at
  // once.
  PressTimer = kFaceTime;
  PressButton = false;
}
