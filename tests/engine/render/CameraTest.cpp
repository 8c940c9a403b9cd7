/*
 * Checks how a camera converts between world, viewport and screen coordinates, and how the main
 * camera is looked up. Both groups share a fixture that fixes the screen at 960 by 640, because
 * pixel results and the default aspect depend on it. Cameras are created inside the simulation's
 * authoring step and then changed directly, and the conversions are read straight away without
 * running a frame.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

namespace {

// The tolerance applies to each component on its own, not to the distance between the points.
void ExpectNear(const Vector3& a, const Vector3& b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// A 960 x 640 screen for the test, restored afterwards.
struct ScreenFixture : ::testing::Test {
  // Read while the fixture is constructed, which is before SetUp changes the size, so these hold
  // the values to restore.
  int oldW = Screen::width(), oldH = Screen::height();
  Sim sim;
  void SetUp() override { Screen::SetSize(960, 640); }
  void TearDown() override { Screen::SetSize(oldW, oldH); }
  Camera* MakeCamera(const char* name, const char* tag = "Untagged") {
    Camera* c = nullptr;
    sim.Author([&] {
      GameObject* go = GameObject::Create(name);
      go->tag = tag;
      c = go->AddComponent<Camera>();
    });
    return c;
  }
};

using CameraProjection = ScreenFixture;

TEST_F(CameraProjection, WorldToScreenAndBackRoundTripsForBothProjections) {
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    Camera* cam = MakeCamera(ortho ? "Ortho" : "Persp");
    cam->orthographic = ortho;
    cam->transform()->SetPosition(Vector3(3, 4, -10));
    // Turning about all three axes makes a swapped axis or a wrong rotation order show up in the
    // round trip.
    cam->transform()->SetRotation(Quaternion::Euler(20, -35, 5));
    for (Vector3 world : {Vector3(0, 0, 0), Vector3(5, -2, 8), Vector3(-4, 6, 1)}) {
      Vector3 screen = cam->WorldToScreenPoint(world);
      EXPECT_GT(screen.z, 0);  // in front
      ExpectNear(cam->ScreenToWorldPoint(screen), world, 1e-3f);
      ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(world)), world, 1e-3f);
    }
  }
}

TEST_F(CameraProjection, KnownPointsLandWhereTheProjectionPutsThem) {
  Camera* cam = MakeCamera("Cam");
  cam->transform()->SetPosition(Vector3(0, 0, -10));
  // Straight ahead is the screen's centre, z the distance.
  ExpectNear(cam->WorldToScreenPoint(Vector3(0, 0, 0)), Vector3(480, 320, 10), 1e-3f);
  // The top edge of a 60-degree view at distance d is d * tan(30).
  float top = 10 * Mathf::Tan(30 * Mathf::Deg2Rad);
  // Here top is about 5.77. The screen's aspect is 960 / 640 = 1.5, so the right edge lies at
  // about 8.66. Viewport coordinates run from 0 to 1, with the centre at 0.5.
  ExpectNear(cam->WorldToViewportPoint(Vector3(0, top, 0)), Vector3(0.5f, 1, 10), 1e-4f);
  ExpectNear(cam->WorldToViewportPoint(Vector3(top * 1.5f, 0, 0)), Vector3(1, 0.5f, 10), 1e-4f);

  cam->orthographic = true;
  cam->orthographicSize = 320;  // one world unit per pixel
  // Depth is measured from the camera at z = -10, so a point at z = 5 is 15 away. In the opposite
  // direction, depth 10 below leads back to z = 0.
  ExpectNear(cam->WorldToScreenPoint(Vector3(-480, -320, 5)), Vector3(0, 0, 15), 1e-2f);
  ExpectNear(cam->ScreenToWorldPoint(Vector3(960, 640, 10)), Vector3(480, 320, 0), 1e-2f);
}

TEST_F(CameraProjection, TheMatricesAgreeWithTheConversions) {
  Camera* cam = MakeCamera("Cam");
  cam->transform()->SetPosition(Vector3(1, 2, -6));
  cam->transform()->SetRotation(Quaternion::Euler(10, 30, 0));
  for (bool ortho : {false, true}) {
    cam->orthographic = ortho;
    Vector3 world(2, 1, 3);
    Vector3 ndc = (cam->projectionMatrix() * cam->worldToCameraMatrix()).MultiplyPoint(world);
    Vector3 viewport = cam->WorldToViewportPoint(world);
    // The matrices give -1 to 1 across the view and the viewport 0 to 1, so an x of 0 maps to 0.5.
    EXPECT_NEAR((ndc.x + 1) / 2, viewport.x, 1e-4f);
    EXPECT_NEAR((ndc.y + 1) / 2, viewport.y, 1e-4f);
    ExpectNear(cam->cameraToWorldMatrix().MultiplyPoint(cam->worldToCameraMatrix().MultiplyPoint(world)), world, 1e-4f);
  }
}

TEST_F(CameraProjection, RaysStartOnTheNearPlaneAndPassThroughTheScreenPoint) {
  Camera* cam = MakeCamera("Cam");
  cam->transform()->SetPosition(Vector3(0, 5, -5));
  cam->transform()->SetRotation(Quaternion::Euler(30, 0, 0));
  Vector3 screen(700, 100, 0);
  Ray ray = cam->ScreenPointToRay(screen);
  EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane, 1e-4f);
  // The same pixel at depth 50 lies further along the ray, so the direction to it from the origin
  // must be the ray's own.
  Vector3 far = cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, 50));
  ExpectNear((far - ray.origin).normalized(), ray.direction, 1e-4f);

  cam->orthographic = true;
  Ray a = cam->ScreenPointToRay(Vector3(0, 0, 0));
  Ray b = cam->ScreenPointToRay(Vector3(960, 640, 0));
  // Orthographic rays are parallel: opposite corners differ in origin but share the camera's
  // forward direction.
  ExpectNear(a.direction, cam->transform()->forward(), 1e-5f);
  ExpectNear(b.direction, cam->transform()->forward(), 1e-5f);
}

TEST_F(CameraProjection, TheViewportRectSetsThePixelRectAndAspect) {
  Camera* cam = MakeCamera("Left");
  // The right half of the screen: 480 by 640 pixels, an aspect of 0.75. Its centre is at x = 480 +
  // 240 = 720, and pixel 480 is its left edge, viewport x 0.
  cam->rect = Rect(0.5f, 0, 0.5f, 1);
  EXPECT_EQ(cam->pixelWidth(), 480);
  EXPECT_EQ(cam->pixelHeight(), 640);
  EXPECT_FLOAT_EQ(cam->aspect(), 0.75f);
  cam->transform()->SetPosition(Vector3(0, 0, -10));
  ExpectNear(cam->WorldToScreenPoint(Vector3()), Vector3(720, 320, 10), 1e-3f);
  ExpectNear(cam->ScreenToViewportPoint(Vector3(480, 640, 0)), Vector3(0, 1, 0), 1e-6f);
  cam->rect = Rect(-0.5f, 0, 2, 2);  // clamped to the screen
  EXPECT_EQ(cam->pixelRect(), Rect(0, 0, 960, 640));
  // An aspect set by hand wins over the 1.5 that the full-screen rect would give.
  cam->SetAspect(2);
  EXPECT_FLOAT_EQ(cam->aspect(), 2);
}

using CameraLookup = ScreenFixture;

TEST_F(CameraLookup, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
  // Created first, so a lookup that went by the tag alone would find this object.
  sim.Author([] { GameObject::Create("Tagged but no camera")->tag = "MainCamera"; });
  Camera* ui = MakeCamera("UI Camera");
  Camera* first = MakeCamera("Main Camera", "MainCamera");
  Camera* second = MakeCamera("Second", "MainCamera");
  EXPECT_EQ(Camera::main(), first);
  EXPECT_EQ(sim.rt().MainCameraObject(), first->gameObject());
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // Deactivating the object takes its camera out of the lookup just as disabling the component did
  // for the first, which leaves only the untagged one listed.
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{ui});
  first->SetEnabled(true);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui, first}));
  Destroy(first->gameObject());
  // The lookups are checked once a frame has run after the Destroy call.
  sim.Frames(1);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCamerasCount(), 1);
}

}  // namespace
