/*
 * Samples doors and AI characters from one Update and sends each as its own trace event. Both
 * share one timer, but a door that is new or has changed goes out in the frame it is seen, while
 * characters wait for the interval to pass.
 */
#include "content/survival/FightProbe.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "survival/world/AIBrain.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/DoorFrame.h"

namespace content {
namespace {
// Keeps two decimals: 1.2345 becomes 123.45, rounds to 123 and gives 1.23.
double Rounded(float v) { return std::round(static_cast<double>(v) * 100) / 100; }
}  // namespace

void FightProbe::Update() {
  if (!engine::Trace::Enabled()) return;
  const bool due = engine::Time::time() - lastTime >= interval;
  for (DoorFrame* door : engine::GameObject::FindObjectsOfType<DoorFrame>()) {
    const std::string& name = door->gameObject()->name;
    const bool open = door->IsOpen;
    // Doors are remembered by object name, so each needs a name of its own to be tracked apart.
    // One not yet in the map is traced at once.
    auto known = doorsOpen.find(name);
    if (!due && known != doorsOpen.end() && known->second == open) continue;
    doorsOpen[name] = open;
    engine::TraceEvent e("door");
    e.Str("name", name).Bool("open", open);
    engine::Trace::Emit(e);
  }
  if (!due) return;
  lastTime = engine::Time::time();
  for (AIBrain* brain : engine::GameObject::FindObjectsOfType<AIBrain>()) {
    CharacterSystem* character = brain->character.get();
    if (!character) continue;
    const engine::Vector3 p = brain->transform()->position();
    engine::TraceEvent e("fight");
    e.Str("name", brain->gameObject()->name).Num("x", Rounded(p.x)).Num("z", Rounded(p.z));
    e.Int("hp", character->HP.get()).Bool("alive", character->IsAlive);
    e.Str("target", brain->ObjectTarget ? brain->ObjectTarget->name : std::string());
    engine::Trace::Emit(e);
  }
}

}  // namespace content
