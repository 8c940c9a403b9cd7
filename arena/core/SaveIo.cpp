/*
 * The writer appends fields to a growing byte vector, and the reader walks a borrowed range with a
 * cursor, asking Take for room before it touches any byte. Fields carry no tag or type, so they
 * must be read in exactly the order and types they were written. Failure is sticky, so a caller
 * can read several fields and check once at the end.
 */
#include "arena/core/SaveIo.h"

#include <bit>
#include <cstring>

namespace Dunmarsh {

void SaveWriter::WriteInt32(int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  // Shifting rather than copying memory fixes the byte order on any machine: 1 is stored as 01 00
  // 00 00.
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void SaveWriter::WriteDouble(double v) {
  uint64_t u = std::bit_cast<uint64_t>(v);
  for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void SaveWriter::WriteBool(bool v) { bytes_.push_back(v ? 1 : 0); }

void SaveWriter::WriteString(const std::string& s) {
  uint32_t n = static_cast<uint32_t>(s.size());
  // Seven bits go out per byte, lowest first, with the top bit meaning more follow: 300 becomes AC
  // 02.
  while (n >= 0x80) {
    bytes_.push_back(static_cast<uint8_t>(n | 0x80));
    n >>= 7;
  }
  bytes_.push_back(static_cast<uint8_t>(n));
  bytes_.insert(bytes_.end(), s.begin(), s.end());
}

bool SaveReader::Take(size_t n) {
  // Subtracting from the size cannot wrap, because pos_ never passes the end, whereas pos_ + n
  // could. Take does not move the cursor; each reader does.
  if (failed_ || bytes_.size() - pos_ < n) {
    failed_ = true;
    return false;
  }
  return true;
}

std::optional<int32_t> SaveReader::ReadInt32() {
  if (!Take(4)) return std::nullopt;
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes_[pos_ + i]) << (8 * i);
  pos_ += 4;
  return static_cast<int32_t>(u);
}

std::optional<double> SaveReader::ReadDouble() {
  if (!Take(8)) return std::nullopt;
  uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
  pos_ += 8;
  return std::bit_cast<double>(u);
}

std::optional<bool> SaveReader::ReadBool() {
  if (!Take(1)) return std::nullopt;
  return bytes_[pos_++] != 0;
}

std::optional<std::string> SaveReader::ReadString() {
  uint32_t n = 0;
  for (int shift = 0;; shift += 7) {
    // Five groups hold any 32-bit count; more is not a length this file can carry.
    if (shift > 28 || !Take(1)) {
      failed_ = true;
      return std::nullopt;
    }
    uint8_t b = bytes_[pos_++];
    n |= static_cast<uint32_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) break;
  }
  // The length is checked before the string is built, so a corrupt count cannot cause a huge
  // allocation.
  if (n > kMaxStringBytes || !Take(n)) {
    failed_ = true;
    return std::nullopt;
  }
  std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
  pos_ += n;
  return s;
}

}  // namespace Dunmarsh
