#include "engine/net/WebRequestJob.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

// The threads of the requests, joined once they have ended and all at exit (each ends within
// its timeout). Never destroyed: a thread may still be ending while the process exits.
struct Workers {
  std::mutex mutex;
  std::vector<std::thread> threads;
  std::vector<std::thread::id> ended;
};
Workers& All() {
  static Workers* workers = new Workers;
  return *workers;
}

void JoinEnded(Workers& w) {
  for (auto it = w.threads.begin(); it != w.threads.end();) {
    if (std::find(w.ended.begin(), w.ended.end(), it->get_id()) != w.ended.end()) {
      it->join();
      it = w.threads.erase(it);
    } else {
      ++it;
    }
  }
  w.ended.clear();
}

void JoinAllAtExit() {
  std::vector<std::thread> threads;
  {
    std::lock_guard<std::mutex> lock(All().mutex);
    threads = std::move(All().threads);
  }
  for (auto& t : threads) t.join();
}

}  // namespace

struct WebRequestJob::Shared {
  std::mutex mutex;
  std::atomic<bool> done{false};
  WebResult result;
};

WebRequestJob::WebRequestJob(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

WebRequestJob::~WebRequestJob() = default;

std::unique_ptr<WebRequestJob> WebRequestJob::Start(const std::string& url, float timeoutSeconds) {
  // Registered after the library's own clean-up, so it runs before it.
  WebRequest::InitOnce();
  static std::once_flag registered;
  std::call_once(registered, [] { std::atexit(JoinAllAtExit); });
  auto shared = std::make_shared<Shared>();
  Workers& w = All();
  std::lock_guard<std::mutex> lock(w.mutex);
  JoinEnded(w);
  w.threads.emplace_back([shared, url, timeoutSeconds] {
    WebResult result = WebRequest::Get(url, timeoutSeconds);
    {
      std::lock_guard<std::mutex> done(shared->mutex);
      shared->result = std::move(result);
      shared->done = true;
    }
    std::lock_guard<std::mutex> ended(All().mutex);
    All().ended.push_back(std::this_thread::get_id());
  });
  return std::unique_ptr<WebRequestJob>(new WebRequestJob(std::move(shared)));
}

bool WebRequestJob::done() const { return shared_->done; }

WebResult WebRequestJob::result() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  if (!shared_->done) return WebResult{false, 0, {}, "the request has not ended yet"};
  return shared_->result;
}

}  // namespace engine
