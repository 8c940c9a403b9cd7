#pragma once
// The stream a network view's observed component writes its state to, or reads it from. One
// Serialize call per value, in the same order on both sides: writing appends the value,
// reading replaces it with the next one. A read past the end marks the stream failed and
// leaves the value alone.
#include <cstdint>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/net/NetworkReader.h"
#include "engine/net/NetworkWriter.h"

namespace engine {

class BitStream {
 public:
  // An empty stream to write.
  BitStream() = default;
  // A stream that reads what a writing stream wrote (a copy of its bytes).
  explicit BitStream(std::vector<uint8_t> written);
  // The reader points into the stream's own bytes.
  BitStream(const BitStream&) = delete;
  BitStream& operator=(const BitStream&) = delete;

  bool isWriting() const { return writing_; }
  bool isReading() const { return !writing_; }

  void Serialize(bool& value);
  void Serialize(int& value);
  void Serialize(float& value);
  void Serialize(Vector3& value);
  void Serialize(Quaternion& value);

  // What was written so far (or the bytes being read).
  const std::vector<uint8_t>& bytes() const { return writing_ ? writer_.bytes() : read_; }
  bool failed() const { return reader_.failed(); }

 private:
  bool writing_ = true;
  NetworkWriter writer_;
  std::vector<uint8_t> read_;
  NetworkReader reader_;
};

}  // namespace engine
