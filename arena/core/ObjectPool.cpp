/*
 * Keeps three parallel lists, one entry per copy, and uses an object's active flag as the sole
 * mark of being in use. Init fills the pool, CreateObject reuses or grows, and both AutoDestruct
 * and DeleteObject free a copy by deactivating it. Init has to run first, as it supplies the
 * object that growth copies.
 */
#include "arena/core/ObjectPool.h"

#include "engine/animation/Animation.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Dunmarsh {

void ObjectPool::Init(const std::string& poolName, const engine::GameObject* prefab, int initNum, float lifeTime) {
  objects.clear();
  transforms.clear();
  createdTime.clear();
  life = lifeTime;
  folderObject = engine::GameObject::Create(poolName);
  // Set even without a template, so IsInitialised does not promise that there is anything to hand
  // out.
  initialised = true;
  if (!prefab) {
    engine::Debug::LogWarning("pool \"" + poolName + "\" has no template");
    return;
  }
  for (int i = 0; i < initNum; ++i) {
    engine::GameObject* copy = engine::GameObject::Instantiate(prefab);
    copy->SetActive(false);
    Track(copy);
    createdTime.push_back(0);
  }
}

// Adds to two of the three lists; the caller has to push createdTime too, before HandOut writes to
// that index.
void ObjectPool::Track(engine::GameObject* object) {
  objects.emplace_back(object);
  transforms.emplace_back(object->transform());
  if (folderObject) object->transform()->SetParent(folderObject->transform(), true);
  if (object->GetComponentInChildren<engine::Animation>(true)) hasAnimation = true;
  if (object->GetComponentInChildren<engine::ParticleSystem>(true)) hasParticleEmitter = true;
}

engine::GameObject* ObjectPool::HandOut(size_t i, const engine::Vector3& position, const engine::Quaternion& rotation) {
  engine::GameObject* object = objects[i].get();
  object->SetActive(true);
  object->transform()->SetPositionAndRotation(position, rotation);
  // Restarts the lifetime at each reuse.
  createdTime[i] = engine::Time::time();
  return object;
}

engine::GameObject* ObjectPool::CreateObject(const engine::Vector3& position, const engine::Quaternion& rotation) {
  for (size_t i = 0; i < objects.size(); ++i)
    if (objects[i] && !objects[i]->activeSelf()) return HandOut(i, position, rotation);
  // Growing copies object 0, so an empty or never set up pool has nothing to hand out.
  engine::GameObject* model = objects.empty() ? nullptr : objects[0].get();
  if (!model) {
    engine::Debug::LogWarning("pool \"" + std::string(folderObject ? folderObject->name : "") +
                              "\" has nothing to hand out");
    return nullptr;
  }
  // The model is a pooled object, so the copy starts from whatever state object 0 is in now.
  engine::GameObject* copy = engine::GameObject::Instantiate(model);
  copy->name = model->name;
  Track(copy);
  createdTime.push_back(0);
  return HandOut(objects.size() - 1, position, rotation);
}

engine::GameObject* ObjectPool::CreateObject(const engine::Vector3& position, const engine::Vector3& lookAt) {
  return CreateObject(position, engine::Quaternion::LookRotation(lookAt));
}

void ObjectPool::AutoDestruct() {
  // With life 3, an object handed out at time 10 is still active at 13 and goes on the first call
  // after that.
  if (life <= 0) return;
  float now = engine::Time::time();
  for (size_t i = 0; i < objects.size(); ++i)
    if (objects[i] && objects[i]->activeSelf() && now - createdTime[i] > life) objects[i]->SetActive(false);
}

engine::GameObject* ObjectPool::DeleteObject(engine::GameObject* object) {
  if (object) object->SetActive(false);
  return object;
}

}  // namespace Dunmarsh
