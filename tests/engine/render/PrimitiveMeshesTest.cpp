#include "engine/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct ShapeCase {
  PrimitiveType type;
  Vector3 size;
  Vector3 center;
  int axis;
  Vector3 boundsSize;  // what the mesh spans
};

class PrimitiveShapes : public ::testing::TestWithParam<ShapeCase> {};

// Every shape spans what it was asked for, and each of its triangles faces away from its
// centre (all of them are convex), with unit normals pointing the same way.
TEST_P(PrimitiveShapes, SpanTheirSizeAndFaceOutwards) {
  const ShapeCase& c = GetParam();
  auto mesh = PrimitiveMesh(c.type, c.size, c.center, c.axis);
  ASSERT_TRUE(mesh);
  const std::vector<int> tris = mesh->triangles();
  ASSERT_FALSE(tris.empty());
  ASSERT_EQ(tris.size() % 3, 0u);
  ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
  ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
  EXPECT_NEAR((mesh->bounds.center - c.center).magnitude(), 0, 1e-4f);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(mesh->bounds.size[k], c.boundsSize[k], 1e-4f) << "axis " << k;
  for (size_t i = 0; i < tris.size(); i += 3) {
    const Vector3 a = mesh->vertices[tris[i]], b = mesh->vertices[tris[i + 1]], d = mesh->vertices[tris[i + 2]];
    const Vector3 face = Vector3::Cross(b - a, d - a);
    const Vector3 out = (a + b + d) * (1.0f / 3) - c.center;
    // Flat shapes have no inside: their face is the side the normal names.
    const bool flat = c.boundsSize.x == 0 || c.boundsSize.y == 0 || c.boundsSize.z == 0;
    const Vector3 towards = flat ? mesh->normals[tris[i]] : out;
    EXPECT_GT(Vector3::Dot(face, towards), 0) << "triangle " << i / 3;
    EXPECT_GT(Vector3::Dot(mesh->normals[tris[i]], face), 0) << "triangle " << i / 3;
  }
  for (const Vector3& n : mesh->normals) EXPECT_NEAR(n.magnitude(), 1, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveShapes,
    ::testing::Values(ShapeCase{PrimitiveType::Cube, {2, 3, 4}, {1, 0, -1}, 1, {2, 3, 4}},
                      ShapeCase{PrimitiveType::Sphere, {1, 1, 1}, {}, 1, {1, 1, 1}},
                      ShapeCase{PrimitiveType::Capsule, {1, 3, 0}, {0, 1.5f, 0}, 1, {1, 3, 1}},
                      ShapeCase{PrimitiveType::Capsule, {0.8f, 2, 0}, {}, 0, {2, 0.8f, 0.8f}},
                      // A capsule shorter than its width is a sphere.
                      ShapeCase{PrimitiveType::Capsule, {1, 0.2f, 0}, {}, 1, {1, 1, 1}},
                      ShapeCase{PrimitiveType::Cylinder, {0.5f, 0.1f, 0}, {}, 2, {0.5f, 0.5f, 0.1f}},
                      ShapeCase{PrimitiveType::Plane, {10, 0, 6}, {}, 1, {10, 0, 6}},
                      ShapeCase{PrimitiveType::Quad, {1, 2, 0}, {}, 1, {1, 2, 0}},
                      // Sizes below zero are taken as their magnitude.
                      ShapeCase{PrimitiveType::Cube, {-1, 1, -2}, {}, 1, {1, 1, 2}}));

TEST(PrimitiveMeshes, AreBuiltOncePerShapeAndShared) {
  ClearPrimitiveMeshes();
  auto a = PrimitiveMesh(PrimitiveType::Cube, {1, 2, 3});
  auto b = PrimitiveMesh(PrimitiveType::Cube, {1, 2, 3});
  EXPECT_EQ(a, b);
  EXPECT_EQ(PrimitiveMeshBuilds(), 1);
  EXPECT_NE(PrimitiveMesh(PrimitiveType::Cube, {1, 2, 3}, {0, 1, 0}), a);
  EXPECT_NE(PrimitiveMesh(PrimitiveType::Sphere, {1, 2, 3}), a);
  EXPECT_EQ(PrimitiveMeshBuilds(), 3);
  // The standard shapes are the sized ones of their standard size.
  EXPECT_EQ(PrimitiveMesh(PrimitiveType::Capsule), PrimitiveMesh(PrimitiveType::Capsule, {1, 2, 1}));
  // An axis out of range is the up axis.
  EXPECT_EQ(PrimitiveMesh(PrimitiveType::Cylinder, {1, 2, 1}, {}, 7), PrimitiveMesh(PrimitiveType::Cylinder));
}

}  // namespace
}  // namespace engine
