/*
 * Turns way-point records into marker objects in a first pass, then replaces neighbour names by
 * object pointers in a second, so a point may link to a later one.
 */
#include "content/kit/WayPoints.h"

#include <unordered_map>

#include "content/kit/Shapes.h"
#include "engine/core/Log.h"

namespace content::kit {

std::vector<WayPointObject> WayPoints(const std::vector<WayPointDef>& defs, engine::Transform* parent,
                                      std::string_view tag) {
  std::vector<WayPointObject> out;
  std::unordered_map<std::string, engine::GameObject*> byName;
  // Runs in step with out, index for index. With defs A, A, B the repeat is skipped, so out[1]
  // belongs to B, while defs[1] is still an A.
  std::vector<const WayPointDef*> kept;
  for (const WayPointDef& def : defs) {
    if (byName.count(def.name)) {
      engine::Debug::LogError("way point \"" + def.name + "\" is defined twice; the second is left out");
      continue;
    }
    engine::GameObject* go = Marker(def.name, def.position, parent, std::string(tag));
    byName[def.name] = go;
    kept.push_back(&def);
    out.push_back({go, {}});
  }
  for (size_t i = 0; i < kept.size(); ++i) {
    for (const std::string& name : kept[i]->neighbours) {
      auto it = byName.find(name);
      if (it == byName.end()) {
        engine::Debug::LogError("way point \"" + kept[i]->name + "\" links to unknown way point \"" + name + "\"");
        continue;
      }
      out[i].neighbours.push_back(it->second);
    }
  }
  return out;
}

}  // namespace content::kit
