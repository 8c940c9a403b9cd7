/*
 * Opens a display driver on a simulated game, steps and draws frames, and offers helpers that
 * build simple scenes and examine the resulting pixels. A test calls Open, authors its scene
 * through `sim`, then calls Frame for an image to pass to the pixel helpers. Coordinates in an
 * image count from its lower-left corner.
 */
#include "DisplayFixture.h"

#include <cstdlib>

#include "engine/assets/Material.h"
#include "engine/display/detail/Warnings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObjectCore.h"

namespace displaytest {

using engine::Color32;
using engine::ScreenImage;

void DisplayTest::Open(bool shown, int width, int height) {
  // Done first so that warnings from an earlier opening do not affect those a test counts after
  // this one.
  engine::detail::ForgetWarnings();
  engine::DisplayOptions options;
  options.width = width;
  options.height = height;
  options.hidden = !shown;
  options.vsync = false;
  options.mute = true;
  driver = std::make_unique<engine::DisplayDriver>();
  std::string error;
  // A failed assertion leaves only this function, not the test that called it.
  ASSERT_TRUE(driver->Open(options, error)) << error;
  // The driver is tied to the present `sim`, so a test that wants a new one must replace it before
  // calling Open.
  driver->Attach(sim->rt());
  if (shown) driver->PollEvents();
}

void DisplayTest::TearDown() {
  // The game goes before the driver it was attached to; the members' own destruction would take
  // them the other way round.
  sim.reset();
  driver.reset();
  // The screen size is static and outlives the fixture, so it is put back for later tests.
  engine::Screen::SetSize(960, 640);
}

ScreenImage DisplayTest::Frame(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Events are polled before the step so that the game sees them in the same frame. Without a
    // driver the game still steps, and the image returned is empty.
    if (driver) driver->PollEvents();
    sim->Frames(1);
    if (driver) driver->DrawFrame();
  }
  return driver ? driver->ReadFrame(4) : ScreenImage{};
}

Color32 At(const ScreenImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {};
  // Four bytes a pixel, row after row: in an image 320 wide, pixel (2, 1) starts at byte (320 + 2)
  // * 4 = 1288.
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
  return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

// Allows a difference of 2 in each channel for rounding while drawing, and ignores alpha.
bool Same(Color32 a, Color32 b) {
  auto near = [](int p, int q) { return std::abs(p - q) <= 2; };
  return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
}

int DifferentInside(const ScreenImage& image, const engine::Rect& r, Color32 background) {
  int n = 0;
  for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
    for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
      if (!Same(At(image, x, y), background)) ++n;
  return n;
}

int DifferentOutside(const ScreenImage& image, const engine::Rect& r, Color32 background, int margin) {
  int n = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      bool near = x >= r.xMin() - margin && x < r.xMax() + margin && y >= r.yMin() - margin && y < r.yMax() + margin;
      if (!near && !Same(At(image, x, y), background)) ++n;
    }
  return n;
}

// Gaps between the two ends are not noticed. A row that is all background gives {-1, 0}.
std::pair<int, int> SpanInRow(const ScreenImage& image, int y, Color32 background) {
  int first = -1, last = -1;
  for (int x = 0; x < image.width; ++x)
    if (!Same(At(image, x, y), background)) {
      if (first < 0) first = x;
      last = x;
    }
  return {first, last + 1};
}

// Each of the six faces has four corners of its own, 24 in all, because a shared corner could hold
// only one normal.
std::shared_ptr<engine::Mesh> Cube() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "Cube";
  const engine::Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  std::vector<int> triangles;
  for (int a = 0; a < 3; ++a)
    for (float side : {-1.0f, 1.0f}) {
      // The two edge directions are the other axes in cyclic order: for a = 0 they are y and z.
      engine::Vector3 n = axes[a] * side, u = axes[(a + 1) % 3] * 0.5f, v = axes[(a + 2) % 3] * 0.5f;
      engine::Vector3 c = n * 0.5f;
      // Taken before the face's corners are added, so its indices 0 to 3 count from there.
      int base = mesh->vertexCount();
      for (engine::Vector3 p : {c - u - v, c + u - v, c + u + v, c - u + v}) {
        mesh->vertices.push_back(p);
        mesh->normals.push_back(n);
      }
      for (int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + i);
    }
  mesh->SetTriangles(triangles);
  mesh->RecalculateBounds();
  return mesh;
}

engine::GameObject* Shape(const std::string& name, std::shared_ptr<engine::Mesh> mesh, engine::Color color,
                          engine::Vector3 position, engine::Vector3 scale) {
  auto* go = engine::GameObject::Create(name);
  go->transform()->SetPosition(position);
  go->transform()->SetLocalScale(scale);
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
  // Each shape gets its own material, so a test can change one object's colour or texture without
  // touching another.
  auto material = std::make_shared<engine::Material>("Unlit/Color");
  material->color = color;
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  return go;
}

engine::Camera* BlackCamera(engine::Vector3 position, bool orthographic) {
  auto* go = engine::GameObject::Create("Camera");
  go->transform()->SetPosition(position);
  auto* camera = go->AddComponent<engine::Camera>();
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = engine::Color::black();
  camera->orthographic = orthographic;
  return camera;
}

}  // namespace displaytest
