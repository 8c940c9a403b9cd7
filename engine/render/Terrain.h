#pragma once
// A terrain in the scene: its data (size and trees) placed with its lower corner at the
// object's position. Data only: nothing is drawn, and the ground is flat at the object's
// height. Pair it with a TerrainCollider (engine/physics) holding the same data for its ground.
#include <memory>
#include <vector>

#include "engine/assets/TerrainData.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Terrain : public Behaviour {
 public:
  Terrain() = default;
  Terrain(const Terrain&) = default;  // a copy shares the data, as every holder does

  std::shared_ptr<TerrainData> terrainData;

  // The first active, enabled terrain in scene order; null when there is none.
  static Terrain* activeTerrain();
  static std::vector<Terrain*> activeTerrains();

  // The world position of the terrain's lower corner (its object's position).
  Vector3 GetPosition() const;
};

}  // namespace engine
