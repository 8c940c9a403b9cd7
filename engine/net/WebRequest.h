#pragma once
// A blocking text GET. Remote addresses need https; plain http is allowed only for loopback
// hosts (localhost, 127.0.0.0/8, ::1). The call waits at most the timeout and never follows
// redirects. Every failure is a result, never an exception or a hang.
#include <string>
#include <string_view>

namespace engine {

struct WebResult {
  bool ok = false;      // the reply arrived with a 2xx status
  int status = 0;       // the HTTP status, 0 when no reply arrived
  std::string body;     // the reply's text (also for error statuses)
  std::string error;    // why it failed; empty when ok
};

class WebRequest {
 public:
  // Replies larger than this are cut off with an error.
  static constexpr size_t kMaxBodyBytes = 16u << 20;

  static WebResult Get(const std::string& url, float timeoutSeconds);
  static bool IsLoopbackHost(std::string_view host);
};

}  // namespace engine
