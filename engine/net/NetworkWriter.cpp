/*
 * Appends values to the buffer byte by byte with shifts, so the layout does not depend on the
 * machine's byte order.
 */
#include "engine/net/NetworkWriter.h"

#include <cstring>

namespace engine {

void NetworkWriter::Write(uint16_t value) {
  buffer_.push_back(static_cast<uint8_t>(value));
  buffer_.push_back(static_cast<uint8_t>(value >> 8));
}

void NetworkWriter::Write(float value) {
  uint32_t bits;
  // Copies the bit pattern, so the exact value survives, NaN and negative zero included.
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 4; ++i) buffer_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void NetworkWriter::Write(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) buffer_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void NetworkWriter::WritePackedUInt32(uint32_t value) { WritePackedUInt64(value); }

void NetworkWriter::WritePackedUInt64(uint64_t value) {
  // The top bit of a byte says that more follow. 300 becomes 0xAC (its low seven bits, 0x2C, plus
  // 0x80) and then 0x02, while 0 still takes one byte.
  while (value >= 0x80) {
    buffer_.push_back(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  buffer_.push_back(static_cast<uint8_t>(value));
}

void NetworkWriter::Write(std::string_view text) {
  WritePackedUInt32(static_cast<uint32_t>(text.size()));
  buffer_.insert(buffer_.end(), text.begin(), text.end());
}

void NetworkWriter::WriteBytes(const uint8_t* data, size_t size) {
  // With size 0 the data pointer is not used.
  if (size) buffer_.insert(buffer_.end(), data, data + size);
}

void NetworkWriter::WriteBytesAndSize(const uint8_t* data, size_t size) {
  WritePackedUInt32(static_cast<uint32_t>(size));
  WriteBytes(data, size);
}

}  // namespace engine
