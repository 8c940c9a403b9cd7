#pragma once
// A text GET made on a worker thread, so that the frame goes on while it waits; a routine
// polls done() once a frame. The rules and the result are those of WebRequest::Get. Dropping
// the job does not wait for it: the request ends on its own within its timeout and its result
// is thrown away.
#include <memory>
#include <string>

#include "engine/net/WebRequest.h"

namespace engine {

class WebRequestJob {
 public:
  static std::unique_ptr<WebRequestJob> Start(const std::string& url, float timeoutSeconds);
  ~WebRequestJob();
  WebRequestJob(const WebRequestJob&) = delete;
  WebRequestJob& operator=(const WebRequestJob&) = delete;

  bool done() const;
  // The reply; an empty failure until done().
  WebResult result() const;

 private:
  struct Shared;
  explicit WebRequestJob(std::shared_ptr<Shared> shared);
  std::shared_ptr<Shared> shared_;
};

}  // namespace engine
