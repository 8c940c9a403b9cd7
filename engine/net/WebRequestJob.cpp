/*
 * Drives one WebTransfer through a curl multi handle, a little at each poll. Start opens the
 * transfer and attaches it, done() advances it and collects the ending, and the destructor
 * detaches it.
 */
#include "engine/net/WebRequestJob.h"

#include <curl/curl.h>

#include "engine/net/detail/WebTransfer.h"

namespace engine {

std::unique_ptr<WebRequestJob> WebRequestJob::Start(const std::string& url, float timeoutSeconds) {
  auto job = std::unique_ptr<WebRequestJob>(new WebRequestJob());
  job->transfer_ = WebTransfer::Open(url, timeoutSeconds, job->result_);
  // A refused request still gives a job, already done and holding the reason, so the caller has a
  // single path for all endings.
  if (!job->transfer_) {
    job->done_ = true;
    return job;
  }
  CURLM* multi = curl_multi_init();
  if (!multi || curl_multi_add_handle(multi, job->transfer_->handle()) != CURLM_OK) {
    if (multi) curl_multi_cleanup(multi);
    job->transfer_.reset();
    job->result_.error = "the web client could not be started";
    job->done_ = true;
    return job;
  }
  job->multi_ = multi;
  job->result_.error = "the request has not ended yet";
  return job;
}

WebRequestJob::~WebRequestJob() {
  auto* multi = static_cast<CURLM*>(multi_);
  if (!multi) return;
  // The easy handle must leave the multi handle before either is cleaned up; transfer_ is
  // destroyed only after this body.
  if (transfer_) curl_multi_remove_handle(multi, transfer_->handle());
  curl_multi_cleanup(multi);
}

bool WebRequestJob::done() {
  if (done_) return true;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  if (curl_multi_perform(multi, &running) != CURLM_OK) {
    result_ = WebResult{false, 0, {}, "the web client failed"};
    done_ = true;
    return true;
  }
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE || msg->easy_handle != transfer_->handle()) continue;
    // From here done() returns early, so Finish is not run again on the emptied transfer.
    result_ = transfer_->Finish(msg->data.result);
    done_ = true;
  }
  return done_;
}

}  // namespace engine
