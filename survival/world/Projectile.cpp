/*
 * Start stamps the clock and Update compares it with Duration on each machine, but only the
 * server's OnDead destroys anything. What is left behind comes from OnDestroy, so an early
 * destruction leaves it too.
 */
#include "survival/world/Projectile.h"

#include "engine/core/Clock.h"
#include "engine/net/NetworkServer.h"

void Projectile::Start() { timeTemp = engine::Time::time(); }

void Projectile::Update() {
  if (engine::Time::time() - timeTemp >= Duration) OnDead();
}

void Projectile::PositionUpdate(const engine::Vector3& position, const engine::Quaternion& rotation, int id) {
  OwnerID = id;
  transform()->SetPositionAndRotation(position, rotation);
}

void Projectile::OnDead() {
  if (isServer()) engine::NetworkServer::Destroy(gameObject());
}

void Projectile::OnDestroy() {
  // Objects are also destroyed while the application quits, and nothing new may be created then.
  if (isQuitting || !Spawn) return;
  engine::GameObject* left =
      engine::GameObject::Instantiate(Spawn.get(), transform()->position(), transform()->rotation());
  if (!left) return;
  if (auto* carrier = left->GetComponent<DamageBase>()) {
    carrier->OwnerID = OwnerID.get();
    carrier->OwnerTeam = OwnerTeam.get();
  }
}
