/*
 * Hands each log line to the attached sinks in turn, and prints it to stderr when echo is on or
 * when a warning or error finds no sink. Sinks, id counter and echo flag share one state behind a
 * mutex. Log, LogWarning and LogError all go through Write, which calls the sinks only after
 * releasing the lock. LogCapture is such a sink, attached for its own lifetime.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct SinkEntry {
  int id;
  Debug::Sink sink;
};

struct LogState {
  std::mutex mutex;
  std::vector<SinkEntry> sinks;
  int nextId = 1;
  bool echo = false;
};

// Built on first use, so a line logged during static initialisation still finds a constructed
// state.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
  LogLine line{level, std::string(text)};
  std::vector<SinkEntry> sinks;
  bool echo;
  {
    // Copy under the lock so a sink may log or detach itself.
    auto& s = State();
    std::lock_guard lock(s.mutex);
    sinks = s.sinks;
    echo = s.echo;
  }
  for (auto& entry : sinks) entry.sink(line);
  // With no sinks and echo off, an Info line is dropped while a Warning is printed.
  if (echo || (sinks.empty() && level != LogLevel::Info)) {
    std::fprintf(stderr, "[%s] %s\n", ToString(level), line.text.c_str());
  }
}

int Debug::AddSink(Sink sink) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.sinks.push_back({id, std::move(sink)});
  return id;
}

void Debug::RemoveSink(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Debug::SetEcho(bool echo) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

LogCapture::LogCapture() {
  // The sink holds this object's address, so the destructor must detach it and the class cannot be
  // copied.
  sink_ = Debug::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Debug::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
  for (auto& l : lines_)
    if (l.level == level && l.text.find(text) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(std::string_view text) const {
  for (auto& l : lines_)
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (auto& l : lines_) n += l.level == level;
  return n;
}

}  // namespace engine
