#pragma once
// A window suite's fixture: a fresh game (engine::testing::Sim) drawn by a display driver on
// the virtual display, with a small screen, and helpers to build what it draws and read back
// the frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/core/Rect.h"
#include "engine/display/DisplayDriver.h"
#include "engine/render/Mesh.h"
#include "engine/render/ScreenCapture.h"
#include "engine/testing/Sim.h"

namespace displaytest {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

class DisplayTest : public ::testing::Test {
 protected:
  // A hidden window draws offscreen; a shown one also takes the window's input.
  void Open(bool shown = false, int width = kWidth, int height = kHeight);
  void TearDown() override;

  // Steps the game and draws the frame, `frames` times; returns the last frame.
  engine::ScreenImage Frame(int frames = 1);

  std::unique_ptr<engine::testing::Sim> sim = std::make_unique<engine::testing::Sim>();
  std::unique_ptr<engine::DisplayDriver> driver;
};

// The pixel at x, y from the lower-left corner.
engine::Color32 At(const engine::ScreenImage& image, int x, int y);
bool Same(engine::Color32 a, engine::Color32 b);
// How many pixels inside / outside the rectangle (screen pixels) differ from `background`,
// leaving a margin of `margin` pixels around its edges uncounted.
int DifferentInside(const engine::ScreenImage& image, const engine::Rect& r, engine::Color32 background);
int DifferentOutside(const engine::ScreenImage& image, const engine::Rect& r, engine::Color32 background, int margin = 2);
// Columns of row y whose pixel differs from `background`: the first and one past the last.
std::pair<int, int> SpanInRow(const engine::ScreenImage& image, int y, engine::Color32 background);

// A cube of side 1 around its origin, with normals.
std::shared_ptr<engine::Mesh> Cube();
// An object with the mesh, drawn in that colour; returns the object.
engine::GameObject* Shape(const std::string& name, std::shared_ptr<engine::Mesh> mesh, engine::Color color,
                          engine::Vector3 position, engine::Vector3 scale = engine::Vector3(1, 1, 1));
// A camera at the position looking along +z, clearing to black.
engine::Camera* BlackCamera(engine::Vector3 position, bool orthographic = false);

}  // namespace displaytest
