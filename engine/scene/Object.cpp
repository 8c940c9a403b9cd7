/*
 * Gives each object its id and life token, passes destroy requests to the current runtime, and
 * keeps a per-thread chain of active handle recorders, linked through previous_.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Runtime.h"

namespace engine {
namespace {
uint64_t gNextId = 1;
thread_local RefRemap* gRemap = nullptr;
}  // namespace

Object::Object() : id_(gNextId++), token_(std::make_shared<LifeToken>()) { token_->object = this; }

Object::Object(const Object&) : Object() {}

Object::~Object() { Kill(); }

void Object::Kill() {
  if (token_) token_->object = nullptr;
}

void Object::Destroy(Object* object, float delay) {
  if (object) Runtime::Current().Destroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
  if (object) Runtime::Current().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
  if (object) Runtime::Current().KeepAlive(object);
}

RefRemap* RefRemap::Active() { return gRemap; }
RefRemap::RefRemap() : previous_(gRemap) { gRemap = this; }
// Recorders must end in reverse order of their start, since each puts back the one it found.
RefRemap::~RefRemap() { gRemap = previous_; }

}  // namespace engine
