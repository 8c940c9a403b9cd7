#include "services/Moregames.h"

#include "services/ServiceSettings.h"
#include "services/UrlOpener.h"

void Moregames::Awake() {
  if (Link.empty()) Link = ServiceSettings::Get().storeLink;
}

void Moregames::GoMarket() { UrlOpener::Open(Link); }
