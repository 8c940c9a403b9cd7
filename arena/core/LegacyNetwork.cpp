/*
 * Passes vectors and quaternions through a flat list of floats, so a reader must ask for the same
 * types in the sequence in which they were written.
 */
#include "arena/core/LegacyNetwork.h"

#include "engine/core/Log.h"

namespace Dunmarsh {

// Reading past the end gives 0 for each absent component instead of failing.
float LegacyBitStream::Next() { return read_ < values.size() ? values[read_++] : 0.0f; }

void LegacyBitStream::Serialize(engine::Vector3& v) {
  if (isWriting) {
    values.insert(values.end(), {v.x, v.y, v.z});
  } else {
    v.x = Next();
    v.y = Next();
    v.z = Next();
  }
}

void LegacyBitStream::Serialize(engine::Quaternion& q) {
  if (isWriting) {
    values.insert(values.end(), {q.x, q.y, q.z, q.w});
  } else {
    q.x = Next();
    q.y = Next();
    q.z = Next();
    q.w = Next();
  }
}

void LegacyNetworkView::Serialize(LegacyBitStream& stream) {
  // An empty reference or a component without the interface casts to null, and the call does
  // nothing.
  if (auto* target = dynamic_cast<LegacyNetworkObserved*>(observed.get())) target->OnSerializeNetworkView(stream);
}

bool LegacyNetwork::Connect(const std::string& host, int port) {
  engine::Debug::LogWarning("no legacy network in this build: not connecting to " + host + ":" + std::to_string(port));
  return false;
}

}  // namespace Dunmarsh
