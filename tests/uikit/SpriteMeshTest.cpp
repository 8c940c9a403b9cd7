// The 2D sprite scene: its parts, and the layered mesh grouped by layer and material.
#include <gtest/gtest.h>

#include "UikitTestSupport.h"
#include "uikit/Sprite2DManager.h"
#include "uikit/Sprite2DStatic.h"

namespace {

using engine::Rect;
using engine::Vector2;

// Runs a 2D sprite scene frame by frame and inspects the mesh it rebuilds: four vertices per drawn
// sprite, and one sub-mesh for each pair of layer and material. The fixture creates the scene
// manager with its layer settings and owns the sprites; the scene is handed plain pointers to
// them. Changes to the sprites or the list are checked after a frame has run, since that is when
// the mesh and the renderer's materials catch up.
class SpriteSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uikit_test::ResetToolkit();
    sim = std::make_unique<engine::testing::Sim>();
    sim->Author([&] {
      scene = engine::GameObject::Create("Scene2D")->AddComponent<Sprite2DManager>();
      scene->LAYER = 9;
      scene->MAX_SPRITE_LAYER = 4;
    });
  }
  // Builds a sprite without adding it to the scene. The returned reference stays valid as the
  // vector grows, because the vector holds pointers and not the sprites themselves.
  Sprite2DStatic& Make(int layer, const std::shared_ptr<engine::Material>& m, Vector2 at) {
    auto s = std::make_unique<Sprite2DStatic>();
    s->SetSize({10, 10});
    s->SetPosition(at);
    s->SetLayer(layer);
    s->SetImageFrame({m, Rect(0, 0, 10, 10)});
    sprites.push_back(std::move(s));
    return *sprites.back();
  }
  engine::Mesh& Mesh() { return *scene->GetSpriteMesh()->GetMeshFilter()->mesh(); }
  const std::vector<std::shared_ptr<engine::Material>>& Materials() {
    return scene->GetSpriteMesh()->GetMeshRenderer()->sharedMaterials();
  }

  std::unique_ptr<engine::testing::Sim> sim;
  Sprite2DManager* scene = nullptr;
  std::vector<std::unique_ptr<Sprite2DStatic>> sprites;
  std::shared_ptr<engine::Material> M = uikit_test::MakeMaterial("M"),
                                    N = uikit_test::MakeMaterial("N");
};

TEST_F(SpriteSceneTest, BuildsItsMeshAndCamera) {
  SpriteMesh* mesh = scene->GetSpriteMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->gameObject()->name, "SpriteMesh");
  EXPECT_EQ(mesh->transform()->parent(), scene->transform());
  EXPECT_EQ(mesh->gameObject()->layer, 9);
  EXPECT_EQ(mesh->MaxSpriteLayer(), 4);
  EXPECT_FALSE(mesh->GetMeshRenderer()->castShadows);
  SpriteCamera* camera = scene->GetSpriteCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject()->name, "SpriteCamera");
  EXPECT_EQ(camera->GetCamera()->clearFlags, engine::CameraClearFlags::SolidColor);
  EXPECT_EQ(camera->GetCamera()->depth, 0);
  // The mask has just the mesh's own layer bit, so this camera draws nothing from other layers.
  EXPECT_EQ(camera->GetCamera()->cullingMask, 1 << 9);

  // Centre and size: (480, 320) less half of (960, 640) puts the range's corner at (0, 0), so
  // screen and world coordinates coincide.
  scene->SetViewport({480, 320}, {960, 640});
  EXPECT_EQ(camera->Range(), Rect(0, 0, 960, 640));
  EXPECT_EQ(scene->ScreenToWorld({480, 320}), Vector2(480, 320));
}

TEST_F(SpriteSceneTest, SubMeshesGoLayerByLayerAndMaterialByMaterial) {
  Sprite2DStatic& a = Make(1, M, {0, 0});
  Sprite2DStatic& b = Make(0, M, {20, 0});
  Sprite2DStatic& c = Make(1, N, {40, 0});
  Sprite2DStatic& d = Make(1, M, {60, 0});
  Sprite2DStatic& hidden = Make(3, nullptr, {80, 0});  // no material
  Sprite2DStatic& off = Make(5, M, {100, 0});          // beyond the four sprite layers
  for (Sprite* s : std::vector<Sprite*>{&a, &b, &c, &d, &hidden, &off}) scene->Add(s);
  sim->Frames(1);

  // Six sprites are added but four are drawn, giving 4 x 4 = 16 vertices in the groups layer 0 M,
  // layer 1 M and layer 1 N.
  ASSERT_EQ(Mesh().subMeshCount(), 3);
  EXPECT_EQ(Mesh().vertexCount(), 16);
  ASSERT_EQ(Materials().size(), 3u);
  EXPECT_EQ(Materials()[0], M);  // layer 0 first
  EXPECT_EQ(Materials()[1], M);  // then layer 1, materials in order of appearance
  EXPECT_EQ(Materials()[2], N);
  // Each quad is two triangles over its own four vertices, offset by 4 per quad in drawing order:
  // b has 0 to 3, a 4 to 7, d 8 to 11 and c 12 to 15.
  EXPECT_EQ(Mesh().GetTriangles(0), (std::vector<int>{0, 3, 1, 3, 2, 1}));
  // Layer 1's M holds a then d, in list order.
  EXPECT_EQ(Mesh().GetTriangles(1), (std::vector<int>{4, 7, 5, 7, 6, 5, 8, 11, 9, 11, 10, 9}));
  EXPECT_EQ(Mesh().GetTriangles(2), (std::vector<int>{12, 15, 13, 15, 14, 13}));
  // Centre (20, 0) less half the width, plus half the height, with y pointing up.
  EXPECT_EQ(Mesh().vertices[0], engine::Vector3(15, 5, 0));  // b's upper-left corner
  EXPECT_EQ(Mesh().vertices[4], engine::Vector3(-5, 5, 0));  // a's

  // The same sprite twice draws twice; Remove takes one of them out.
  engine::MeshRenderer* renderer = scene->GetSpriteMesh()->GetMeshRenderer();
  // Two quads of six indices each make the 12 expected in N's sub-mesh.
  scene->Add(&c);
  sim->Frames(1);
  EXPECT_EQ(Mesh().GetTriangles(2).size(), 12u);
  scene->Remove(&c);
  sim->Frames(1);
  EXPECT_EQ(Mesh().GetTriangles(2).size(), 6u);
  EXPECT_EQ(scene->GetSpriteMesh()->GetMeshRenderer(), renderer);  // never replaced

  // Corners follow a moved sprite at the next rebuild.
  b.SetPosition({200, 200});
  // The move alone leaves the mesh as it was; the frame rebuilds the corner as 200 - 5 and 200 +
  // 5.
  sim->Frames(1);
  EXPECT_EQ(Mesh().vertices[0], engine::Vector3(195, 205, 0));

  scene->RemoveAll();
  // An empty list is still rebuilt, which is what clears the old vertices.
  sim->Frames(1);
  EXPECT_EQ(Mesh().vertexCount(), 0);
  EXPECT_EQ(Materials().size(), 3u);  // the renderer keeps its materials
}

}  // namespace
