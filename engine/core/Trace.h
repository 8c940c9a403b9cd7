#pragma once
// The run's trace: one JSON object per event. Engine parts emit events; the program's sink
// adds the game time and frame and writes them as lines. With no sink, events are dropped.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Builds the fields of one event in the order they are added: {"ev":"scene","name":...}.
class TraceEvent {
 public:
  explicit TraceEvent(std::string_view ev);
  TraceEvent& Str(std::string_view key, std::string_view value);
  TraceEvent& Int(std::string_view key, long long value);
  TraceEvent& Num(std::string_view key, double value);
  TraceEvent& Bool(std::string_view key, bool value);
  TraceEvent& StrList(std::string_view key, const std::vector<std::string>& values);
  // A value that is already JSON text.
  TraceEvent& Raw(std::string_view key, std::string_view json);

  const std::string& Kind() const { return kind_; }
  // The fields as JSON members without braces: "ev":"scene","name":"MapUI".
  const std::string& Members() const { return members_; }

  static std::string Quote(std::string_view text);

 private:
  void Key(std::string_view key);
  std::string kind_;
  std::string members_;
};

class Trace {
 public:
  using Sink = std::function<void(const TraceEvent&)>;
  // Empty to detach. `full` says that the sink writes a trace, so that observers which exist
  // only to trace (the games' probes) should report; a sink that only follows the run (scene
  // loads and log lines for the program's report) passes false.
  static void SetSink(Sink sink, bool full = true);
  // A sink is attached and writes a full trace.
  static bool Enabled();
  static void Emit(const TraceEvent& event);
};

}  // namespace engine
