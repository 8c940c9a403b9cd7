#pragma once
// The network layer's transform synchronisation. The games move their networked objects through
// synchronised variables of their own, so this component does nothing: it is there for the
// objects that carry it, and keeps the object's network behaviours in the same order on every
// side.
#include "engine/net/NetworkBehaviour.h"

namespace engine {

class NetworkTransform : public NetworkBehaviour {
 public:
  NetworkTransform() = default;
  NetworkTransform(const NetworkTransform&) = default;
};

}  // namespace engine
