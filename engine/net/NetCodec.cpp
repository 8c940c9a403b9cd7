/*
 * Sends an object as its NetworkIdentity's instance id and turns a received id back into an object
 * through the lookup that the reader carries.
 */
#include "engine/net/NetCodec.h"

#include "engine/net/NetworkIdentity.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {

NetworkInstanceId NetIdOf(const GameObject* go) {
  auto* identity = go ? go->GetComponent<NetworkIdentity>() : nullptr;
  return identity ? identity->netId() : NetworkInstanceId();
}

void NetCodec<GameObject*>::Write(NetworkWriter& w, const GameObject* go) { w.WritePackedUInt32(NetIdOf(go).Value); }

GameObject* NetCodec<GameObject*>::Read(NetworkReader& r) {
  NetworkInstanceId id(r.ReadPackedUInt32());
  // The id has been consumed even without a lookup, so later values stay aligned.
  if (id.IsEmpty() || !r.lookup) return nullptr;
  return r.lookup->FindLocalObject(id);
}

}  // namespace engine
