/*
 * Checks the render-side data classes by setting values on them and reading the results back;
 * nothing here compares drawn pixels beyond a blank capture. Most tests build a Sim first, create
 * objects inside its Author callback and then work on the raw pointers that the callback stored.
 * Errors are checked by counting or searching the Sim's log, so a call that is refused has to both
 * leave its data alone and log. Screen size and the data folder are static state rather than part
 * of a test's objects, so tests that change the size put the old one back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

namespace {

// A unit square in the z = 0 plane whose uv equals its x and y. It has no triangles and no
// computed bounds, so a test that needs either must set them itself. Indices {0, 1, 2} and {0, 2,
// 3} cover the square.
std::shared_ptr<Mesh> Quad() {
  auto m = std::make_shared<Mesh>();
  m->name = "Quad";
  m->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  return m;
}

TEST(MeshData, SubMeshesKeepTheirOwnIndexLists) {
  Sim sim;
  auto m = Quad();
  EXPECT_EQ(m->subMeshCount(), 1);
  EXPECT_TRUE(m->SetTriangles({0, 1, 2}, 0));
  // Writing to sub-mesh 2 of a mesh that has one raises the count to 3 and leaves sub-mesh 1 in
  // between with an empty list.
  EXPECT_TRUE(m->SetTriangles({0, 2, 3}, 2));  // grows the count
  EXPECT_EQ(m->subMeshCount(), 3);
  EXPECT_EQ(m->GetTriangles(1), std::vector<int>{});
  EXPECT_EQ(m->GetTriangles(2), (std::vector<int>{0, 2, 3}));
  // The whole-mesh list is the sub-mesh lists joined in order, so the empty one adds nothing.
  EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
  // Shrinking the count drops the index lists past it: the three indices of sub-mesh 2 go, those
  // of sub-mesh 0 stay.
  m->SetSubMeshCount(1);
  EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2}));
  m->Clear();
  EXPECT_EQ(m->vertexCount(), 0);
  // A cleared mesh goes back to one empty sub-mesh, not to zero.
  EXPECT_EQ(m->subMeshCount(), 1);
  EXPECT_TRUE(m->triangles().empty());
}

TEST(MeshData, BadIndexListsAreRefusedAndLeaveTheMeshAlone) {
  Sim sim;
  auto m = Quad();
  m->SetTriangles({0, 1, 2});
  // Four vertices make 0 to 3 the valid indices, so 4 is the first one refused.
  EXPECT_FALSE(m->SetTriangles({0, 1, 4}, 0));  // past the vertices
  EXPECT_FALSE(m->SetTriangles({0, 1}, 0));     // not whole triangles
  EXPECT_FALSE(m->SetTriangles({0, 1, 2}, -1));
  EXPECT_TRUE(m->GetTriangles(5).empty());
  EXPECT_EQ(m->GetTriangles(0), (std::vector<int>{0, 1, 2}));
  // Three refused writes and the read of sub-mesh 5 make four errors. The read logs too, although
  // it still returns an empty list.
  EXPECT_EQ(sim.log().Count(LogLevel::Error), 4);
}

TEST(MeshData, BoundsNormalsAndColourForms) {
  auto m = Quad();
  // The fifth vertex stretches the box to x = -1 and z = 2. Its y of 0.5 lies inside the quad's 0
  // to 1 and changes nothing.
  m->vertices.push_back({-1, 0.5f, 2});
  m->RecalculateBounds();
  EXPECT_EQ(m->bounds.min(), Vector3(-1, 0, 0));
  EXPECT_EQ(m->bounds.max(), Vector3(1, 1, 2));
  // The extra vertex goes before the normals are computed, which leaves the flat quad alone.
  m->vertices.pop_back();
  m->SetTriangles({0, 1, 2, 0, 2, 3});
  // For triangle 0, 1, 2 the edges from vertex 0 are (0, 1, 0) and (1, 1, 0), and their cross
  // product is (0, 0, -1).
  m->RecalculateNormals();
  // Clockwise seen from -z: the quad faces the camera that looks along +z.
  EXPECT_EQ(m->normals[0], Vector3(0, 0, -1));
  // Two colours are enough for this check though the quad has four vertices. The byte value 255
  // reads back as 1 in the float form, and colors32() turns the floats into bytes again.
  m->SetColors32({Color32(255, 0, 0, 255), Color32(0, 0, 0, 0)});
  EXPECT_EQ(m->colors[0], Color::red());
  EXPECT_EQ(m->colors32()[1], Color32(0, 0, 0, 0));
}

TEST(RendererMaterials, MaterialIsAnInstanceCopyMadeOnFirstAccess) {
  Sim sim;
  auto shared = std::make_shared<Material>();
  shared->name = "Crate";
  MeshRenderer* a = nullptr;
  MeshRenderer* b = nullptr;
  sim.Author([&] {
    a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  });
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // The first call clones the shared material and puts the clone in the renderer's slot. From then
  // on sharedMaterial() on this renderer gives the clone too, which the check on the copied
  // renderer relies on.
  auto mine = a->material();
  mine->color = Color::red();
  EXPECT_EQ(a->material(), mine);  // made once
  EXPECT_EQ(mine->name, "Crate (Instance)");
  EXPECT_EQ(shared->color, Color::white());
  EXPECT_EQ(b->sharedMaterial(), shared);
  // A copy of the renderer's object makes its own instance again.
  MeshRenderer* copy = GameObject::Instantiate(a);
  // Instantiate carries over the reference in the slot, so the new renderer starts out sharing the
  // first one's instance. Its own first material() call then clones that, red colour included.
  EXPECT_EQ(copy->sharedMaterial(), mine);
  EXPECT_NE(copy->material(), mine);
  EXPECT_EQ(copy->material()->color, Color::red());
  // SetMaterial installs without copying.
  auto given = std::make_shared<Material>();
  // The pointer given here comes back unchanged from material(), because a material installed this
  // way already counts as the renderer's own.
  b->SetMaterial(given);
  EXPECT_EQ(b->material(), given);
}

TEST(RendererMaterials, NamedPropertiesChangeOnTheInstanceOnly) {
  Sim sim;
  auto fade = std::make_shared<Material>("iPhone/AlphaBlend_Color");
  fade->name = "Fade";
  fade->SetColor("_TintColor", Color(0, 0, 0, 1));
  auto base = std::make_shared<Texture>();
  auto wall = std::make_shared<Material>("iPhone/LightMap");
  wall->name = "Wall";
  wall->SetTexture("_texBase", base);
  MeshRenderer* overlay = nullptr;
  MeshRenderer* other = nullptr;
  sim.Author([&] {
    overlay = GameObject::Create("CameraFade")->AddComponent<MeshRenderer>();
    other = GameObject::Create("Other")->AddComponent<MeshRenderer>();
  });
  overlay->SetSharedMaterials({fade, wall});
  other->SetSharedMaterials({fade, wall});

  // The colour comes back by value, so changing its alpha does nothing until it is set again. This
  // first material() call is also what gives slot 0 its instance.
  Color c = overlay->material()->GetColor("_TintColor");
  c.a = 0.25f;
  overlay->material()->SetColor("_TintColor", c);
  EXPECT_FLOAT_EQ(overlay->material()->GetColor("_TintColor").a, 0.25f);
  // Alpha 0.25 was written to the overlay's instance; the shared material keeps the 1 it was
  // authored with.
  EXPECT_FLOAT_EQ(fade->GetColor("_TintColor").a, 1);
  EXPECT_EQ(other->sharedMaterial(), fade);

  // Every slot as its own copy: the second one too, made once and keeping its properties.
  const auto& own = overlay->ownMaterials();
  // An ASSERT and not an EXPECT, since the lines below index slot 1 and must not run on a shorter
  // list.
  ASSERT_EQ(own.size(), 2u);
  EXPECT_NE(own[1], wall);
  EXPECT_EQ(own[1]->name, "Wall (Instance)");
  // The copy holds the same texture object: cloning a material copies its texture references, not
  // the textures.
  EXPECT_EQ(own[1]->GetTexture("_texBase"), base);
  // Both the shader name and the new texture property are changed on the copy. The checks on wall
  // below would fail if the slot still pointed at the shared material.
  own[1]->shader = "iPhone/AlphaBlend_Color";
  own[1]->SetTexture("_MainTex", own[1]->GetTexture("_texBase"));
  EXPECT_EQ(overlay->ownMaterials()[1], own[1]);
  EXPECT_EQ(wall->shader, "iPhone/LightMap");
  EXPECT_EQ(wall->mainTexture, nullptr);
  EXPECT_EQ(other->sharedMaterials()[1], wall);

  // Giving the slot a shared material again makes the next access copy that one.
  overlay->SetSharedMaterial(fade);
  // The earlier instance with alpha 0.25 is no longer in the slot. The new clone is taken from
  // fade, so its alpha is 1 again.
  EXPECT_NE(overlay->material(), fade);
  EXPECT_FLOAT_EQ(overlay->material()->GetColor("_TintColor").a, 1);
}

TEST(RendererMaterials, MeshFilterMeshIsItsOwnCopyOfTheSharedOne) {
  Sim sim;
  auto quad = Quad();
  MeshFilter* f = nullptr;
  sim.Author([&] { f = GameObject::Create("A")->AddComponent<MeshFilter>(); });
  f->SetSharedMesh(quad);
  // The first mesh() call makes the copy, so clearing the vertices empties that copy and not the
  // quad. Afterwards sharedMesh() reports the copy, hence its count of 0.
  f->mesh()->vertices.clear();
  EXPECT_EQ(quad->vertexCount(), 4);
  EXPECT_EQ(f->sharedMesh()->vertexCount(), 0);
  MeshFilter* empty = nullptr;
  sim.Author([&] { empty = GameObject::Create("B")->AddComponent<MeshFilter>(); });
  // A filter that was never given a mesh still returns one that can be filled in, never null here.
  EXPECT_NE(empty->mesh(), nullptr);
}

TEST(RendererBounds, FollowTheTransformAndDecideVisibility) {
  Sim sim;
  // The size shapes the camera's view (960 by 640 is an aspect of 1.5), so it is fixed for the
  // visibility checks and restored on the last line.
  int oldW = Screen::width(), oldH = Screen::height();
  Screen::SetSize(960, 640);
  MeshRenderer* r = nullptr;
  SpriteRenderer* sprite = nullptr;
  Camera* cam = nullptr;
  sim.Author([&] {
    GameObject* go = GameObject::Create("Crate");
    auto quad = Quad();
    // Needed because the renderer's bounds are derived from the mesh's, and Quad() leaves those
    // uncomputed.
    quad->RecalculateBounds();
    go->AddComponent<MeshFilter>()->SetSharedMesh(quad);
    r = go->AddComponent<MeshRenderer>();
    go->transform()->SetPosition(Vector3(10, 0, 0));
    go->transform()->SetLocalScale(Vector3(2, 2, 2));
    sprite = GameObject::Create("Coin")->AddComponent<SpriteRenderer>();
    cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->transform()->SetPosition(Vector3(0, 0, -10));
  });
  // The local box from (0, 0, 0) to (1, 1, 0) is scaled by 2 and then moved by 10 along x, which
  // gives x from 10 to 12 and y from 0 to 2.
  EXPECT_EQ(r->bounds().min(), Vector3(10, 0, 0));
  EXPECT_EQ(r->bounds().max(), Vector3(12, 2, 0));
  // The quad is 10 in front of the camera. Half the view's height there is 10 * tan(30) = 5.77 and
  // half its width 5.77 * 1.5 = 8.66, so a box that starts at x = 10 is outside.
  EXPECT_FALSE(r->isVisible());  // off to the side of a 60-degree view
  r->transform()->SetPosition(Vector3(0, 0, 0));
  EXPECT_TRUE(r->isVisible());
  // A layer's cull distance hides it beyond that distance, along the view or from the eye.
  cam->layerCullDistances[0] = 9.5f;
  // The camera is at z = -10 and the quad at z = 0, a depth of 10: beyond 9.5, but not beyond the
  // 10 set next. A renderer exactly at the distance still shows.
  EXPECT_FALSE(r->isVisible());
  cam->layerCullDistances[0] = 10;
  EXPECT_TRUE(r->isVisible());
  cam->layerCullSpherical = true;
  EXPECT_TRUE(r->isVisible()) << "its corner (0, 0, 0) is 10 from the eye";
  cam->layerCullDistances[0] = 9.9f;
  // In spherical mode the nearest point of the box counts, and here that is the corner straight
  // ahead, 10 from the eye and so past 9.9.
  EXPECT_FALSE(r->isVisible());
  r->gameObject()->layer = 1;
  EXPECT_TRUE(r->isVisible()) << "another layer's distance does not apply";
  r->gameObject()->layer = 0;
  cam->layerCullDistances[0] = 0;
  EXPECT_TRUE(r->isVisible()) << "0 leaves the far plane";
  // Bit n of the mask stands for layer n; ~1 clears bit 0 and keeps all the others.
  cam->cullingMask = ~1;  // not the default layer
  EXPECT_FALSE(r->isVisible());

  auto s = std::make_shared<Sprite>();
  s->rect = Rect(0, 0, 200, 100);
  // With the pivot in the corner the sprite extends only towards +x and +y. Its 200 by 100 rect
  // becomes 2 by 1 units, so 100 pixels make one unit by default.
  s->pivot = Vector2(0, 0);
  sprite->sprite = s;
  EXPECT_EQ(sprite->bounds().min(), Vector3(0, 0, 0));
  EXPECT_EQ(sprite->bounds().max(), Vector3(2, 1, 0));
  // The flip mirrors around the pivot, not the sprite's middle, so x from 0 to 2 becomes -2 to 0.
  sprite->flipX = true;
  EXPECT_EQ(sprite->bounds().min(), Vector3(-2, 0, 0));
  Screen::SetSize(oldW, oldH);
}

TEST(LineRendererData, PositionsByIndexWithBadIndicesLogged) {
  Sim sim;
  LineRenderer* line = nullptr;
  sim.Author([&] { line = GameObject::Create("Laser")->AddComponent<LineRenderer>(); });
  line->SetPositionCount(2);
  line->SetPosition(1, Vector3(0, 0, 5));
  // A count of 2 allows indices 0 and 1. This write is refused and does not grow the line; the
  // read at -1 below gives zero and logs the second error.
  line->SetPosition(2, Vector3(1, 1, 1));
  EXPECT_EQ(line->GetPosition(1), Vector3(0, 0, 5));
  EXPECT_EQ(line->GetPosition(-1), Vector3::zero());
  EXPECT_EQ(sim.log().Count(LogLevel::Error), 2);
  line->SetWidth(0.1f, 0.5f);
  // The widest end is 0.5, half of it 0.25, and the far point lies at z = 5: together 5.25.
  EXPECT_EQ(line->bounds().max().z, 5.25f);  // half the widest width beyond the end
}

// ---- particles --------------------------------------------------------------------------------

ParticleSystem* MakeEmitter(Sim& sim) {
  ParticleSystem* ps = nullptr;
  sim.Author([&] {
    ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.5f;
    // At 20 a second for 0.5 s the emitter makes 10 particles, each living between 0.3 and 0.6 s.
    // The particle tests take their numbers from these settings.
    ps->emissionRate = 20;
    ps->startLifetime = MinMaxValue(0.3f, 0.6f);
  });
  return ps;
}

TEST(ParticleSystemData, AOneShotEmitterEmitsForItsDurationThenDiesOut) {
  Sim sim;
  ParticleSystem* ps = MakeEmitter(sim);
  EXPECT_TRUE(ps->isPlaying());  // play on awake
  sim.Seconds(0.5);
  EXPECT_EQ(ps->emittedCount(), 10);
  EXPECT_GT(ps->particleCount(), 0);
  // Emitting and playing are separate: emission ends with the duration, while the system plays on
  // until its last particle is gone.
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->IsAlive());
  // A particle born at 0.5 s is dead by 1.1 s at the latest, and this brings the run to 1.11 s.
  sim.Seconds(0.61);  // the longest lifetime has passed
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystemData, ALoopingEmitterKeepsItsRateAcrossCycles) {
  Sim sim;
  ParticleSystem* ps = MakeEmitter(sim);
  ps->loop = true;
  // Two full cycles of 0.5 s and half of a third: 1.25 * 20 = 25 particles, and the time within
  // the cycle is 1.25 - 1.0 = 0.25.
  sim.Seconds(1.25);
  EXPECT_EQ(ps->emittedCount(), 25);
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_NEAR(ps->time(), 0.25f, 1e-3f);
  ps->Pause();
  // A paused system emits nothing, so the count stays at 25 for the whole second.
  sim.Seconds(1);
  EXPECT_EQ(ps->emittedCount(), 25);
  EXPECT_TRUE(ps->isPaused());
}

TEST(ParticleSystemData, EmissionOffStillTakesExplicitEmitsAndStopLetsParticlesLive) {
  Sim sim;
  ParticleSystem* ps = MakeEmitter(sim);
  ps->enableEmission = false;
  sim.Seconds(0.2);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->maxParticles = 5;
  // The cap applies to explicit emits as well: of the 8 asked for, 5 fit.
  ps->Emit(8);
  EXPECT_EQ(ps->particleCount(), 5);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive());
  sim.Seconds(0.2);
  EXPECT_EQ(ps->particleCount(), 5);  // no lifetime below 0.3
  // 0.7 s have now passed since the emit, more than the longest lifetime of 0.6 s.
  sim.Seconds(0.5);
  EXPECT_EQ(ps->particleCount(), 0);
}

// ---- settings, shaders, capture ----------------------------------------------------------------

TEST(RenderSettingsData, EachSceneStartsFromTheDefaults) {
  Sim sim;
  auto night = std::make_shared<Material>("Skybox/6 Sided");
  night->SetColor("_Tint", Color::gray());
  // Settings made in the scene's build callback belong to that scene. Loading the next one resets
  // them before its own callback runs, so an empty callback shows the plain defaults.
  sim.LoadScene("Foggy", [&] {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color::gray());
    RenderSettings::SetSkybox(night);
  });
  EXPECT_TRUE(RenderSettings::fog());
  ASSERT_EQ(RenderSettings::skybox(), night);
  // There is no copy on access here, unlike a renderer's material(): a change made through the
  // settings shows on the night material itself.
  RenderSettings::skybox()->SetColor("_Tint", Color::red());
  EXPECT_EQ(night->GetColor("_Tint"), Color::red()) << "the sky is the material itself";
  sim.LoadScene("Clear", [] {});
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

TEST(ShaderData, AnyNameIsFoundAndTheSameRecordComesBack) {
  auto a = Shader::Find("iPhone/SolidTextureBright");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name, "iPhone/SolidTextureBright");
  // Pointer equality matters: a second look-up by the same name must give the existing record, not
  // an equal new one.
  EXPECT_EQ(Shader::Find("iPhone/SolidTextureBright"), a);
  EXPECT_NE(Shader::Find("Unlit/Texture"), a);
}

// Gives each capture test its own temporary folder with the data folder inside it, and a 64 by 32
// screen. The old size is read when the fixture is constructed, before SetUp changes it.
struct CaptureTest : ::testing::Test {
  std::filesystem::path root;
  int oldW = Screen::width(), oldH = Screen::height();
  void SetUp() override {
    // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer to a
    // literal.
    char tmpl[] = "/tmp/trio-capture-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root = tmpl;
    // The data folder is one level below root, which leaves room for a path that is in the
    // temporary folder but outside the data folder.
    Paths::SetDataFolder((root / "data").string());
    Screen::SetSize(64, 32);
  }
  void TearDown() override {
    Screen::SetSize(oldW, oldH);
    std::filesystem::remove_all(root);
  }
  // Width and height from the PNG header.
  static std::pair<uint32_t, uint32_t> PngSize(const std::vector<uint8_t>& png) {
    // Reads four bytes as a big-endian number; 0, 0, 0, 64 gives 64. The bytes are widened to
    // uint32_t before the shift because a plain byte would become a signed int, and a large one
    // shifted by 24 would not fit it.
    auto be = [&](size_t at) {
      return (uint32_t(png[at]) << 24) | (uint32_t(png[at + 1]) << 16) | (uint32_t(png[at + 2]) << 8) | png[at + 3];
    };
    // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // type. Its width is therefore at 16 and its height at 20, and the buffer needs at least 24
    // bytes.
    return {be(16), be(20)};
  }
};

TEST_F(CaptureTest, ReadScreenIsABlankImageOfTheScreensSize) {
  ScreenImage rgba = ScreenCapture::ReadScreen();
  EXPECT_EQ(rgba.width, 64);
  EXPECT_EQ(rgba.height, 32);
  ASSERT_EQ(rgba.rgba.size(), 64u * 32u * 4u);
  EXPECT_EQ(rgba.rgba[3], 255);  // opaque black
  // Asks for three bytes a pixel instead of four: 64 * 32 * 3 = 6144 bytes. The field is called
  // rgba in either form.
  ScreenImage rgb = ScreenCapture::ReadScreen(3);
  EXPECT_EQ(rgb.rgba.size(), 64u * 32u * 3u);
  auto png = ScreenCapture::EncodeToPNG(rgb);
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png[1], 'P');
  EXPECT_EQ(PngSize(png), std::make_pair(64u, 32u));
}

TEST_F(CaptureTest, AMalformedImageEncodesToNothing) {
  Sim sim;
  // 4 by 4 pixels at 4 bytes each take 64 bytes, but the buffer holds 10, so the encoder has to
  // compare the sizes before it reads.
  ScreenImage bad{4, 4, 4, std::vector<uint8_t>(10)};
  EXPECT_TRUE(ScreenCapture::EncodeToPNG(bad).empty());
  EXPECT_EQ(sim.log().Count(LogLevel::Error), 1);
}

TEST_F(CaptureTest, ScreenshotsAreSavedUnderTheDataFolderOnly) {
  Sim sim;
  // The factor 2 scales the 64 by 32 screen to a 128 by 64 picture. The test never makes the
  // Avatar folder, so saving has to create it.
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot("Avatar/me_photo.png", 2));
  std::vector<uint8_t> bytes;
  // The last argument limits how much may be read, here 16 MiB.
  ASSERT_TRUE(Files::ReadBytes(Paths::DataFolder() + "/Avatar/me_photo.png", bytes, size_t{16} << 20));
  EXPECT_EQ(PngSize(bytes), std::make_pair(128u, 64u));
  // An absolute path beside the data folder: the call must fail, log and write no file.
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot((root / "outside.png").string()));
  EXPECT_FALSE(std::filesystem::exists(root / "outside.png"));
  EXPECT_TRUE(sim.log().Contains("refused", LogLevel::Error));
}

}  // namespace
