#pragma once
// A pool of pre-made copies of one template: enemy bodies, dead bodies, hit effects and the
// weapons' effects. Objects are handed out by activating them and taken back by deactivating
// them; the pool never destroys or shrinks. The scene owns the objects (under a folder object
// named after the pool); the pool keeps handles.
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObjectCore.h"

namespace Dunmarsh {

class ObjectPool {
 public:
  ObjectPool() = default;

  // Makes the folder `poolName` and `initNum` inactive copies of `prefab`. `life` is the
  // seconds after which AutoDestruct takes an object back; 0 never.
  void Init(const std::string& poolName, const engine::GameObject* prefab, int initNum, float life);
  // The first inactive object, activated at the pose; grows by a copy of object 0 when all are
  // in use. Null (logged) when the pool was never set up or holds nothing to copy.
  engine::GameObject* CreateObject(const engine::Vector3& position, const engine::Quaternion& rotation);
  // The same, turned to look along `lookAt`.
  engine::GameObject* CreateObject(const engine::Vector3& position, const engine::Vector3& lookAt);
  // Deactivates every active object handed out more than `life` seconds ago.
  void AutoDestruct();
  // Deactivates `object` with its children and answers it.
  engine::GameObject* DeleteObject(engine::GameObject* object);

  bool IsInitialised() const { return initialised; }
  int Count() const { return static_cast<int>(objects.size()); }
  engine::GameObject* ObjectAt(int i) const { return objects[static_cast<size_t>(i)].get(); }
  float Life() const { return life; }
  engine::GameObject* Folder() const { return folderObject.get(); }
  bool HasAnimation() const { return hasAnimation; }
  bool HasParticleEmitter() const { return hasParticleEmitter; }

 private:
  void Track(engine::GameObject* object);
  engine::GameObject* HandOut(size_t i, const engine::Vector3& position, const engine::Quaternion& rotation);

  std::vector<engine::Ref<engine::GameObject>> objects;
  std::vector<engine::Ref<engine::Transform>> transforms;
  std::vector<float> createdTime;
  float life = 0;
  bool hasAnimation = false;
  bool hasParticleEmitter = false;
  bool initialised = false;
  engine::Ref<engine::GameObject> folderObject;
};

}  // namespace Dunmarsh
