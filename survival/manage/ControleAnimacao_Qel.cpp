/*
 * Passes a single true flag round the animator's three states, with Tempo counting the seconds
 * spent in the current one. With the default times a full round takes 7 + 5 + 1.6 = 13.6 s. If no
 * flag is true, nothing advances.
 */
#include "survival/manage/ControleAnimacao_Qel.h"

#include "engine/core/Clock.h"

void ControleAnimacao_Qel::Update() {
  Tempo += engine::Time::deltaTime();
  engine::Animator* anim = Anim.get();
  if (!anim) return;
  if (anim->GetBool("Prim") && Tempo >= PrimTime) {
    anim->SetBool("Prim", false);
    anim->SetBool("Seg", true);
    // The reset also keeps the Seg test below from passing in this same frame, since 0 is less
    // than SegTime.
    Tempo = 0;
  }
  if (anim->GetBool("Seg") && Tempo >= SegTime) {
    anim->SetBool("Seg", false);
    anim->SetBool("Ter", true);
    Tempo = 0;
  }
  if (anim->GetBool("Ter") && Tempo >= TerTime) {
    anim->SetBool("Ter", false);
    anim->SetBool("Prim", true);
    Tempo = 0;
  }
}
