#pragma once
// The primitive shapes that scenes dress their colliders and bodies with: boxes, spheres,
// capsules, cylinders, planes and quads as ready meshes with normals and uvs.
//
// Each shape of a given size and centre is built once per process and shared by every filter
// that shows it; the meshes are never changed in place (MeshFilter::mesh() copies before an
// edit), so sharing them across runs is safe. Triangles wind as RecalculateNormals expects, so
// their faces look outwards.
#include <memory>

#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

// The standard sizes: a 1 m cube, a sphere of radius 0.5, a capsule and a cylinder of radius
// 0.5 and height 2 along y, a 10 x 10 m plane facing +y, a 1 x 1 m quad in x-y facing -z.
std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type);

// A shape of a given size around a centre, in the space of the object that shows it.
// size: the box's extent (Cube, Plane: x and z; Quad: x and y); for Sphere, Capsule and
// Cylinder size.x is the diameter and size.y the height (both ends included) along `axis`
// (0 = x, 1 = y, 2 = z). A size below zero on any axis is taken as its magnitude.
std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type, const Vector3& size, const Vector3& center = {},
                                          int axis = 1);

// Forgets the shared meshes (a test that counts builds); meshes still held stay valid.
void ClearPrimitiveMeshes();
// How many distinct meshes have been built since the last clear.
int PrimitiveMeshBuilds();

}  // namespace engine
