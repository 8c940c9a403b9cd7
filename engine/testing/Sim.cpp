/*
 * Sets up a runtime for one test and drives it by hand. The constructor fixes the frame rate,
 * switches preferences to memory, resets input and fetches the two drivers, which then act as
 * frames are stepped.
 */
#include "engine/testing/Sim.h"

#include <cstdio>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/host/HostDriver.h"
#include "engine/input/InputDriver.h"

namespace engine::testing {

Sim::Sim(int fps) : runtime_(std::make_unique<Runtime>()) {
  runtime_->SetFrameRate(fps);
  Prefs::UseMemoryOnly();
  Input::Reset();
  runtime_->Get<InputDriver>();
  runtime_->Get<HostDriver>();
}

bool Sim::Script(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  return Script(text);
}

std::string Sim::At(int64_t frame) const {
  // Half a frame back avoids rounding at a frame boundary: frame 3 at 60 fps gives 2.5 / 60,
  // written as "at 0.041667 ".
  char buf[48];
  std::snprintf(buf, sizeof buf, "at %.6f ", (frame - 0.5) / runtime_->frameRate());
  return buf;
}

SimulatedHost& Sim::host() { return runtime_->Get<HostDriver>().host(); }

bool Sim::Script(std::string_view text) {
  InputScript script;
  std::string error;
  // Parsing fills a local script, so a bad text leaves the driver's current script in place.
  if (!InputScript::Parse(text, "script", script, error)) {
    Debug::LogError(error);
    return false;
  }
  runtime_->Get<InputDriver>().SetScript(std::move(script));
  return true;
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
  // The scope must stay open for the whole of build and closes when this function returns.
  Runtime::AuthoringScope scope(*runtime_);
  build();
}

}  // namespace engine::testing
