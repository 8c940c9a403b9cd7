/*
 * Fills an empty link from the settings on waking, and opens it when GoMarket is called.
 */
#include "services/Moregames.h"

#include "engine/core/Application.h"
#include "services/ServiceSettings.h"

void Moregames::Awake() {
  if (Link.empty()) Link = ServiceSettings::Get().storeLink;
}

void Moregames::GoMarket() { engine::Application::OpenURL(Link); }
