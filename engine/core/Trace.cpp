/*
 * Builds each event's text as a run of JSON members and hands the finished event to one
 * process-wide sink. The constructor writes the first member and every later one starts in Key,
 * which puts the comma in front. The sink and its full flag are function-local statics, reached
 * only through their accessors.
 */
#include "engine/core/Trace.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {
// Constructed on first use, so code running during static initialization finds a valid, empty
// sink.
Trace::Sink& CurrentSink() {
  static Trace::Sink sink;
  return sink;
}

// Appends the text as a JSON string; text with nothing to escape (nearly every key and value)
// is copied as it stands.
void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  size_t plain = 0;
  while (plain < text.size()) {
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters below 0x20.
    unsigned char c = static_cast<unsigned char>(text[plain]);
    if (c < 0x20 || c == '"' || c == '\\') break;
    ++plain;
  }
  out.append(text.data(), plain);
  for (unsigned char c : text.substr(plain)) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

}  // namespace

TraceEvent::TraceEvent(std::string_view ev) : kind_(ev) {
  members_.reserve(160);
  members_ = "\"ev\":";
  AppendQuoted(members_, ev);
}

void TraceEvent::Key(std::string_view key) {
  members_ += ',';
  AppendQuoted(members_, key);
  members_ += ':';
}

TraceEvent& TraceEvent::Str(std::string_view key, std::string_view value) {
  Key(key);
  AppendQuoted(members_, value);
  return *this;
}

TraceEvent& TraceEvent::Int(std::string_view key, long long value) {
  Key(key);
  members_ += std::to_string(value);
  return *this;
}

TraceEvent& TraceEvent::Num(std::string_view key, double value) {
  Key(key);
  // JSON has no NaN or infinity, so the key stays with a null value.
  if (!std::isfinite(value)) {
    members_ += "null";
    return *this;
  }
  char buf[64];
  // Writes the shortest text that reads back to the same double, without a terminator; r.ptr marks
  // its end.
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  members_.append(buf, r.ptr);
  return *this;
}

TraceEvent& TraceEvent::Bool(std::string_view key, bool value) {
  Key(key);
  members_ += value ? "true" : "false";
  return *this;
}

TraceEvent& TraceEvent::StrList(std::string_view key, const std::vector<std::string>& values) {
  Key(key);
  members_ += '[';
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) members_ += ',';
    AppendQuoted(members_, values[i]);
  }
  members_ += ']';
  return *this;
}

// The text goes in unchecked and must be one complete JSON value.
TraceEvent& TraceEvent::Raw(std::string_view key, std::string_view json) {
  Key(key);
  members_ += json;
  return *this;
}

std::string TraceEvent::Quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  AppendQuoted(out, text);
  return out;
}

namespace {
bool& Full() {
  static bool full = false;
  return full;
}
}  // namespace

void Trace::SetSink(Sink sink, bool full) {
  // Tested before the move below empties sink. Without a sink the flag is false whatever the
  // caller passed.
  Full() = sink && full;
  CurrentSink() = std::move(sink);
}
bool Trace::Enabled() { return Full(); }
// Ignores the full flag: a sink set with full = false still receives events. Calling an empty
// std::function would throw, hence the test.
void Trace::Emit(const TraceEvent& event) {
  if (auto& sink = CurrentSink()) sink(event);
}

}  // namespace engine
