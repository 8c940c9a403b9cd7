#pragma once
// The engine's older network layer, as far as the arena's unused multiplayer pieces need it,
// until the engine carries it: no sockets are opened, a connection attempt always fails, and a
// network view hands its observed component a stream to serialise into.
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Dunmarsh {

// Values in the order they are written; a reading stream gives them back in that order.
class LegacyBitStream {
 public:
  explicit LegacyBitStream(bool writing) : isWriting(writing) {}
  bool isWriting;
  void Serialize(engine::Vector3& v);
  void Serialize(engine::Quaternion& q);
  std::vector<float> values;

 private:
  float Next();
  size_t read_ = 0;
};

// A component that a network view serialises.
class LegacyNetworkObserved {
 public:
  virtual ~LegacyNetworkObserved() = default;
  virtual void OnSerializeNetworkView(LegacyBitStream& stream) = 0;
};

class LegacyNetworkView : public engine::Behaviour {
 public:
  engine::Ref<engine::Behaviour> observed;
  // One serialisation call on the observed component.
  void Serialize(LegacyBitStream& stream);
};

struct LegacyNetwork {
  // Always false: this build has no legacy transport (logged).
  static bool Connect(const std::string& host, int port);
};

}  // namespace Dunmarsh
