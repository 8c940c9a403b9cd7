// The frame's mesh: streams, one sub-mesh per run of equal material, and when the renderer
// is replaced.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UikitTestSupport.h"
#include "engine/scene/GameObjectCore.h"
#include "uikit/UIMesh.h"
#include "uikit/UISprite.h"

namespace {

using engine::Rect;
using engine::Vector2;
using uikit_test::MakeMaterial;

class UIMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uikit_test::ResetToolkit();
    go = engine::GameObject::Create("UIMesh");
    // Moved off the origin on purpose, so that the position check after Initialize proves a reset
    // and not just a default.
    go->transform()->SetPosition(engine::Vector3(5, 5, 5));
    mesh = go->AddComponent<UIMesh>();
    mesh->Initialize(8);
  }

  // Makes a 10 x 10 quad centred on the position, so {5, 5} covers (0, 0) to (10, 10). The vector
  // holds pointers, so the returned reference stays valid when later calls make the vector grow.
  UISprite& Quad(std::shared_ptr<engine::Material> material, Vector2 position,
                 engine::Color color = engine::Color::white()) {
    auto& q = quads.emplace_back(std::make_unique<UISprite>());
    q->SetMaterial(std::move(material));
    q->SetTextureRect(Rect(0, 0, 64, 64));
    q->SetPosition(position);
    q->SetSize({10, 10});
    q->SetColor(color);
    return *q;
  }
  // Plays one frame by hand: empty the list, add the quads in drawing order, then let DoLateUpdate
  // bring the mesh up to date. Going through RemoveAll each time means that an unchanged list is
  // also taken down and refilled.
  void Rebuild(const std::vector<UISprite*>& list) {
    mesh->RemoveAll();
    for (UISprite* s : list) mesh->Add(s);
    mesh->DoLateUpdate();
  }
  // Returns the live mesh, not a copy, which lets a test write a mark into it and see whether a
  // rebuild wipes it out.
  engine::Mesh& Data() { return *mesh->GetMeshFilter()->sharedMesh(); }

  engine::testing::Sim sim;
  engine::GameObject* go = nullptr;
  UIMesh* mesh = nullptr;
  std::vector<std::unique_ptr<UISprite>> quads;
  // At 128 x 128, the 64 x 64 texture rectangle of a quad spans half the texture, hence the 0.5 in
  // the expected coordinates.
  std::shared_ptr<engine::Material> a = MakeMaterial("A", 128, 128);
  std::shared_ptr<engine::Material> b = MakeMaterial("B", 128, 128);
};

TEST_F(UIMeshTest, InitializePlacesTheObjectAndTurnsShadowsOff) {
  EXPECT_EQ(go->layer, 8);
  EXPECT_EQ(go->transform()->position(), engine::Vector3(0, 0, 0));
  ASSERT_NE(mesh->GetMeshRenderer(), nullptr);
  EXPECT_FALSE(mesh->GetMeshRenderer()->castShadows);
  EXPECT_FALSE(mesh->GetMeshRenderer()->receiveShadows);
  // -1 stands for no frame built yet. It equals no real run count, so the first frame with quads
  // always counts as a change.
  EXPECT_EQ(mesh->SubMeshCount(), -1);
}

TEST_F(UIMeshTest, StreamsFollowDrawOrderWithRunningIndices) {
  UISprite& q0 = Quad(a, {5, 5}, engine::Color::red());
  UISprite& q1 = Quad(a, {25, 5}, engine::Color::green());
  UISprite& q2 = Quad(b, {45, 5});
  UISprite& q3 = Quad(a, {65, 5});
  Rebuild({&q0, &q1, &q2, &q3});

  engine::Mesh& m = Data();
  ASSERT_EQ(m.vertexCount(), 16);
  ASSERT_EQ(m.subMeshCount(), 3);  // A A | B | A
  // Corners run upper-left, upper-right, lower-right, lower-left. Quad i adds 4 * i to the pattern
  // 0, 3, 1, 3, 2, 1, and the numbering goes on across sub-meshes: the third quad starts at 8
  // although it opens sub-mesh 1.
  EXPECT_EQ(m.GetTriangles(0), (std::vector<int>{0, 3, 1, 3, 2, 1, 4, 7, 5, 7, 6, 5}));
  EXPECT_EQ(m.GetTriangles(1), (std::vector<int>{8, 11, 9, 11, 10, 9}));
  EXPECT_EQ(m.GetTriangles(2), (std::vector<int>{12, 15, 13, 15, 14, 13}));
  UISprite* order[] = {&q0, &q1, &q2, &q3};
  for (int i = 0; i < 4; ++i) {
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(m.vertices[static_cast<size_t>(4 * i + c)],
                order[i]->Vertices()[static_cast<size_t>(c)]);
      EXPECT_EQ(m.uv[static_cast<size_t>(4 * i + c)],
                Vector2(order[i]->UV()[static_cast<size_t>(c)].x,
                        order[i]->UV()[static_cast<size_t>(c)].y));
      EXPECT_EQ(m.colors[static_cast<size_t>(4 * i + c)], order[i]->Color());
    }
  }
  EXPECT_EQ(m.vertices[3], engine::Vector3(0, 0, 0));  // q0 lower-left
  EXPECT_EQ(m.uv[0], Vector2(0, 1));                   // q0 upper-left of the texture
  // Texture rectangles count y from the top while v counts from the bottom, so the lower edge at
  // 64 of 128 becomes 1 - 64 / 128 = 0.5.
  EXPECT_EQ(m.uv[2], Vector2(0.5f, 0.5f));
  // Material A is listed twice because only neighbours share a run; joining q3 to the first run
  // would draw it before q2.
  auto mats = mesh->GetMeshRenderer()->sharedMaterials();
  ASSERT_EQ(mats.size(), 3u);
  EXPECT_EQ(mats[0], a);
  EXPECT_EQ(mats[1], b);
  EXPECT_EQ(mats[2], a);
}

TEST_F(UIMeshTest, QuadWithoutMaterialIsLeftOutAndDoesNotSplitARun) {
  UISprite& q0 = Quad(a, {5, 5});
  UISprite& none = Quad(nullptr, {25, 5});
  UISprite& q1 = Quad(a, {45, 5});
  Rebuild({&q0, &none, &q1});
  EXPECT_EQ(Data().vertexCount(), 8);
  EXPECT_EQ(Data().subMeshCount(), 1);
  // q1 follows q0 directly at vertex 4, so the skipped quad leaves no gap in the numbering.
  EXPECT_EQ(Data().vertices[4], q1.Vertices()[0]);
}

TEST_F(UIMeshTest, ClippedQuadsEnterTheMeshCut) {
  UISprite& cut = Quad(a, {5, 5});     // (0, 0)-(10, 10), texture (0, 0)-(64, 64) of 128
  UISprite& gone = Quad(a, {205, 5});  // wholly right of the clip
  cut.SetClip(Rect(4, 0, 100, 100));   // loses 4 pixels on the left
  gone.SetClip(Rect(4, 0, 100, 100));
  Rebuild({&cut, &gone});
  engine::Mesh& m = Data();
  ASSERT_EQ(m.vertexCount(), 8);
  EXPECT_EQ(m.vertices[0], engine::Vector3(4, 10, 0));
  EXPECT_EQ(m.vertices[2], engine::Vector3(10, 0, 0));
  // The cut moves the texture edge by one texel per pixel, 4 of 128, and does not scale by the 64
  // texels shown on 10 pixels. The right edge was not cut and keeps 0.5.
  EXPECT_EQ(m.uv[0], Vector2(4.0f / 128, 1));
  EXPECT_EQ(m.uv[1], Vector2(0.5f, 1));
  // This quad spans x 200 to 210, past the clip's right edge at 104. It keeps its four vertices
  // but all fall on one point, so it covers no area.
  for (int c = 4; c < 8; ++c) {
    EXPECT_EQ(m.vertices[static_cast<size_t>(c)], engine::Vector3(-1, -1, 0));
    EXPECT_EQ(m.uv[static_cast<size_t>(c)], Vector2(0, 0));
  }
  EXPECT_EQ(m.subMeshCount(), 1);  // a collapsed quad still belongs to its run
}

TEST_F(UIMeshTest, StaleQuadsAreRecomputedBeforeTheyAreCopied) {
  UISprite& q = Quad(a, {5, 5});
  Rebuild({&q});
  // The list holds the same quad as before, so the move can only be noticed through the quad
  // itself. The left edge becomes 105 - 5 = 100.
  q.SetPosition({105, 5});
  Rebuild({&q});
  EXPECT_EQ(Data().vertices[3], engine::Vector3(100, 0, 0));
}

TEST_F(UIMeshTest, RendererIsReplacedExactlyWhenTheRunCountChanges) {
  UISprite& q0 = Quad(a, {5, 5});
  UISprite& q1 = Quad(b, {25, 5});
  UISprite& q2 = Quad(a, {45, 5});
  // Compares instance IDs, which differ between components, so a replaced renderer shows up even
  // if its settings are the same.
  auto rendererId = [&] { return mesh->GetMeshRenderer()->GetInstanceID(); };
  uint64_t initial = rendererId();

  Rebuild({&q0});  // first non-empty frame: always replaced
  uint64_t first = rendererId();
  EXPECT_NE(first, initial);
  EXPECT_EQ(mesh->SubMeshCount(), 1);
  EXPECT_TRUE(mesh->GetMeshRenderer()->castShadows);  // the fresh one keeps the defaults
  // The old renderer must be gone by the time the rebuild returns, or the object would carry two.
  EXPECT_EQ(go->GetComponents<engine::MeshRenderer>().size(), 1u);

  Rebuild({&q2, &q0});  // still one run
  EXPECT_EQ(rendererId(), first);

  Rebuild({&q0, &q1});  // two runs
  uint64_t second = rendererId();
  EXPECT_NE(second, first);
  // Same count but other materials and order: the existing renderer stays and just gets the new
  // list.
  Rebuild({&q1, &q2});  // two runs again, other materials
  EXPECT_EQ(rendererId(), second);
  EXPECT_EQ(mesh->GetMeshRenderer()->sharedMaterials()[0], b);

  Rebuild({});  // empty: the mesh empties, the renderer and its materials stay
  EXPECT_EQ(Data().vertexCount(), 0);
  EXPECT_EQ(rendererId(), second);
  EXPECT_EQ(mesh->GetMeshRenderer()->sharedMaterials().size(), 2u);
  // The empty frame does not reset the remembered count, so it is the step from 2 to 3 runs that
  // replaces the renderer next.
  EXPECT_EQ(mesh->SubMeshCount(), 2);

  Rebuild({&q0, &q1, &q2});
  EXPECT_NE(rendererId(), second);
  EXPECT_EQ(go->GetComponents<engine::MeshRenderer>().size(), 1u);
}

// The mesh is rebuilt only for frames whose quads changed, and then shows every kind of change.
TEST_F(UIMeshTest, EveryChangeOfTheQuadsReachesTheMeshAndNothingElseRebuildsIt) {
  UISprite& q0 = Quad(a, {5, 5});
  UISprite& q1 = Quad(a, {25, 5});
  Rebuild({&q0, &q1});
  Data().vertices[0] = engine::Vector3(-7, -7, -7);  // a mark a rebuild would overwrite
  // Same quads, same order, nothing altered: the mark has to survive.
  Rebuild({&q0, &q1});
  EXPECT_EQ(Data().vertices[0], engine::Vector3(-7, -7, -7));

  struct Change {
    const char* what;
    std::function<void()> make;
    std::vector<UISprite*> drawn;
  };
  // The changes add up, each case starting from what the one before left behind. In "position read
  // early", Vertices() brings the corners up to date before the mesh looks, so a check for stale
  // corners alone would miss that move. The last two cases touch no quad and alter only the list.
  std::vector<Change> changes = {
      {"colour", [&] { q1.SetColor(engine::Color::red()); }, {&q0, &q1}},
      {"position", [&] { q0.SetPosition({15, 5}); }, {&q0, &q1}},
      // The corners read before the mesh is built, as a hit test would.
      {"position read early", [&] { q0.SetPosition({35, 5}), q0.Vertices(); }, {&q0, &q1}},
      {"texture", [&] { q1.SetTextureRect(Rect(64, 0, 64, 64)); }, {&q0, &q1}},
      {"material", [&] { q1.SetMaterial(b); }, {&q0, &q1}},
      {"order", [] {}, {&q1, &q0}},
      {"fewer quads", [] {}, {&q1}},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    // Set anew for each case, since the previous rebuild wiped it out. No quad here has a corner
    // at z -7, so a mark still present means that no rebuild took place.
    Data().vertices[0] = engine::Vector3(-7, -7, -7);
    c.make();
    Rebuild(c.drawn);
    EXPECT_NE(Data().vertices[0], engine::Vector3(-7, -7, -7));
    ASSERT_EQ(Data().vertexCount(), static_cast<int>(4 * c.drawn.size()));
    for (size_t i = 0; i < c.drawn.size(); ++i) {
      EXPECT_EQ(Data().vertices[4 * i + 3], c.drawn[i]->Vertices()[3]);
      EXPECT_EQ(Data().colors[4 * i], c.drawn[i]->Color());
      EXPECT_FLOAT_EQ(Data().uv[4 * i].x, c.drawn[i]->UV()[0].x);
    }
  }
  // Only q1 is left in the list, still carrying the red and the material B it got in earlier
  // cases.
  EXPECT_EQ(Data().colors[0], engine::Color::red());
  EXPECT_EQ(mesh->GetMeshRenderer()->sharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{b}));
}

}  // namespace
