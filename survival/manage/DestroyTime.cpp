#include "survival/manage/DestroyTime.h"

#include "engine/scene/GameObject.h"

void DestroyTime::Start() { engine::Object::Destroy(gameObject(), Tempo); }
