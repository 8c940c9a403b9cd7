/*
 * Keeps a text equal to the "Gold" preference by rewriting it on start, on enable and every frame,
 * so a change made elsewhere shows without a notification. UpdategoldAnim adds the pop-up, which
 * timed coroutines take down again.
 */
#include "services/ShowGold.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/prefs/Prefs.h"

void ShowGold::Awake() {
  // A text bound in the scene wins over the component on the same object; with neither, Updategold
  // does nothing.
  if (!Gold) Gold = GetComponent<engine::Text>();
}

void ShowGold::Start() { Updategold(); }
void ShowGold::OnEnable() { Updategold(); }
void ShowGold::Update() { Updategold(); }

void ShowGold::Updategold() {
  if (Gold) Gold->text = std::to_string(engine::Prefs::GetInt("Gold", 0));
}

void ShowGold::UpdategoldAnim(int gold) {
  if (PlusGold) PlusGold->gameObject()->SetActive(true);
  Updategold();
  if (PlusGold) PlusGold->text = "+" + std::to_string(gold);
  SetAnim(false);
  SetAnim(true);
  StartCoroutine(EndAnim());
  StartCoroutine(HidePlus());
}

void ShowGold::SetAnim(bool on) {
  if (!Icon) return;
  if (auto* animator = Icon->GetComponent<engine::Animator>()) animator->SetBool("Anim", on);
}

engine::Routine ShowGold::EndAnim() {
  co_await engine::WaitForSeconds(0.2f);
  SetAnim(false);
  if (PlusGold) PlusGold->gameObject()->SetActive(false);
}

engine::Routine ShowGold::HidePlus() {
  co_await engine::WaitForSeconds(3.2f);
  if (PlusGold) PlusGold->gameObject()->SetActive(false);
}
