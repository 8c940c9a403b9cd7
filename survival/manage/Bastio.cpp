#include "survival/manage/Bastio.h"

#include "engine/scene/GameObject.h"
#include "survival/manage/NetworkSyncObject.h"

NetworkSyncObject* Bastio::NetworkObject() {
  if (NetworkSyncObject* cached = NetworkGameplay.get()) return cached;
  NetworkSyncObject* found = engine::GameObject::FindObjectOfType<NetworkSyncObject>();
  if (found) NetworkGameplay = found;
  return found;
}
