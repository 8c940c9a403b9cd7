#pragma once
// The save file's field encoding, little-endian with no header: int32 (4 bytes), float64
// (8 bytes, the game's floats widened), bool (1 byte; any non-zero byte reads true) and
// string (UTF-8 byte count as a 7-bit variable-length integer, then the bytes).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Dunmarsh {

class SaveWriter {
 public:
  void WriteInt32(int32_t v);
  void WriteDouble(double v);
  void WriteBool(bool v);
  void WriteString(const std::string& s);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads fields from a byte range it does not own. A read past the end, or a string longer
// than kMaxStringBytes, fails: it answers nothing and every later read fails too.
class SaveReader {
 public:
  static constexpr uint32_t kMaxStringBytes = 1024;

  explicit SaveReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  std::optional<int32_t> ReadInt32();
  std::optional<double> ReadDouble();
  std::optional<bool> ReadBool();
  std::optional<std::string> ReadString();

  bool Failed() const { return failed_; }
  size_t Remaining() const { return failed_ ? 0 : bytes_.size() - pos_; }

 private:
  bool Take(size_t n);
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace Dunmarsh
