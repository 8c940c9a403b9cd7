/*
 * Makes its simulated host the current one for as long as it lives and passes that host's due
 * answers into the scene once a frame. An answer leaves the queue, gets a target by name, and is
 * then offered to the receiving components of that object.
 */
#include "engine/host/HostDriver.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/host/HostActivity.h"
#include "engine/host/HostTarget.h"
#include "engine/scene/GameObjectCore.h"

namespace engine {
namespace {

GameObject* FindLive(const std::string& name) {
  for (auto& go : Runtime::Current().objects())
    if (go && !go->IsDestroying() && go->name == name) return go.get();
  return nullptr;
}

}  // namespace

HostDriver::HostDriver() { Host::SetCurrent(&host_); }

HostDriver::~HostDriver() {
  // The comparison keeps this destructor from clearing another host that was made current later.
  if (Host::Current() == &host_) Host::SetCurrent(nullptr);
}

void HostDriver::BeginFrame() { DeliverDue(); }

void HostDriver::DeliverDue() {
  Runtime& rt = Runtime::Current();
  // The due answers are taken out as one batch, so an answer scheduled by a receiver inside this
  // loop waits for the next delivery, even with delay 0.
  for (HostAnswer& answer : host_.TakeDue(Time::unscaledTimeAsDouble())) {
    // Looked up again for each answer, since an earlier receiver may have renamed or destroyed
    // objects.
    GameObject* camera = rt.MainCameraObject();
    std::string target = ChooseAnswerTarget([](const std::string& n) { return FindLive(n) != nullptr; },
                                            camera ? camera->name : std::string());
    Trace::Emit(TraceEvent("answer").Str("target", target).Str("method", answer.method).Str("arg", answer.arg));
    GameObject* go = target.empty() ? nullptr : FindLive(target);
    if (!go) {
      Debug::LogWarning("host answer " + answer.method + " dropped: no object to receive it");
      continue;
    }
    // Only receivers of host answers are reached; the host calls nothing else by name.
    std::vector<Ref<Component>> receivers;
    // Collected before a handler runs, so a handler that changes the component list cannot disturb
    // this iteration.
    for (auto& c : go->components())
      if (!c->IsDestroying() && dynamic_cast<HostAnswerReceiver*>(c.get())) receivers.emplace_back(c.get());
    bool taken = false;
    // The |= does not short-circuit: later receivers get the answer even when an earlier one took
    // it.
    for (auto& ref : receivers)
      if (auto* r = dynamic_cast<HostAnswerReceiver*>(ref.get())) taken |= r->HandleHostAnswer(answer.method, answer.arg);
    if (!taken) Debug::LogWarning("host answer " + answer.method + " reached no receiver on " + target);
  }
}

}  // namespace engine
