#pragma once
// A terrain's data as an asset: its size and its trees. Data only: the ground is flat (its
// height never varies), so a terrain is a walkable slab of `size` x by z whose surface is the
// terrain object's height. Shared by every terrain and collider that holds it, so a change to
// its trees is seen by all of them and outlives a scene while the data is held.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

struct TreeInstance {
  // Normalised within the terrain: 0..1 across x and z (y of the height range); the world
  // position is Vector3::Scale(position, data.size) + the terrain's position.
  Vector3 position;
  float widthScale = 1;
  float heightScale = 1;
  float rotation = 0;  // radians about y
  Color32 color = Color32(255, 255, 255, 255);
  Color32 lightmapColor = Color32(255, 255, 255, 255);
  int prototypeIndex = 0;
};

struct TerrainData {
  std::string name;
  Vector3 size = Vector3(1000, 600, 1000);  // metres; y is the height range
  // Read and replaced as a whole by game code; the order is the trees' indices.
  std::vector<TreeInstance> treeInstances;

  int treeInstanceCount() const { return static_cast<int>(treeInstances.size()); }
};

}  // namespace engine
