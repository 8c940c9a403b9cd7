/*
 * Emits one "survivor" trace event per interval for the character being played, leaving out the
 * ground state, or food and water, when the component that knows them is absent.
 */
#include "content/survival/SurvivalProbe.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Trace.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterLiving.h"
#include "survival/world/CharacterMotor.h"
#include "survival/world/CharacterSystem.h"

namespace content {
namespace {
// Keeps two decimals, with halves going away from zero: 0.125 gives 0.13.
double Rounded(float v) { return std::round(static_cast<double>(v) * 100) / 100; }
}  // namespace

void SurvivalProbe::Update() {
  if (!engine::Trace::Enabled() || engine::Time::time() - lastTime < interval) return;
  // Stamped before the character check, so with nobody playing the next look still waits a full
  // interval.
  lastTime = engine::Time::time();
  CharacterSystem* character = PlayerManager::Playing();
  if (!character) return;
  engine::Vector3 p = character->transform()->position();
  engine::TraceEvent e("survivor");
  e.Str("name", character->UserName.get()).Num("x", Rounded(p.x)).Num("y", Rounded(p.y)).Num("z", Rounded(p.z));
  if (CharacterMotor* motor = character->Motor.get()) e.Bool("grounded", motor->grounded);
  e.Int("hp", character->HP.get());
  // What the skin chosen in the menu gives: life, damage bonus and walking speed.
  e.Int("hpmax", character->HPmax).Int("bonus", character->Dano).Num("speed", Rounded(character->CurrentMoveSpeed));
  if (CharacterLiving* living = character->GetComponent<CharacterLiving>())
    e.Int("food", living->Hungry.get()).Int("water", living->Water.get());
  engine::Trace::Emit(e);
}

}  // namespace content
