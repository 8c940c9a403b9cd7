#pragma once
// The older layer's network view: it names the component whose state it would share, a
// group, and how it would synchronise. With the layer a stub (LegacyNetwork.h) no exchange
// ever happens by itself; Serialize runs one, for code and tests that drive it.
#include "engine/net/BitStream.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

enum class NetworkStateSynchronization { Off, ReliableDeltaCompressed, Unreliable };

class NetworkView : public Behaviour {
 public:
  NetworkView() = default;
  NetworkView(const NetworkView&) = default;

  // The component that writes and reads the state: it declares "OnSerializeNetworkView"
  // taking a BitStream* in its method table.
  Ref<Component> observed;
  int group = 0;
  NetworkStateSynchronization stateSynchronization = NetworkStateSynchronization::ReliableDeltaCompressed;

  // Calls the observed component's "OnSerializeNetworkView" with the stream; false (with a
  // warning) when there is no observed component or it has no such method.
  bool Serialize(BitStream& stream);
};

}  // namespace engine
