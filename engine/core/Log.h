#pragma once
// The debug log: info, warning and error lines. Sinks (a test capture, the trace) see every
// line; with no sink attached, warnings and errors go to stderr.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class Debug {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Adds a sink and returns its id; sinks are called in the order they were added.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // When set, lines are also echoed to stderr even if sinks are attached.
  static void SetEcho(bool echo);
};

// Records every log line while it lives; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  // True when some line of that level contains the text.
  bool Contains(std::string_view text, LogLevel level) const;
  bool Contains(std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  int sink_;
};

}  // namespace engine
