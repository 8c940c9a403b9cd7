/*
 * Hands a stream to the observed component by looking its handler up by name in that component's
 * method table.
 */
#include "engine/net/NetworkView.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Messages.h"

namespace engine {

bool NetworkView::Serialize(BitStream& stream) {
  Component* target = observed.get();
  const MethodEntry* method = target ? target->MessageTable().Find("OnSerializeNetworkView") : nullptr;
  if (!method) {
    Debug::LogWarning("NetworkView on " + gameObject()->name +
                      (target ? ": the observed component has no OnSerializeNetworkView" : ": nothing is observed"));
    return false;
  }
  // The any holds exactly a BitStream*, so a handler declared with another parameter type is not
  // called and the error below is logged.
  std::any arg = &stream;
  if (!method->Call(*target, &arg).made) {
    Debug::LogError("NetworkView on " + gameObject()->name + ": OnSerializeNetworkView does not take a BitStream*");
    return false;
  }
  return true;
}

}  // namespace engine
