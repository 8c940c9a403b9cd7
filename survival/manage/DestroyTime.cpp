/*
 * The delay is read once at the start, so changing Tempo later has no effect.
 */
#include "survival/manage/DestroyTime.h"

#include "engine/scene/GameObjectCore.h"

void DestroyTime::Start() { engine::Object::Destroy(gameObject(), Tempo); }
