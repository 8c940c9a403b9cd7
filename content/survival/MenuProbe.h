#pragma once
#include <string>

#include "content/survival/ChangeTrace.h"
#include "engine/scene/Component.h"

namespace content {

// Traces the survival menu for scripted runs whenever its open page or its list of character
// badges changes ("survmenu"), and the daily gift cells' statuses (0 not yet, 1 can be taken,
// 2 taken) with the gold whenever they change ("gifts"), the room list's rows and the chosen
// match ("rooms"), and the shown connecting panel ("connecting"). Nothing is traced without a
// trace.
class MenuProbe : public engine::Behaviour {
 public:
  void Update() override;

 private:
  ChangeTrace trace_;
  ChangeTrace gifts_;
  ChangeTrace rooms_;
  ChangeTrace connecting_;
};

}  // namespace content
