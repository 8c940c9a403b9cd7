#pragma once
// The configured texts of the shell: the app's title, the store page of the more-games link,
// and the daily gift's time service. Read from the text asset "services/settings" (an XML
// document) the first time one is asked for.
#include <string>

struct ServiceSettings {
  std::string appTitle;
  std::string storeLink;
  std::string onlineTimeUrl;
  float onlineTimeTimeout = 3;  // seconds

  static const ServiceSettings& Get();
  // Reads the asset again (tests that register another).
  static void Reload();
};
