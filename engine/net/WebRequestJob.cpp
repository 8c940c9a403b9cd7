#include "engine/net/WebRequestJob.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace engine {

struct WebRequestJob::Shared {
  std::mutex mutex;
  std::atomic<bool> done{false};
  WebResult result;
};

WebRequestJob::WebRequestJob(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

WebRequestJob::~WebRequestJob() = default;

std::unique_ptr<WebRequestJob> WebRequestJob::Start(const std::string& url, float timeoutSeconds) {
  auto shared = std::make_shared<Shared>();
  std::thread([shared, url, timeoutSeconds] {
    WebResult result = WebRequest::Get(url, timeoutSeconds);
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->result = std::move(result);
    shared->done = true;
  }).detach();
  return std::unique_ptr<WebRequestJob>(new WebRequestJob(std::move(shared)));
}

bool WebRequestJob::done() const { return shared_->done; }

WebResult WebRequestJob::result() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  if (!shared_->done) return WebResult{false, 0, {}, "the request has not ended yet"};
  return shared_->result;
}

}  // namespace engine
