/*
 * Hides the drag image late in the frame once the pointer locks or its owner is gone or inactive.
 */
#include "survival/world/DragIconHanddle.h"

#include "engine/scene/GameObjectCore.h"
#include "survival/manage/MouseLock.h"

void DragIconHanddle::LateUpdate() {
  engine::GameObject* owner = Owner.get();
  if (MouseLock::mouseLocked || !owner || !owner->activeInHierarchy()) gameObject()->SetActive(false);
}
