#pragma once
// A fresh game for one test: its own runtime with a stepped clock, an in-memory preference
// store and a capture of the log.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/SimulatedHost.h"
#include "engine/scene/Runtime.h"

namespace engine::testing {

class Sim {
 public:
  explicit Sim(int fps = 60);
  ~Sim();
  Sim(const Sim&) = delete;
  Sim& operator=(const Sim&) = delete;

  Runtime& rt() { return *runtime_; }
  LogCapture& log() { return log_; }

  void Frames(int n);
  void Seconds(double s);
  float time() const { return static_cast<float>(runtime_->clock().time); }
  int64_t frame() const { return runtime_->clock().frameCount; }

  // Registers a scene under the name and loads it now; returns its build index.
  int LoadScene(const std::string& name, std::function<void()> build);
  // Authors objects as a scene would: all are awoken and enabled when the builder returns.
  void Author(const std::function<void()>& build);

  // The recording host, current for this sim; its answers are delivered at frame starts.
  SimulatedHost& host();
  // Feeds the frame loop with an input script (the program's format); false on a bad script.
  bool Script(std::string_view text);
  bool Script(const std::vector<std::string>& lines);
  // "at T " for the middle of frame `frame` (the first frame is 1), to start script lines.
  std::string At(int64_t frame) const;
  // Steps until frame `frame` has run.
  void RunTo(int64_t frame) { Frames(static_cast<int>(frame - this->frame())); }

 private:
  LogCapture log_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine::testing
