/*
 * Defines the "ResourceConfig" template, whose registry points at the arena's templates, and puts
 * one lasting copy of it into the running game on demand.
 */
#include "content/arena/ArenaResources.h"

#include "arena/core/ResourceConfigScript.h"
#include "content/arena/ArenaTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObjectCore.h"

namespace content {

void DefineArenaResources(engine::Runtime& runtime) {
  DefineArenaTemplates(runtime);
  runtime.DefineTemplate(kResourceConfigTemplate, [&runtime] {
    // The holder first: the templates it points at are authored after it, so it stays the
    // template's root.
    engine::GameObject* holder = engine::GameObject::Create(kResourceConfigTemplate);
    auto* registry = holder->AddComponent<ResourceConfigScript>();
    registry->configXml = engine::Resources::LoadText(kArenaConfigText);
    FillRegistry(runtime, *registry);
  });
}

void EnsureResourceConfig() {
  if (engine::GameObject::Find(kResourceConfigTemplate)) return;
  engine::GameObject* prefab = engine::Runtime::Current().GetTemplate(kResourceConfigTemplate);
  if (!prefab) return;
  engine::GameObject* copy = engine::GameObject::Instantiate(prefab);
  // The check at the top finds the registry by this exact name, so a copy left under another name
  // would be followed by a second one on the next call.
  copy->name = kResourceConfigTemplate;
  engine::Object::DontDestroyOnLoad(copy);
}

}  // namespace content
