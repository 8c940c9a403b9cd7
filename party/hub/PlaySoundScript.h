#pragma once
// An animator-state behaviour: plays its clip once at the main camera whenever the state is
// entered.
#include <memory>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Assets.h"

class PlaySoundScript : public engine::StateMachineBehaviour {
 public:
  std::shared_ptr<engine::AudioClip> soundClip;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};
