#pragma once
// The ground of a terrain: a static slab one metre thick whose top is the object's height,
// spanning the data's size in x and z from the object's position (the terrain's lower corner).
// It is marked walkable for the navigation mesh. Its box follows the data when the collider is
// enabled and at Refresh, so set terrainData before the object is enabled or call Refresh.
#include <memory>

#include "engine/assets/TerrainData.h"
#include "engine/physics/Collider.h"

namespace engine {

class TerrainCollider : public BoxCollider {
 public:
  TerrainCollider() { navWalkable = true; }
  TerrainCollider(const TerrainCollider&) = default;

  std::shared_ptr<TerrainData> terrainData;

  // Sizes the box from terrainData (a 1 m cube without data).
  void Refresh();

  void OnEnable() override;
};

}  // namespace engine
