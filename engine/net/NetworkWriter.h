#pragma once
// Encodes values into a byte buffer: little-endian fixed-size numbers, variable-length packed
// integers, length-prefixed texts.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class NetworkWriter {
 public:
  void Write(uint8_t value) { buffer_.push_back(value); }
  void Write(bool value) { buffer_.push_back(value ? 1 : 0); }
  void Write(int8_t value) { buffer_.push_back(static_cast<uint8_t>(value)); }
  void Write(uint16_t value);
  void Write(int16_t value) { Write(static_cast<uint16_t>(value)); }
  void Write(float value);
  void Write(double value);
  // 7 bits a byte, low bits first: 1 byte below 128, at most 5 bytes.
  void WritePackedUInt32(uint32_t value);
  void WritePackedUInt64(uint64_t value);
  // Packed length, then the bytes.
  void Write(std::string_view text);
  void WriteBytes(const uint8_t* data, size_t size);
  void WriteBytesAndSize(const uint8_t* data, size_t size);

  const std::vector<uint8_t>& bytes() const { return buffer_; }
  std::vector<uint8_t>& bytes() { return buffer_; }
  const uint8_t* data() const { return buffer_.data(); }
  size_t Position() const { return buffer_.size(); }
  void Clear() { buffer_.clear(); }

 private:
  std::vector<uint8_t> buffer_;
};

}  // namespace engine
