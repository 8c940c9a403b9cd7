/*
 * Checks where RectTransform places elements on screen, with pixel coordinates measured from the
 * lower-left corner. The table-driven suite covers anchors, pivot and size, while the single tests
 * cover canvas scaling, reparenting, plain objects between elements, and offsets. Several of them
 * change either the Transform or the anchored position and check that the other follows.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"

namespace engine::uitest {
namespace {

// Uses EXPECT rather than ASSERT, so one failure reports every side that is off. The tolerance is
// a thousandth of a pixel.
void ExpectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Filled by position in the table below, so the field order matters. The text in what serves as
// both the failure label and the source of the test name.
struct LayoutCase {
  const char* what;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect screen;  // on an 800x600 screen, inside a 400x300 panel at (100, 50)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

class RectLayout : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayout, ScreenRectFollowsAnchorsPivotAndParent) {
  const LayoutCase& c = GetParam();
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeElement("Panel", canvas, 100, 50, 400, 300);
  GameObject* child = GameObject::Create("Child", panel->transform());
  auto* rt = child->AddComponent<RectTransform>();
  rt->anchorMin = c.anchorMin;
  rt->anchorMax = c.anchorMax;
  rt->pivot = c.pivot;
  rt->anchoredPosition = c.anchoredPosition;
  // sizeDelta is added to the span between the anchors. In "stretched with offsets" the width is
  // 400 - 20 = 380 and the height 300 - 40 = 260; the pivot lands at (305, 200), so the corner is
  // (115, 70).
  rt->sizeDelta = c.sizeDelta;
  ExpectRect(rt->ScreenRect(), c.screen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        LayoutCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {250, 180, 100, 40}},
        LayoutCase{"top right corner, inset", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 30}, {440, 300, 50, 30}},
        LayoutCase{"stretched with offsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}, {115, 70, 380, 260}},
        LayoutCase{"stretched across the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 60}, {100, 60, 400, 60}}),
    [](const auto& info) {
      std::string n = info.param.what;
      // Test names may not hold spaces or commas, so "top right corner, inset" becomes
      // "top_right_corner__inset". Cases must still differ after this. The cast matters because
      // isalnum is undefined for negative char values.
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(UiTest, CanvasScalerScalesTheCanvasToTheReferenceResolution) {
  GameObject* canvas = MakeCanvas();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(400, 300);
  GameObject* box = GameObject::Create("Box", canvas->transform());
  auto* rt = box->AddComponent<RectTransform>();
  // Pinned to the lower-right corner: 50x20 units at scale 2 give 100x40 pixels, starting at x =
  // 800 - 100 = 700.
  rt->anchorMin = rt->anchorMax = Vector2(1, 0);
  rt->pivot = Vector2(1, 0);
  rt->sizeDelta = Vector2(50, 20);

  ExpectRect(rt->ScreenRect(), {700, 0, 100, 40});
  EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor, 2);
  // The canvas rectangle is in scaled units around its centre, so 800x600 pixels become 400x300,
  // starting at (-200, -150).
  ExpectRect(canvas->GetComponent<RectTransform>()->rect(), {-200, -150, 400, 300});

  // Matching height on a wider screen: the scale follows the height alone.
  Screen::SetSize(1200, 600);
  // The width ratio is now 1200 / 400 = 3 and the height ratio 600 / 300 = 2. Full height matching
  // picks 2, so the box keeps its size and moves to x = 1100.
  scaler->matchWidthOrHeight = 1;
  ExpectRect(rt->ScreenRect(), {1100, 0, 100, 40});
}

TEST_F(UiTest, MovingTheTransformMovesTheElement) {
  GameObject* canvas = MakeCanvas();
  GameObject* icon = MakeElement("Icon", canvas, 10, 10, 40, 40);
  auto* rt = icon->GetComponent<RectTransform>();
  ExpectRect(rt->ScreenRect(), {10, 10, 40, 40});

  // Drag code moves the pivot to the pointer through the Transform.
  icon->transform()->SetPosition(Vector3(300, 200, 0));
  ExpectRect(rt->ScreenRect(), {300, 200, 40, 40});
  // The numbers agree because the anchors and pivot from MakeElement both sit at the lower-left
  // corner.
  EXPECT_EQ(rt->anchoredPosition, Vector2(300, 200));

  // And anchoredPosition still moves it afterwards.
  rt->anchoredPosition = Vector2(20, 30);
  ExpectRect(rt->ScreenRect(), {20, 30, 40, 40});
  EXPECT_EQ(icon->transform()->position(), Vector3(20, 30, 0));
}

TEST_F(UiTest, ReparentingKeepsTheScreenPlace) {
  GameObject* canvas = MakeCanvas();
  GameObject* a = MakeElement("SlotA", canvas, 100, 100, 80, 80);
  GameObject* b = MakeElement("SlotB", canvas, 400, 100, 80, 80);
  GameObject* item = MakeElement("Item", a, 10, 10, 60, 60);
  // The Transforms must be laid out before they are read or moved.
  Canvas::ForceUpdateCanvases();
  item->transform()->SetParent(b->transform());
  ExpectRect(item->GetComponent<RectTransform>()->ScreenRect(), {110, 110, 60, 60});
  // The item stays at (110, 110), and SlotB's corner is (400, 100), so the offset becomes 110 -
  // 400 = -290 and 110 - 100 = 10.
  EXPECT_EQ(item->GetComponent<RectTransform>()->anchoredPosition, Vector2(-290, 10));
}

TEST_F(UiTest, PlainObjectsKeepTheirTransforms) {
  GameObject* canvas = MakeCanvas();
  // A plain object (no rectangle) between elements stays where its Transform puts it...
  GameObject* group = GameObject::Create("Group", canvas->transform());
  // Local positions under the canvas count from its centre at (400, 300), which puts the group at
  // (100, 100) on screen.
  group->transform()->SetLocalPosition(Vector3(-300, -200, 0));
  GameObject* icon = MakeElement("Icon", group, 0, 0, 20, 20);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(group->transform()->localPosition(), Vector3(-300, -200, 0));
  ExpectRect(icon->GetComponent<RectTransform>()->ScreenRect(), {100, 100, 20, 20});

  // ...and one that gets a graphic becomes an element where it stands.
  GameObject* badge = GameObject::Create("Badge", canvas->transform());
  badge->transform()->SetLocalPosition(Vector3(100, 50, 0));
  auto* image = badge->AddComponent<Image>();
  image->rectTransform()->sizeDelta = Vector2(10, 10);
  // The centre is (400 + 100, 300 + 50) = (500, 350), and half of the 10x10 size is taken off each
  // way.
  ExpectRect(image->rectTransform()->ScreenRect(), {495, 345, 10, 10});
  EXPECT_EQ(image->rectTransform()->anchoredPosition, Vector2(100, 50));
}

TEST_F(UiTest, OffsetsAndEdgeInsets) {
  GameObject* canvas = MakeCanvas();
  GameObject* go = GameObject::Create("Bar", canvas->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->StretchToParent();
  rt->SetOffsetMin(Vector2(10, 20));
  rt->SetOffsetMax(Vector2(-30, -40));
  // The width is 800 - 10 - 30 = 760 and the height 600 - 20 - 40 = 540.
  ExpectRect(rt->ScreenRect(), {10, 20, 760, 540});

  // Only the vertical axis changes: y = 600 - 5 - 50 = 545, while x and width keep their earlier
  // offsets.
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 50);
  ExpectRect(rt->ScreenRect(), {10, 545, 760, 50});
}

}  // namespace
}  // namespace engine::uitest
