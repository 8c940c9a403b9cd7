/*
 * Holds a table of screen sizes with their placements and applies the matching rows to the map
 * screen's transforms. Apply walks Tests() from top to bottom and hands each matching row to
 * MoveX, Scale and Place, which skip a null target. Scale and Place write absolute values, so the
 * last match wins, while MoveX adds to the current position. The row order therefore matters, and
 * a second run on the same objects would move the text groups again.
 */
#include "arena/menus/MapCanvasLayout.h"

#include "engine/scene/GameObjectCore.h"

namespace {

using engine::Vector2;
using engine::Vector3;

Vector3 S(float s) { return {s, s, s}; }

std::function<bool(int, int)> Size(int w, int h) {
  return [w, h](int width, int height) { return width == w && height == h; };
}

}  // namespace

// The table is built on the first call and shared after that. Its rows overlap: 1520 by 720
// matches the 1400 to 1600 width row and its own, so the day group moves by -100 twice, -200 in
// all, while the buttons take the later row's places. At 1440 by 720 the later 1301 to 1519 row
// wins and leaves the games and video scales at 0.4. The width ranges look at no height, so 1500
// by 900 matches both of them too.
const std::vector<MapScreenTest>& MapCanvasLayout::Tests() {
  static const std::vector<MapScreenTest> tests = {
      {Size(2280, 1080), std::nullopt, 0, 0, {1.2f, 1, 1},
       {Vector2(-507, 254), Vector2(14, 151), Vector2(-24, -262), Vector2(568, 186)}, {586, -273}, false, S(1), S(1)},
      {Size(1280, 720), S(0.7f), -100, 100, S(0.7f),
       {Vector2(-281, 173), Vector2(5, 96), Vector2(-16, -173), Vector2(318.5f, 127)}, {330, -177}, false, S(0.7f),
       S(0.7f)},
      {[](int w, int) { return w >= 1400 && w <= 1600; }, S(0.7f), -100, 100, {0.8f, 0.7f, 0.7f},
       {Vector2(-332, 173), Vector2(11, 96), Vector2(-20, -173), Vector2(381, 127)}, {392, -177}, false, S(0.7f),
       S(0.7f)},
      {Size(1600, 720), S(0.7f), -100, 100, {0.8f, 0.7f, 0.7f},
       {Vector2(-353, 173), Vector2(11, 96), Vector2(-20, -173), Vector2(398, 127)}, {413, -177}, false, S(0.7f),
       S(0.7f)},
      {Size(1520, 720), S(0.7f), -100, 100, {0.8f, 0.7f, 0.7f},
       {Vector2(-332, 173), Vector2(11, 96), Vector2(-20, -173), Vector2(381, 127)}, {392, -177}, false, S(0.7f),
       S(0.7f)},
      {[](int w, int h) { return (w == 1440 && h == 720) || (w >= 1301 && w <= 1519); }, S(0.7f), -100, 100,
       {0.8f, 0.7f, 0.7f}, {Vector2(-312, 173), Vector2(11, 96), Vector2(-20, -173), Vector2(361, 127)}, {377, -177},
       false, S(0.4f), S(0.4f)},
      {Size(960, 540), S(0.5f), -100, 150, S(0.5f),
       {Vector2(-210, 129), Vector2(7, 78), Vector2(-13, -133), Vector2(242, 95)}, {250, -136}, true, S(0.5f), S(0.5f)},
      {Size(800, 480), S(0.45f), -125, 175, S(0.45f),
       {Vector2(-172, 118), Vector2(7, 67), Vector2(-8, -111), Vector2(203, 84)}, {212, -120}, true, S(0.45f),
       S(0.45f)},
      {Size(2400, 1080), std::nullopt, -100, 100, {1.3f, 1, 1},
       {Vector2(-532, 257), Vector2(6, 155), Vector2(-42, -263), Vector2(599, 179)}, {629, -271}, false, S(1), S(1)},
      {[](int w, int h) { return h == 1080 && (w == 2340 || w == 2336 || w == 2316); }, std::nullopt, -100, 100,
       {1.2f, 1, 1}, {Vector2(-516, 253), Vector2(14, 151), Vector2(-33, -263), Vector2(589, 179)}, {600, -271}, false,
       S(1), S(1)},
      {Size(2160, 1080), std::nullopt, -100, 100, {1.15f, 1, 1},
       {Vector2(-472, 253), Vector2(14, 151), Vector2(-33, -263), Vector2(540, 179)}, {551, -271}, false, S(1), S(1)},
      {Size(3120, 1440), Vector3(1.6f, 1.4f, 1), 150, -150, {1.6f, 1.4f, 1},
       {Vector2(-692, 329), Vector2(14, 207), Vector2(-33, -336), Vector2(781, 242)}, {796, -348}, false, S(1.4f),
       {1.4f, 1.4f, 1}},
  };
  return tests;
}

namespace {

void MoveX(engine::Transform* t, float dx) {
  if (!t) return;
  Vector3 p = t->localPosition();
  t->SetLocalPosition({p.x + dx, p.y, p.z});
}

void Scale(engine::Transform* t, const Vector3& s) {
  if (t) t->SetLocalScale(s);
}

// Replaces the whole local position, so z becomes 0 whatever depth the scene gave the object.
void Place(engine::Transform* t, const Vector3& s, Vector2 p) {
  if (!t) return;
  t->SetLocalScale(s);
  t->SetLocalPosition({p.x, p.y, 0});
}

}  // namespace

void MapCanvasLayout::Apply(int width, int height, const MapCanvasTargets& t) {
  for (const MapScreenTest& test : Tests()) {
    if (!test.matches(width, height)) continue;
    // Without a textScale both groups keep the scene's scale, yet the moves below still apply.
    if (test.textScale) {
      Scale(t.dayGroup, *test.textScale);
      Scale(t.cashGroup, *test.textScale);
    }
    MoveX(t.dayGroup, test.dayMove);
    MoveX(t.cashGroup, test.cashMove);
    for (size_t k = 0; k < 4; ++k) Place(t.btns[k], test.buttonScale, test.btns[k]);
    Place(t.shopBtn, test.buttonScale, test.shop);
    // This only switches the shop button off; a row with hideShop false leaves its state alone, so
    // a later match doesn't bring it back.
    if (test.hideShop && t.shopBtn) t.shopBtn->gameObject()->SetActive(false);
    Scale(t.returnBtn, test.buttonScale);
    Scale(t.gamesGroup, test.gamesScale);
    Scale(t.videoBtn, test.videoScale);
  }
}
