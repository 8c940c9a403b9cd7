/*
 * Draws small scenes through the display driver and judges them by the pixels read back: cameras,
 * layers, canvases, immediate GUI, masks and broken render data. A typical test opens the display,
 * authors a scene, takes a frame and samples points worked out from the projection or the layout.
 * Tests that loop over cases make a new game and then reopen the display for each, in that order,
 * since opening attaches the driver to the current game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "DisplayFixture.h"
#include "content/kit/CanvasBuilder.h"
#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/gui/GUI.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace displaytest {
namespace {

using engine::Color;
using engine::Color32;
using engine::Rect;
using engine::Vector3;
using content::kit::CanvasBuilder;
using content::kit::RectDef;

const Color32 kBlack(0, 0, 0, 255);

// Lets a test supply GUI calls as a function, since they have to be issued again in every OnGUI.
// An empty function is skipped because calling it would throw.
struct GuiDrawer : engine::Behaviour {
  std::function<void()> draw;
  void OnGUI() override {
    if (draw) draw();
  }
};

TEST_F(DisplayTest, ACubeInFrontOfTheCameraCoversTheCentreAndNotTheCorners) {
  Open();
  sim->Author([] {
    BlackCamera({0, 0, -5});
    Shape("Cube", Cube(), Color::red(), {0, 0, 0});
  });
  auto frame = Frame();
  // The cube's front face is 4.5 units away and about 38 pixels wide, so it covers the centre and
  // stays far from the corners.
  Color32 centre = At(frame, kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.r, 200);
  EXPECT_LT(centre.g, 30);
  for (auto [x, y] : {std::pair{2, 2}, {kWidth - 3, 2}, {2, kHeight - 3}, {kWidth - 3, kHeight - 3}})
    EXPECT_TRUE(Same(At(frame, x, y), kBlack)) << x << "," << y;
}

// Two thin plates of one size, at 5 and 10 units from the camera: in perspective the far one
// is half as wide, orthographic both are as wide as the size says.
TEST_F(DisplayTest, OrthographicAndPerspectiveCamerasProjectAsTheirMatricesSay) {
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    sim = std::make_unique<engine::testing::Sim>();
    Open();
    sim->Author([&] {
      BlackCamera({0, 0, -5}, ortho);
      // The plates are 0.01 thick, so the front face lies almost exactly at the distance the
      // expected widths use. With the camera at z = -5, z = 0 is 5 units away and z = 5 is 10.
      Shape("Near", Cube(), Color::green(), {-2, 0, 0}, {1, 1, 0.01f});
      Shape("Far", Cube(), Color::green(), {3, 0, 5}, {1, 1, 0.01f});
    });
    auto frame = Frame();
    int y = kHeight / 2;
    int nearWidth = 0, farWidth = 0;
    // The near plate lies left of the centre and the far one right of it, so the half of the row a
    // pixel is in tells which plate it belongs to.
    for (int x = 0; x < kWidth; ++x)
      if (!Same(At(frame, x, y), kBlack)) ++(x < kWidth / 2 ? nearWidth : farWidth);
    if (ortho) {
      // Size 5: the screen's 200 rows span 10 units.
      EXPECT_NEAR(nearWidth, 20, 1.5);
      EXPECT_NEAR(farWidth, 20, 1.5);
    } else {
      // 60 degrees of view over 200 rows: 200 / (2 d tan 30) pixels a unit at distance d.
      EXPECT_NEAR(nearWidth, 200 / (2 * 5 * std::tan(30 * 3.14159265 / 180)), 2);
      EXPECT_NEAR(farWidth, 200 / (2 * 10 * std::tan(30 * 3.14159265 / 180)), 2);
    }
  }
}

// The later camera (by depth, not scene order) draws over the earlier one within its viewport,
// and only the layers of its culling mask; a layer cull distance hides what lies beyond it.
TEST_F(DisplayTest, CamerasDrawByDepthInTheirViewportsWithTheirLayers) {
  Open();
  sim->Author([] {
    // Created first but given the greater depth, so drawing in scene order would let the full
    // camera cover it.
    engine::Camera* right = BlackCamera({0, 0, -5});
    right->depth = 1;
    right->rect = Rect(0.5f, 0, 0.5f, 1);
    right->backgroundColor = Color::blue();
    right->cullingMask = 1 << 8;
    engine::Camera* full = BlackCamera({0, 0, -5});
    // The cube on layer 9 sits at z = 5, with its front face 9.5 units from the camera and so
    // beyond this limit of 6.
    full->layerCullDistances[9] = 6;
    Shape("Left", Cube(), Color::red(), {-2, 0, 0});
    Shape("Right", Cube(), Color::red(), {2, 0, 0});
    Shape("OnLayer8", Cube(), Color::green(), {2, 1.5f, 0})->layer = 8;
    Shape("FarOnLayer9", Cube(), Color::green(), {-2, 1.5f, 5})->layer = 9;
  });
  auto frame = Frame();
  auto px = [&](float wx, float wy, float distance) {
    // World x, y at that distance as the full camera sees it.
    float k = kHeight / (2 * distance * std::tan(30 * 3.14159265f / 180));
    return At(frame, static_cast<int>(kWidth / 2 + wx * k), static_cast<int>(kHeight / 2 + wy * k));
  };
  EXPECT_GT(px(-2, 0, 5).r, 200) << "the full camera draws the left cube";
  EXPECT_TRUE(Same(px(-2, 1.5f, 9.5f), kBlack)) << "layer 9 is culled beyond 6 units";
  // The right half is the right camera's: blue, its layer-8 cube, not the layer-0 one. Its
  // own aspect is half the screen's, so its picture is squeezed; sample its middle column.
  auto frameRight = At(frame, kWidth * 3 / 4, kHeight / 2);
  EXPECT_TRUE(Same(frameRight, Color32(0, 0, 255, 255)));
  // The squeezed picture makes exact positions awkward, so colours are counted over the whole
  // half. The full camera also sees the cube named Right there; no red at all means the later
  // camera's background covered it and its mask kept the cube out.
  int green = 0, red = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = kWidth / 2; x < kWidth; ++x) {
      Color32 c = At(frame, x, y);
      if (c.g > 200 && c.r < 50) ++green;
      if (c.r > 200 && c.g < 50) ++red;
    }
  EXPECT_GT(green, 0);
  EXPECT_EQ(red, 0);
}

// Each kind of 2D element draws inside its rectangle and nowhere else.
TEST_F(DisplayTest, CanvasAndGuiElementsDrawInsideTheirRects) {
  // Each case builds one element and names the rectangle its pixels must keep to.
  struct Case {
    const char* name;
    std::function<void()> build;
    Rect rect;  // screen pixels from the lower-left corner
  };
  // The canvas rectangles are offsets from the centre of the 320 by 200 screen, at (160, 100). The
  // panel at {50, -30} with size {80, 40} has its centre at (210, 70), so its lower-left corner is
  // (170, 50).
  const Case cases[] = {
      {"canvas text",
       [] {
         CanvasBuilder canvas;
         canvas.AddText("Canvas/Title", "Hello", 24, RectDef::Centered({0, 0}, {200, 60}), engine::TextAnchor::MiddleCenter);
       },
       Rect(60, 70, 200, 60)},
      {"canvas text at its upper left",
       [] {
         CanvasBuilder canvas;
         canvas.AddText("Canvas/Note", "Top left", 16, RectDef::Centered({-60, 40}, {120, 60}));
       },
       Rect(40, 110, 120, 60)},
      {"canvas image",
       [] {
         CanvasBuilder canvas;
         canvas.AddImage("Canvas/Panel", nullptr, RectDef::Centered({50, -30}, {80, 40}))->color = Color::yellow();
       },
       Rect(170, 50, 80, 40)},
      {"canvas image filled from the left to half",
       [] {
         CanvasBuilder canvas;
         auto* image = canvas.AddImage("Canvas/Bar", nullptr, RectDef::Centered({0, 0}, {200, 40}));
         image->type = engine::Image::Type::Filled;
         image->fillMethod = engine::Image::FillMethod::Horizontal;
         // Half of the 200 pixels from the left edge at 60 leaves columns 60 to 160, so the
         // expected width is 100.
         image->SetFillAmount(0.5f);
       },
       Rect(60, 80, 100, 40)},
      {"canvas image filled a quarter round from the bottom, clockwise",
       [] {
         CanvasBuilder canvas;
         auto* image = canvas.AddImage("Canvas/Dial", nullptr, RectDef::Centered({0, 0}, {100, 100}));
         image->type = engine::Image::Type::Filled;
         image->fillMethod = engine::Image::FillMethod::Radial360;
         // Going clockwise from the bottom, the first quarter sweeps the lower-left part of the
         // square, columns 110 to 160 and rows 50 to 100.
         image->SetFillAmount(0.25f);
       },
       Rect(110, 50, 50, 50)},
      {"gui button",
       [] {
         // GUI rectangles measure y downwards from the top: 200 - 20 - 40 = 140 is the lower edge
         // expected here.
         engine::GameObject::Create("Gui")->AddComponent<GuiDrawer>()->draw = [] { engine::GUI::Button(Rect(20, 20, 100, 40), "Go"); };
       },
       Rect(20, 140, 100, 40)},
      {"gui label",
       [] {
         engine::GameObject::Create("Gui")->AddComponent<GuiDrawer>()->draw = [] { engine::GUI::Label(Rect(150, 100, 120, 30), "Label"); };
       },
       Rect(150, 70, 120, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim = std::make_unique<engine::testing::Sim>();
    Open();
    sim->Author(c.build);
    auto frame = Frame(2);
    // The first check shows that something was drawn, the second that nothing spilled out, apart
    // from the 2 pixels of margin DifferentOutside allows by default.
    EXPECT_GT(DifferentInside(frame, c.rect, kBlack), 20);
    EXPECT_EQ(DifferentOutside(frame, c.rect, kBlack), 0);
  }
}

// A higher sorting order draws on top; a mask clips what lies below it to its rectangle.
TEST_F(DisplayTest, CanvasesDrawBySortingOrderAndMasksClip) {
  Open();
  sim->Author([] {
    // Built before the canvas it must cover, so creation order alone would give the wrong picture.
    CanvasBuilder top("Top", 5);
    top.AddImage("Top/Square", nullptr, RectDef::Centered({0, 0}, {40, 40}))->color = Color::green();
    CanvasBuilder below("Below", 0);
    below.AddImage("Below/Square", nullptr, RectDef::Centered({0, 0}, {60, 60}))->color = Color::red();
    CanvasBuilder masked("Masked", 1);
    masked.AddImage("Masked/Window", nullptr, RectDef::Centered({100, 0}, {40, 40}))->color = Color(0, 0, 1, 1);
    // Asking for the same path again reaches the element just made, so the mask sits with the
    // image whose shape it uses.
    masked.Element("Masked/Window", {})->AddComponent<engine::Mask>()->showMaskGraphic = false;
    // Centred on the window at x = 260, the bar would run from 160 to 360; the mask leaves only
    // 240 to 280.
    masked.AddImage("Masked/Window/Wide", nullptr, RectDef::Centered({0, 0}, {200, 20}))->color = Color::white();
  });
  auto frame = Frame(2);
  EXPECT_TRUE(Same(At(frame, 160, 100), Color32(0, 255, 0, 255))) << "the top canvas covers the one below";
  // Column 135 lies in the red square, 130 to 190, but outside the green one, 140 to 180.
  EXPECT_TRUE(Same(At(frame, 160 - 25, 100), Color32(255, 0, 0, 255)));
  Rect window(240, 80, 40, 40);
  EXPECT_GT(DifferentInside(frame, window, kBlack), 0);
  // Row 112 is inside the window but above the bar, which ends at row 110, so the mask's blue
  // would show here if it were drawn.
  EXPECT_TRUE(Same(At(frame, 260, 112), kBlack)) << "the mask's own graphic is hidden";
  int outside = 0;
  // Starts at 200 to stay clear of the red square, and skips two pixels around the window's edges.
  for (int x = 200; x < 320; ++x)
    if (x < 238 || x > 281) outside += Same(At(frame, x, 100), kBlack) ? 0 : 1;
  EXPECT_EQ(outside, 0) << "the wide bar is cut at the mask's edges";
}

// Broken render data is drawn as well as it can be, or skipped with one warning however many
// frames show it; the rest of the frame is drawn.
TEST_F(DisplayTest, BadRenderDataIsDrawnOrSkippedWithOneWarning) {
  struct Case {
    const char* name;
    std::function<void()> build;
    // The exact number of display warnings expected; a negative number means that up to two are
    // accepted.
    int warnings;
  };
  // The cube stands at the centre of the screen, where the check at the end of the loop looks for
  // its material's colour.
  auto texturedCube = [](std::shared_ptr<engine::Texture> texture) {
    auto* go = Shape("Textured", Cube(), Color(1, 0.5f, 0, 1), {0, 0, 0});
    go->GetComponent<engine::MeshRenderer>()->sharedMaterial()->mainTexture = std::move(texture);
  };
  const Case cases[] = {
      {"triangles outside the points",
       [] {
         auto mesh = Cube();
         // Keeps 10 of the cube's 24 points while its triangles still refer to points up to 23.
         mesh->vertices.resize(10);
         mesh->normals.resize(10);
         Shape("Broken", mesh, Color::green(), {-1.5f, 0, 0});
       },
       1},
      {"points that are not finite",
       [] {
         auto mesh = Cube();
         // One bad coordinate in one point is enough to earn the warning.
         mesh->vertices[3].x = std::numeric_limits<float>::quiet_NaN();
         Shape("NaN", mesh, Color::green(), {-1.5f, 0, 0});
       },
       1},
      {"a texture without pixels", [&] { texturedCube(std::make_shared<engine::Texture>(engine::Texture{"Atlas", 64, 64})); }, 0},
      {"a texture whose pixels are short",
       [&] {
         auto t = std::make_shared<engine::Texture>(engine::Texture{"Short", 64, 64});
         // Unlike the case above, which has no pixels and is expected to pass silently, a few
         // pixels for a 64 by 64 texture call for a warning.
         t->pixels.resize(3);
         texturedCube(t);
       },
       1},
      {"a camera with an empty viewport",
       [] { BlackCamera({0, 0, -5})->rect = Rect(0.3f, 0.3f, 0, 0.5f); },
       1},
      {"rectangles that are not finite",
       [] {
         const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
         // The camera, the text and the image are all broken here, yet one warning is expected for
         // the three together.
         BlackCamera({0, 0, -5})->rect = Rect(nan, 0, 1, 1);
         CanvasBuilder canvas;
         canvas.AddText("Canvas/Lost", "Lost", 20, RectDef::Centered({nan, 0}, {inf, 40}));
         canvas.AddImage("Canvas/Far", nullptr, RectDef::Centered({inf, 0}, {40, 40}));
       },
       1},
      {"texts the face has no glyph for, or that are not UTF-8",
       [] {
         CanvasBuilder canvas;
         canvas.AddText("Canvas/Glyphs", "\xF0\x9F\x9B\xB8 \xE2\xBF\xB0", 20, RectDef::Centered({0, 60}, {200, 40}));
         canvas.AddText("Canvas/Bytes", "\xff\xfe\xc3", 20, RectDef::Centered({0, -60}, {200, 40}));
         canvas.AddText("Canvas/Huge", "Huge", 100000, RectDef::Centered({0, 0}, {20, 20}));
       },
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim = std::make_unique<engine::testing::Sim>();
    Open();
    // Each case shares its scene with a sound camera and a red cube, which must still be drawn
    // whatever the case adds.
    sim->Author([&] {
      BlackCamera({0, 0, -5});
      Shape("Good", Cube(), Color::red(), {1.5f, 0, 0});
      c.build();
    });
    // Three frames, so a warning repeated for each frame would raise the count above what is
    // expected.
    auto frame = Frame(3);
    int warnings = 0;
    // rfind with position 0 matches only at the start of the text, so warnings from elsewhere in
    // the game are not counted.
    for (const auto& line : sim->log().Lines())
      if (line.level == engine::LogLevel::Warning && line.text.rfind("display:", 0) == 0) ++warnings;
    if (c.warnings >= 0)
      EXPECT_EQ(warnings, c.warnings);
    else
      EXPECT_LE(warnings, 2);
    float k = kHeight / (2 * 5 * std::tan(30 * 3.14159265f / 180));
    // 1.5 units at about 34.6 pixels each put the sample at column 211, inside the good cube.
    EXPECT_GT(At(frame, static_cast<int>(kWidth / 2 + 1.5f * k), kHeight / 2).r, 200) << "the good cube is drawn";
    // The check is chosen by the case's name, so a new case with "texture" in its name must also
    // put such a cube at the centre. Its colour (1, 0.5, 0) reads back as 255, 128, 0.
    if (std::string(c.name).find("texture") != std::string::npos) {
      EXPECT_TRUE(Same(At(frame, kWidth / 2, kHeight / 2), Color32(255, 128, 0, 255)))
          << "a texture that cannot be shown leaves its material's colour";
    }
  }
}

}  // namespace
}  // namespace displaytest
