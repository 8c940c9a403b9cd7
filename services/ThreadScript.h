#pragma once
// The one component that starts a background thread. Every 3.1 seconds the worker writes three
// random components into the shared vector `p`, which each frame step resets; both do it under
// the lock `o`. The worker never sleeps holding the lock, so a frame never waits for it long,
// and it is stopped and joined when the component goes. The copies it takes are logged by the
// frame step, on the main thread.
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

class ThreadScript : public engine::Behaviour {
 public:
  static inline engine::Vector3 p = engine::Vector3(0, 0, 0);
  static inline std::mutex o;

  ThreadScript() = default;
  ThreadScript(const ThreadScript& other);
  ~ThreadScript() override;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Pause lengths of the worker, settable for tests.
  int firstPauseMs = 3000;
  int secondPauseMs = 100;

 private:
  void Work();
  void StopWorker();

  std::thread worker_;
  std::mutex wakeMutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::vector<engine::Vector3> taken_;  // under `o`
};
