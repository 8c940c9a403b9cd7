#pragma once
// A text GET that goes on beside the frame: each done() lets the transfer move as far as it
// can without waiting, so a routine can poll it once a frame. The rules and the result are
// those of WebRequest::Get, the timeout included. Dropping the job ends the transfer.
#include <memory>
#include <string>

#include "engine/net/WebRequest.h"

namespace engine {

class WebTransfer;

class WebRequestJob {
 public:
  static std::unique_ptr<WebRequestJob> Start(const std::string& url, float timeoutSeconds);
  ~WebRequestJob();
  WebRequestJob(const WebRequestJob&) = delete;
  WebRequestJob& operator=(const WebRequestJob&) = delete;

  bool done();
  // The reply; a failure saying so until done().
  const WebResult& result() const { return result_; }

 private:
  WebRequestJob() = default;
  std::unique_ptr<WebTransfer> transfer_;
  void* multi_ = nullptr;  // the CURLM that drives the transfer
  bool done_ = false;
  WebResult result_;
};

}  // namespace engine
