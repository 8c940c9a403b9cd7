#include "engine/net/BitStream.h"

namespace engine {

// read_ must stay declared before reader_, because members are initialised in declaration order
// and the reader takes read_'s address and size.
BitStream::BitStream(std::vector<uint8_t> written)
    : writing_(false), read_(std::move(written)), reader_(read_.data(), read_.size()) {}

void BitStream::Serialize(bool& value) {
  if (writing_) {
    writer_.Write(value);
    return;
  }
  bool v = reader_.ReadBoolean();
  if (!reader_.failed()) value = v;
}

void BitStream::Serialize(int& value) {
  if (writing_) {
    // The cast to unsigned and back keeps negative values: -1 travels as 4294967295.
    writer_.WritePackedUInt32(static_cast<uint32_t>(value));
    return;
  }
  uint32_t v = reader_.ReadPackedUInt32();
  if (!reader_.failed()) value = static_cast<int>(v);
}

void BitStream::Serialize(float& value) {
  if (writing_) {
    writer_.Write(value);
    return;
  }
  float v = reader_.ReadSingle();
  if (!reader_.failed()) value = v;
}

void BitStream::Serialize(Vector3& value) {
  // Works on a copy so that a read failing after x or y doesn't leave value half replaced.
  Vector3 v = value;
  Serialize(v.x);
  Serialize(v.y);
  Serialize(v.z);
  if (!failed()) value = v;
}

void BitStream::Serialize(Quaternion& value) {
  Quaternion q = value;
  Serialize(q.x);
  Serialize(q.y);
  Serialize(q.z);
  Serialize(q.w);
  if (!failed()) value = q;
}

}  // namespace engine
