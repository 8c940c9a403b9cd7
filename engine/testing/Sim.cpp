#include "engine/testing/Sim.h"

#include "engine/prefs/Prefs.h"

namespace engine::testing {

Sim::Sim(int fps) : runtime_(std::make_unique<Runtime>()) {
  runtime_->SetFrameRate(fps);
  Prefs::UseMemoryOnly();
}

Sim::~Sim() = default;

void Sim::Frames(int n) {
  for (int i = 0; i < n; ++i) runtime_->Step();
}

void Sim::Seconds(double s) { runtime_->RunFor(s); }

int Sim::LoadScene(const std::string& name, std::function<void()> build) {
  int index = runtime_->RegisterScene(name, std::move(build));
  runtime_->LoadNow(name);
  return index;
}

void Sim::Author(const std::function<void()>& build) {
  Runtime::AuthoringScope scope(*runtime_);
  build();
}

}  // namespace engine::testing
