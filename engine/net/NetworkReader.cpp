/*
 * Decodes values, low byte first, from bytes it does not own, so the buffer must outlive the
 * reader and its sub-readers. Need guards the reads and keeps the failure set once one has failed.
 */
#include "engine/net/NetworkReader.h"

#include <cstring>

namespace engine {

bool NetworkReader::Need(size_t n) {
  // Subtracting avoids the wrap that pos_ + n could have for a huge n; pos_ never exceeds size_.
  if (failed_ || size_ - pos_ < n) {
    failed_ = true;
    return false;
  }
  return true;
}

uint8_t NetworkReader::ReadByte() { return Need(1) ? data_[pos_++] : 0; }

bool NetworkReader::ReadBoolean() {
  uint8_t b = ReadByte();
  if (b > 1) failed_ = true;  // only 0 and 1 are written
  return b == 1;
}

uint16_t NetworkReader::ReadUInt16() {
  if (!Need(2)) return 0;
  uint16_t v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
  pos_ += 2;
  return v;
}

float NetworkReader::ReadSingle() {
  if (!Need(4)) return 0;
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
  pos_ += 4;
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

double NetworkReader::ReadDouble() {
  if (!Need(8)) return 0;
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
  pos_ += 8;
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

uint32_t NetworkReader::ReadPackedUInt32() {
  uint64_t v = ReadPackedUInt64();
  if (v > 0xffffffffull) {
    failed_ = true;
    return 0;
  }
  return static_cast<uint32_t>(v);
}

// Seven bits per byte, lowest first, with the high bit meaning more follow: 0xAC 0x02 gives 44 +
// (2 << 7) = 300.
uint64_t NetworkReader::ReadPackedUInt64() {
  uint64_t v = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    if (!Need(1)) return 0;
    uint8_t b = data_[pos_++];
    v |= static_cast<uint64_t>(b & 0x7f) << shift;
    if (!(b & 0x80)) return v;
  }
  failed_ = true;  // more than ten bytes: not something the writer makes
  return 0;
}

std::string NetworkReader::ReadString() {
  uint32_t n = ReadPackedUInt32();
  // If reading the length failed, n is 0 and Need still refuses it.
  if (n > kMaxTextBytes || !Need(n)) {
    failed_ = true;
    return {};
  }
  std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
  pos_ += n;
  return s;
}

NetworkReader NetworkReader::ReadSubReader(size_t size) {
  if (!Need(size)) {
    NetworkReader bad;
    bad.failed_ = true;
    return bad;
  }
  NetworkReader sub(data_ + pos_, size);
  sub.lookup = lookup;
  // Skips the whole block however much the sub-reader uses; a failure inside it does not mark this
  // reader.
  pos_ += size;
  return sub;
}

}  // namespace engine
