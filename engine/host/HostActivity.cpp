/*
 * Sends the game's calls through one process-wide host pointer and formats arguments as JSON for
 * the log. The pointer must be replaced or set to null before its host is destroyed, because Call
 * checks only for null.
 */
#include "engine/host/HostActivity.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {
HostActivity*& CurrentHost() {
  static HostActivity* host = nullptr;
  return host;
}
}  // namespace

HostActivity::~HostActivity() = default;

HostActivity* Host::Current() { return CurrentHost(); }

void Host::SetCurrent(HostActivity* host) { CurrentHost() = host; }

void Host::Call(std::string_view method, std::vector<HostArg> args) {
  HostActivity* host = CurrentHost();
  if (!host) {
    Debug::LogWarning("Host: no host activity for " + std::string(method) + HostArgsJson(args));
    return;
  }
  host->Call(method, std::move(args));
}

std::string HostArgsJson(const std::vector<HostArg>& args) {
  std::string json = "[";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) json += ',';
    // get_if gives null for a text, which then goes through Quote; an int is written bare.
    if (const int* n = std::get_if<int>(&args[i]))
      json += std::to_string(*n);
    else
      json += TraceEvent::Quote(std::get<std::string>(args[i]));
  }
  json += ']';
  return json;
}

}  // namespace engine
