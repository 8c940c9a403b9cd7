#pragma once
// The frame loop's host feed: owns the simulated host, makes it the current host, and at the
// start of each frame delivers its due answers, each a method name with one text argument, to
// the host answer receivers of the object named by the preference "Lname" when it names a
// live object, else of the main camera's object. It goes by the real (unscaled) time of the
// run, so a game whose time is stopped (a pause or revive panel) still gets its answers.
#include "engine/host/SimulatedHost.h"
#include "engine/scene/Runtime.h"

namespace engine {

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

}  // namespace engine
