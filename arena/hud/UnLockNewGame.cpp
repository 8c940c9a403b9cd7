/*
 * Binds a Canvas button to CallService, which asks the main camera's Service for video 4, or does
 * nothing without one.
 */
#include "arena/hud/UnLockNewGame.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "services/Service.h"

void UnLockNewGame::Start() {
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Debug::LogWarning("UnLockNewGame on \"" + gameObject()->name + "\", which has no button");
    return;
  }
  // Tested at the click, which may come after this component is gone.
  engine::Ref<UnLockNewGame> self = this;
  button->onClick.AddListener([self] {
    if (self) self->CallService();
  });
}

void UnLockNewGame::CallService() {
  if (Service* service = Service::OfMainCamera()) service->CallVideo(4);
}
