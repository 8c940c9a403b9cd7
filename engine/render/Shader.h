#pragma once
// Shaders by name. Headless every name is found: the record only carries the name, so that
// materials can be given the shader game code asks for.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct Shader {
  std::string name;
  bool isSupported = true;

  // The same record for the same name for the life of the process; never null.
  static std::shared_ptr<Shader> Find(std::string_view name);
};

}  // namespace engine
