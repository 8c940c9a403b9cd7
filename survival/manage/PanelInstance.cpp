/*
 * Shows and hides one page and rebuilds its animator between showings. Start remembers the
 * controller, OnDisable destroys the animator, and the next OnEnable adds a new one with that
 * controller.
 */
#include "survival/manage/PanelInstance.h"

#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"

namespace {
engine::Animator* EnabledAnimator(const engine::Component* page) {
  engine::Animator* a = page->GetComponent<engine::Animator>();
  return a && a->enabled() ? a : nullptr;
}
}  // namespace

void PanelInstance::Start() {
  engine::Animator* a = GetComponent<engine::Animator>();
  hasAnimator = a != nullptr;
  if (a) runtimeAnim = a->controller;
}

void PanelInstance::OnEnable() {
  // On the first showing hasAnimator is still false, as Start has not run, so nothing is added to
  // the page's own animator.
  if (hasAnimator && !GetComponent<engine::Animator>()) gameObject()->AddComponent<engine::Animator>()->controller = runtimeAnim;
  if (Loja) {
    if (Demo) Demo->SetActive(true);
    if (Person) Person->SetActive(false);
  }
}

void PanelInstance::OnDisable() {
  // The next showing plays the opening afresh.
  if (engine::Animator* a = GetComponent<engine::Animator>()) engine::DestroyImmediate(a);
  if (Loja) {
    if (Demo) Demo->SetActive(false);
    if (Person) Person->SetActive(true);
  }
}

void PanelInstance::OpenPanel(bool active) {
  isClosed = !active;
  gameObject()->SetActive(active);
  // Tested after SetActive, because the animator of an inactive page is not live and takes no
  // flag.
  if (engine::Animator* a = GetComponent<engine::Animator>(); a && a->isActiveAndEnabled()) a->SetBool("Open", active);
}

void PanelInstance::OpendddPanel(bool active) {
  if (engine::Animator* a = GetComponent<engine::Animator>()) a->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  OpenPanel(active);
}

engine::Routine PanelInstance::DisableDelay() {
  // OpenPanel(false) leaves isClosed true, so without this reset the wait below would end at once.
  isClosed = false;
  while (EnabledAnimator(this) && !isClosed) co_await engine::NextFrame{};
  gameObject()->SetActive(false);
}
