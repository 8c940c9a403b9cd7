/*
 * Turns an avatar type into a new scene object by instantiating the matching template of the
 * game's resource registry. The factory holds no state of its own: each call fetches the registry
 * again, so a failed call can simply be repeated later.
 */
#include "arena/core/AvatarFactory.h"

#include "arena/core/GameApp.h"
#include "arena/core/ResourceConfigScript.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"

namespace Dunmarsh {

AvatarFactory* AvatarFactory::GetInstance() {
  static AvatarFactory instance;
  return &instance;
}

engine::GameObject* AvatarFactory::CreateAvatar(AvatarType type) const {
  if (static_cast<int>(type) < 0 || static_cast<int>(type) >= kAvatarCount) return nullptr;
  ResourceConfigScript* registry = GameApp::GetInstance()->GetResourceConfig();
  if (!registry) {
    engine::Debug::LogError("no resource registry to build an avatar from");
    return nullptr;
  }
  // Points at the registry's own member instead of copying it, so the single emptiness check after
  // the switch serves all avatar types. The default case returns, so the pointer is set by then.
  const ResourceConfigScript::Template* source = nullptr;
  switch (type) {
    case AvatarType::Human: source = &registry->human; break;
    case AvatarType::Plumber: source = &registry->plumbers; break;
    case AvatarType::Nerd: source = &registry->nerd; break;
    case AvatarType::Doctor: source = &registry->doctor; break;
    case AvatarType::Cowboy: source = &registry->cowboy; break;
    case AvatarType::Swat: source = &registry->swat; break;
    case AvatarType::Marine: source = &registry->marine; break;
    case AvatarType::EnegyArmor: source = &registry->enegyArmor; break;
    default: return nullptr;
  }
  if (!*source) {
    engine::Debug::LogError("the resource registry has no template for avatar " +
                            std::to_string(static_cast<int>(type)));
    return nullptr;
  }
  return engine::GameObject::Instantiate(source->get(), engine::Vector3(), engine::Quaternion::identity());
}

}  // namespace Dunmarsh
