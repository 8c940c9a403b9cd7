/*
 * Runs a worker thread that produces random vectors and a frame step that collects and logs them.
 * They share `p` and `taken_` under `o`, while `stopping_` has its own mutex so that a stop
 * request can cut a pause short.
 */
#include "services/ThreadScript.h"

#include <chrono>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/TextForm.h"

// Only the pause lengths are copied: a thread, mutex or condition variable cannot be, so a copy
// begins without a worker.
ThreadScript::ThreadScript(const ThreadScript& other)
    : engine::Behaviour(other), firstPauseMs(other.firstPauseMs), secondPauseMs(other.secondPauseMs) {}

ThreadScript::~ThreadScript() { StopWorker(); }

void ThreadScript::Start() {
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
}

void ThreadScript::Update() {
  std::vector<engine::Vector3> taken;
  {
    std::lock_guard lock(o);
    p = engine::Vector3(800, 800, 800);
    // Swapping empties the shared list at once, so the logging below runs without holding the
    // lock.
    taken.swap(taken_);
  }
  for (const engine::Vector3& v : taken)
    engine::Debug::Log("(" + engine::FormatFloat(v.x) + ", " + engine::FormatFloat(v.y) + ", " +
                       engine::FormatFloat(v.z) + ")");
}

void ThreadScript::OnDestroy() { StopWorker(); }

void ThreadScript::StopWorker() {
  {
    std::lock_guard lock(wakeMutex_);
    // Set under the mutex the wait uses; otherwise the worker could test the flag, miss the notify
    // and sleep out its pause.
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void ThreadScript::Work() {
  auto pause = [this](int ms) {
    std::unique_lock lock(wakeMutex_);
    // wait_for returns the predicate's value, so pause gives true when the time ran out and false
    // once a stop was requested.
    return !wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
  };
  while (pause(firstPauseMs)) {
    std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    float x = unit(random) * 10, y = unit(random) * 10;
    if (!pause(secondPauseMs)) return;
    float z = unit(random) * 10;
    std::lock_guard lock(o);
    p = engine::Vector3(x, y, z);
    taken_.push_back(p);
  }
}
