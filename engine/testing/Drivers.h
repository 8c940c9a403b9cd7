#pragma once
// The frame loop's feeds for headless runs: scripted input and the simulated host. Both act at
// the start of each frame, by the real (unscaled) time of the run, so a script still reaches a
// game whose time is stopped (a pause or revive panel).
#include <memory>
#include <string>

#include "engine/host/SimulatedHost.h"
#include "engine/input/InputScript.h"
#include "engine/scene/Runtime.h"

namespace engine::testing {

class InputDriver : public Subsystem {
 public:
  void SetScript(InputScript script) { script_ = std::move(script); }
  InputScript& script() { return script_; }
  void BeginFrame() override;

 private:
  InputScript script_;
};

// Owns the simulated host, makes it the current host and delivers its due answers, each a
// method name with one text argument, to the host answer receivers of the object named by the
// preference "Lname" when it names a live object, else of the main camera's object.
class HostDriver : public Subsystem {
 public:
  HostDriver();
  ~HostDriver() override;
  SimulatedHost& host() { return host_; }
  void BeginFrame() override;
  // Delivers every answer due by now at once (tests).
  void DeliverDue();

 private:
  SimulatedHost host_;
};

}  // namespace engine::testing
