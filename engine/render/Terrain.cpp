/*
 * Finds terrains by searching the scene's objects on each call, with no list of its own to
 * maintain.
 */
#include "engine/render/Terrain.h"

#include "engine/scene/GameObject.h"

namespace engine {

Terrain* Terrain::activeTerrain() { return GameObject::FindObjectOfType<Terrain>(); }

std::vector<Terrain*> Terrain::activeTerrains() { return GameObject::FindObjectsOfType<Terrain>(); }

Vector3 Terrain::GetPosition() const { return transform()->position(); }

}  // namespace engine
