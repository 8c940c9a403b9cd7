/*
 * Defines the templates of throwable supplies from their catalogue entries, and a probe that
 * traces what throws do. Each item gets two templates: the thrown object carries a fuse, whose
 * Spawn is the blast template. The probe works only by watching the scene each frame and comparing
 * it with what it remembers, so the throwing code knows nothing of it.
 */
#include "content/survival/SurvivalSupplies.h"

#include <cmath>
#include <utility>
#include <vector>

#include "content/survival/ProbeMarker.h"
#include "engine/core/Trace.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "survival/world/DamageManager.h"
#include "survival/world/Explosion.h"
#include "survival/world/Projectile.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;

// Rounds to two decimals to keep the trace short: 2.347 becomes 2.35.
double Rounded(float v) { return std::round(static_cast<double>(v) * 100) / 100; }

// Returns the caller's own event, so the result can go straight to Emit.
engine::TraceEvent& Place(engine::TraceEvent& e, const Vector3& p) {
  return e.Num("x", Rounded(p.x)).Num("y", Rounded(p.y)).Num("z", Rounded(p.z));
}

// Traces, as they happen, every thrown object that appears ("thrown"), every blast ("exploded")
// and what each blast took from the damageable objects it reached ("damage": hit points before
// and after).
class SurvivalThrowProbe : public engine::Behaviour {
 public:
  void Update() override {
    if (!engine::Trace::Enabled()) return;
    for (Projectile* thrown : GameObject::FindObjectsOfType<Projectile>()) {
      if (Seen(projectiles_, thrown)) continue;
      projectiles_.emplace_back(thrown);
      engine::TraceEvent e("throw");
      e.Str("what", "thrown").Str("name", thrown->gameObject()->name).Int("owner", thrown->OwnerID.get());
      engine::Trace::Emit(Place(e, thrown->transform()->position()));
    }
    // Set when a blast is first seen in this frame; only then are hit points compared.
    bool blast = false;
    for (Explosion* explosion : GameObject::FindObjectsOfType<Explosion>()) {
      if (Seen(explosions_, explosion)) continue;
      explosions_.emplace_back(explosion);
      blast = true;
      engine::TraceEvent e("throw");
      e.Str("what", "exploded").Int("owner", explosion->OwnerID.get());
      engine::Trace::Emit(Place(e, explosion->transform()->position()));
    }
    std::vector<std::pair<engine::Ref<DamageManager>, int>> now;
    for (DamageManager* target : GameObject::FindObjectsOfType<DamageManager>()) {
      // Recorded on every frame, blast or not, so a reported loss is that of one frame. A target
      // that went from 100 to 60 gives "was" 100 and "hp" 60; one that has just appeared has no
      // earlier value and gives nothing.
      now.emplace_back(target, target->HP.get());
      if (!blast) continue;
      for (const auto& [before, hp] : hp_)
        if (before.get() == target && target->HP.get() < hp) {
          engine::TraceEvent e("throw");
          e.Str("what", "damage").Str("name", target->gameObject()->name).Int("was", hp).Int("hp", target->HP.get());
          engine::Trace::Emit(e);
        }
    }
    hp_ = std::move(now);
  }

 private:
  template <class T>
  static bool Seen(std::vector<engine::Ref<T>>& seen, T* what) {
    // Dropping the Refs of destroyed objects first keeps the list from growing through a long
    // game.
    std::erase_if(seen, [](const engine::Ref<T>& r) { return !r; });
    for (const engine::Ref<T>& r : seen)
      if (r.get() == what) return true;
    return false;
  }
  std::vector<engine::Ref<Projectile>> projectiles_;
  std::vector<engine::Ref<Explosion>> explosions_;
  std::vector<std::pair<engine::Ref<DamageManager>, int>> hp_;  // last frame's hit points
};

}  // namespace

std::string SurvivalThrownTemplate(const std::string& itemName) { return "Survival/Thrown/" + itemName; }

// Attributes an item lacks keep the components' own defaults. The builders hold the entry by
// reference, so it must live as long as they can still run; the blast's name is a local and is
// copied instead.
void DefineSurvivalThrownTemplate(engine::Runtime& runtime, const kit::MapEntry& item) {
  const std::string blastName = "Survival/Blast/" + item.name;
  runtime.DefineTemplate(blastName, [&item] {
    GameObject* go = kit::Marker(item.name + "Blast", Vector3());
    auto* blast = go->AddComponent<Explosion>();
    // Damage is one byte, so "blast" has to lie between 0 and 255.
    blast->Damage = static_cast<uint8_t>(item.IntOr("blast", blast->Damage));
    blast->Radius = item.FloatOr("radius", blast->Radius);
    blast->Force = item.FloatOr("push", blast->Force);
    blast->Duration = 1;
  });
  runtime.DefineTemplate(SurvivalThrownTemplate(item.name), [&item, blastName] {
    GameObject* go = kit::Marker(item.name + "Thrown", Vector3());
    go->AddComponent<engine::NetworkIdentity>();
    go->AddComponent<engine::SphereCollider>()->radius = 0.1f;
    go->AddComponent<engine::Rigidbody>()->mass = 1;
    auto* fuse = go->AddComponent<Projectile>();
    fuse->Duration = item.FloatOr("fuse", fuse->Duration);
    // Found by name, so the blast template is defined before this one.
    fuse->Spawn = engine::Runtime::Current().GetTemplate(blastName);
  });
}

// Lets a map place the probe with a "throwprobe" element.
void AddSurvivalSupplyKinds(kit::MapBuilder& builder) {
  builder.On("throwprobe", ProbeMarker<SurvivalThrowProbe>);
}

}  // namespace content
