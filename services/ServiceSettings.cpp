/*
 * Loads the shell's settings into a function-local static on first use and answers later Get calls
 * from it. A missing asset or a parse error leaves the struct's defaults in place.
 */
#include "services/ServiceSettings.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "engine/core/Xml.h"

namespace {

ServiceSettings Read() {
  ServiceSettings s;
  auto asset = engine::Resources::LoadText("services/settings");
  if (!asset) return s;
  engine::XmlDocument doc;
  std::string error;
  if (!doc.Parse(asset->text, &error)) {
    engine::Debug::LogError("services/settings: " + error);
    return s;
  }
  engine::XmlElement root = doc.Root();
  s.appTitle = engine::Trim(root.Child("AppTitle").InnerText());
  s.storeLink = engine::Trim(root.Child("StoreLink").InnerText());
  s.onlineTimeUrl = engine::Trim(root.Child("OnlineTimeUrl").InnerText());
  // Text that does not parse, or a value of zero or less, keeps the 3-second default.
  if (auto timeout = engine::ParseFloat(root.Child("OnlineTimeTimeout").InnerText()); timeout && *timeout > 0)
    s.onlineTimeTimeout = *timeout;
  return s;
}

ServiceSettings& Cached() {
  static ServiceSettings settings = Read();
  return settings;
}

}  // namespace

const ServiceSettings& ServiceSettings::Get() { return Cached(); }

// Assigns into the same static object, so references already handed out by Get stay valid and show
// the new values.
void ServiceSettings::Reload() { Cached() = Read(); }
