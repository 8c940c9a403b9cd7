#pragma once
// The menu pages' way of wiring a button: it sends the methods, in order, to the target object.
#include <initializer_list>
#include <string>

#include "content/kit/CanvasBuilder.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Button.h"

namespace content {

engine::Button* Bound(kit::CanvasBuilder& canvas, const std::string& path, const kit::RectDef& rect,
                      const std::string& label, engine::GameObject* target, std::initializer_list<const char*> methods,
                      const char* arg = nullptr);

}  // namespace content
