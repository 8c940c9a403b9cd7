#pragma once
// The platform's address opener. Headless there is no browser or store app: the default
// handler logs the address; tests and the program may set another.
#include <functional>
#include <string>
#include <string_view>

class UrlOpener {
 public:
  using Handler = std::function<void(const std::string&)>;
  static void Open(std::string_view url);
  // An empty handler restores the default.
  static void SetHandler(Handler handler);
};
