#pragma once
// What each registered scene must hold for its components: the objects they find by name or
// path, the tags they find objects by, and the components those objects carry. Each game adds
// its scenes' rows to its own table (one line a scene); the content suite checks every row.
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/GameObjectCore.h"

namespace content_suite {

// An object (found by name or path) that must carry a component.
struct Holds {
  std::string object;
  std::string component;  // the type's name, for messages
  std::function<bool(const engine::GameObject&)> test;
};

std::string TypeName(const std::type_info& type);

// Has<Service>("Main Camera"): the object "Main Camera" carries a Service.
template <class T>
Holds Has(std::string object) {
  return {std::move(object), TypeName(typeid(T)),
          [](const engine::GameObject& go) { return go.GetComponent<T>() != nullptr; }};
}

struct SceneContents {
  std::string scene;
  std::vector<std::string> objects = {};  // names or paths ("Canvas/LogoText")
  std::vector<std::string> tags = {};     // each held by at least one active object
  std::vector<Holds> holds = {};
};

// One table per game; each lives in its own file beside the suite.
std::vector<SceneContents> ShellScenes();
std::vector<SceneContents> ArenaScenes();
std::vector<SceneContents> PartyScenes();
std::vector<SceneContents> SurvivalScenes();

}  // namespace content_suite
