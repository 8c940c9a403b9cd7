#pragma once
// Decodes what NetworkWriter wrote. Every read is checked against the end of the buffer: a
// read past it returns a zero value and marks the reader failed, and a failed reader reads
// nothing more. Callers check failed() once after reading a whole message.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/net/NetworkTypes.h"

namespace engine {

class GameObject;

// Turns a received instance id into the receiving side's object (server or a client).
class NetObjectLookup {
 public:
  virtual ~NetObjectLookup() = default;
  virtual GameObject* FindLocalObject(NetworkInstanceId id) const = 0;
};

class NetworkReader {
 public:
  // Texts longer than this are refused as malformed.
  static constexpr uint32_t kMaxTextBytes = 1u << 20;

  NetworkReader() = default;
  NetworkReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  uint8_t ReadByte();
  bool ReadBoolean();
  int8_t ReadSByte() { return static_cast<int8_t>(ReadByte()); }
  uint16_t ReadUInt16();
  int16_t ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }
  float ReadSingle();
  double ReadDouble();
  uint32_t ReadPackedUInt32();
  uint64_t ReadPackedUInt64();
  std::string ReadString();
  // A view of the next `size` bytes as a reader of its own; this reader moves past them.
  NetworkReader ReadSubReader(size_t size);

  bool failed() const { return failed_; }
  void Fail() { failed_ = true; }
  size_t Position() const { return pos_; }
  size_t Remaining() const { return failed_ ? 0 : size_ - pos_; }
  size_t Length() const { return size_; }
  bool AtEnd() const { return !failed_ && pos_ == size_; }

  // Where object references are resolved; none resolves every id to no object.
  const NetObjectLookup* lookup = nullptr;

 private:
  bool Need(size_t n);
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace engine
