/*
 * Hands out one shared record per name from a process-wide map; the lock covers lookup and
 * insertion together, so threads asking for the same new name share one record.
 */
#include "engine/render/Shader.h"

#include <map>
#include <mutex>

namespace engine {

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
  std::lock_guard lock(mutex);
  auto it = shaders.find(name);
  if (it != shaders.end()) return it->second;
  auto shader = std::make_shared<Shader>();
  shader->name = std::string(name);
  shaders.emplace(shader->name, shader);
  return shader;
}

}  // namespace engine
