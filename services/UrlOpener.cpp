/*
 * Hands an address to the installed handler, or logs it when none is set; the handler lives in a
 * function-local static built on first use.
 */
#include "services/UrlOpener.h"

#include "engine/core/Log.h"

namespace {
UrlOpener::Handler& CurrentHandler() {
  static UrlOpener::Handler handler;
  return handler;
}
}  // namespace

void UrlOpener::Open(std::string_view url) {
  std::string address(url);
  if (auto& handler = CurrentHandler()) {
    handler(address);
    return;
  }
  engine::Debug::Log("open address " + address);
}

void UrlOpener::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }
