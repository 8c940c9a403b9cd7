#include "content/arena/ArenaResources.h"

#include "arena/core/ResourceConfigScript.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"

namespace content {

void DefineArenaResources(engine::Runtime& runtime) {
  runtime.DefineTemplate(kResourceConfigTemplate, [] {
    engine::GameObject* holder = engine::GameObject::Create(kResourceConfigTemplate);
    auto* registry = holder->AddComponent<ResourceConfigScript>();
    registry->configXml = engine::Resources::LoadText(kArenaConfigText);
  });
}

}  // namespace content
