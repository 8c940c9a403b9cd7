#pragma once
// One canvas page of a PanelsManager. Hiding it drops its animator so that the next showing
// plays the opening afresh; a shop page switches its demo and person objects while open.
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Routine.h"

class PanelInstance : public engine::Behaviour {
 public:
  engine::Ref<PanelInstance> PanelBefore;  // current when this one was opened
  std::shared_ptr<engine::AnimatorController> runtimeAnim;  // remembered at start
  bool isClosed = false;
  bool hasAnimator = false;
  bool Loja = false;  // shop page
  engine::Ref<engine::GameObject> Demo;
  engine::Ref<engine::GameObject> Person;

  void OpenPanel(bool active);
  // As OpenPanel, the animator switched to unscaled time first.
  void OpendddPanel(bool active);
  // Called at the end of a close animation.
  void Closed() { isClosed = true; }
  // Marks the page not closed, waits until it reports closed while it has an enabled
  // animator, then hides it.
  engine::Routine DisableDelay();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};
