#pragma once
// One checked and configured GET, shared by the blocking request and the request polled from
// the frame: the address rules and option settings are made once, and the ending is read the
// same way whichever drove the transfer.
#include <curl/curl.h>

#include <memory>
#include <string>

#include "engine/net/WebRequest.h"

namespace engine {

class WebTransfer {
 public:
  // Null, with the reason in `failure`, when the address or timeout is refused.
  static std::unique_ptr<WebTransfer> Open(const std::string& url, float timeoutSeconds, WebResult& failure);
  ~WebTransfer();
  WebTransfer(const WebTransfer&) = delete;
  WebTransfer& operator=(const WebTransfer&) = delete;

  CURL* handle() const { return handle_; }
  // The result once the transfer ended with the given CURLcode.
  WebResult Finish(int curlCode);

 private:
  WebTransfer() = default;
  CURL* handle_ = nullptr;
  std::string url_;
  long timeoutMs_ = 0;
  WebResult result_;
  char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
