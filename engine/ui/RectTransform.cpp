/*
 * Turns anchors, pivots and sizes into Transform poses, and takes back moves made on the
 * Transform. Sizes are found by recursion up to a root canvas, whose size is the screen divided by
 * its scale. Layout runs from parent to child: Sync places one element's ancestors and then the
 * element, while SyncCanvasTree walks a cached list of everything under a canvas. The position
 * remembered from the last layout is what tells an outside move from a place the layout wrote.
 * Corner, screen rectangle and point queries call Sync before they read a pose.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

bool UnderCanvas(const GameObject* go) { return go && go->GetComponentInParent<Canvas>() != nullptr; }

}  // namespace

RectTransform* RectTransform::Of(GameObject* go) {
  if (!go) return nullptr;
  if (auto* rt = go->GetComponent<RectTransform>()) return rt;
  // The object becomes an element where it stands.
  auto* rt = go->AddComponent<RectTransform>();
  Vector3 lp = go->transform()->localPosition();
  // The layout's sum solved for anchoredPosition, so the next layout puts the object back where it
  // stands.
  rt->anchoredPosition = Vector2(lp.x, lp.y) - rt->AnchorReference();
  rt->laidOut_ = Vector2(lp.x, lp.y);
  // Counts as a layout, so a Transform move made before the first real one still wins over
  // anchoredPosition.
  rt->hasLaidOut_ = true;
  return rt;
}

RectTransform* RectTransform::parentRect() const {
  Transform* t = transform();
  Transform* parent = t ? t->parent() : nullptr;
  return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::isRootCanvas() const {
  if (!gameObject() || !GetComponent<Canvas>()) return false;
  Transform* parent = transform()->parent();
  // The search begins at the parent, since this object has a canvas of its own.
  return !parent || !UnderCanvas(parent->gameObject());
}

Vector2 RectTransform::Size() const {
  if (isRootCanvas()) {
    float s = GetComponent<Canvas>()->EffectiveScale();
    return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / s;
  }
  const RectTransform* parent = parentRect();
  Vector2 parentSize = parent ? parent->Size() : Vector2::zero();
  // In a parent 800 wide, anchors 0.25 to 0.75 span 400, and a sizeDelta of 20 makes the width
  // 420. Without a parent element the size is sizeDelta alone.
  return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() const {
  Vector2 size = Size();
  // The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  return Rect(-pivot * size, size);
}

Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parent = parentRect();
  Rect pr = parent ? parent->rect() : Rect();
  Vector2 aMin = pr.min() + anchorMin * pr.size();
  Vector2 aMax = pr.min() + anchorMax * pr.size();
  // The pivot picks a point within the anchors' span. In a parent running from -400 to 400,
  // anchors 0 to 1 with pivot 0.25 give -200.
  return aMin + (aMax - aMin) * pivot;
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition + sizeDelta * (Vector2::one() - pivot);
}

// Moves the lower-left corner and leaves the upper-right one in place. With position 10, size 100
// and pivot 0.5 the offsets are -40 and 60; setting -20 gives size 80 and position 20, so the
// upper offset is still 60.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - offsetMin();
  sizeDelta -= offset;
  anchoredPosition += offset * (Vector2::one() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  sizeDelta += offset;
  // Growth at the upper-right moves the pivot by its own fraction, which keeps the lower-left
  // corner still.
  anchoredPosition += offset * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int a = axis == Axis::Horizontal ? 0 : 1;
  const RectTransform* parent = parentRect();
  Vector2 parentSize = parent ? parent->Size() : Vector2::zero();
  // sizeDelta is what remains after the anchors' share: a size of 300 over anchors 0 to 0.5 in a
  // parent of 800 stores -100.
  SetAxis(sizeDelta, a, size - Along(parentSize, a) * (Along(anchorMax, a) - Along(anchorMin, a)));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int a = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
  bool far = edge == Edge::Top || edge == Edge::Right;
  float anchor = far ? 1.0f : 0.0f;
  SetAxis(anchorMin, a, anchor);
  SetAxis(anchorMax, a, anchor);
  SetAxis(sizeDelta, a, size);
  float p = Along(pivot, a);
  // Measures from the edge to the pivot, negative when inward means down or left. Inset 10, size
  // 100 and pivot 0.5 give 60 from the left edge and -60 from the right.
  SetAxis(anchoredPosition, a, far ? -inset - size * (1 - p) : inset + size * p);
}

void RectTransform::StretchToParent() {
  anchorMin = Vector2::zero();
  anchorMax = Vector2::one();
  sizeDelta = Vector2::zero();
  anchoredPosition = Vector2::zero();
}

void RectTransform::LayOutSelf() {
  const RectTransform* parent = parentRect();
  LayOutSelf(isRootCanvas(), parent ? parent->rect() : Rect());
}

void RectTransform::LayOutSelf(bool rootCanvas, const Rect& pr) {
  if (Transform* t = transform()) LayOutSelf(*t, rootCanvas, pr);
}

void RectTransform::LayOutSelf(Transform& transform, bool rootCanvas, const Rect& pr) {
  Transform* t = &transform;
  if (rootCanvas) {
    float s = GetComponent<Canvas>()->UpdateScale();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A root canvas's rectangle values are written again on each layout, so values set on it by
    // hand do not last.
    anchorMin = anchorMax = Vector2::zero();
    pivot = Vector2(0.5f, 0.5f);
    sizeDelta = Vector2(w / s, h / s);
    anchoredPosition = Vector2(w / 2, h / 2);
    // A canvas is laid out several times a frame; the transform ignores writes of what it holds.
    t->SetPosition(Vector3(w / 2, h / 2, t->position().z));
    t->SetRotation(Quaternion::identity());
    Vector3 ps = t->parent() ? t->parent()->lossyScale() : Vector3(1, 1, 1);
    // Divides out the parent's scale so the world scale comes to s: with s 2 under a parent scaled
    // 0.5, the local scale is 4. A parent scale of zero on x or y would divide by zero, so the
    // local scale is then left alone.
    if (ps.x != 0 && ps.y != 0) t->SetLocalScale(Vector3(s / ps.x, s / ps.y, t->localScale().z));
  } else {
    Vector2 aMin = pr.min() + anchorMin * pr.size();
    Vector2 aMax = pr.min() + anchorMax * pr.size();
    // The same point as AnchorReference(), worked out from the rect passed in to spare a walk up
    // the parents.
    Vector2 reference = aMin + (aMax - aMin) * pivot;
    Vector3 lp = t->localPosition();
    // Moved through the Transform since the last layout: the move wins.
    if (hasLaidOut_ && (lp.x != laidOut_.x || lp.y != laidOut_.y))
      anchoredPosition = Vector2(lp.x, lp.y) - reference;
    Vector2 p = reference + anchoredPosition;
    t->SetLocalPosition(Vector3(p.x, p.y, lp.z));
  }
  // Read back from the Transform so that the next layout compares with what it really holds; for a
  // canvas, the position written above was a world one.
  Vector3 lp = t->localPosition();
  laidOut_ = Vector2(lp.x, lp.y);
  hasLaidOut_ = true;
}

void RectTransform::Sync() {
  if (!gameObject()) return;
  // Every element above, up to the root canvas, places this one; plain objects in between
  // keep their Transforms.
  std::vector<RectTransform*> chain{this};
  if (!isRootCanvas()) {
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
      GameObject* go = t->gameObject();
      RectTransform* rt = go->GetComponent<RectTransform>();
      if (!rt && go->GetComponent<Canvas>()) rt = Of(go);  // a canvas is always an element
      if (!rt) continue;
      chain.push_back(rt);
      if (rt->isRootCanvas()) break;
    }
  }
  // The chain was gathered from child to root, so it is walked backwards: each element's place
  // depends on its parent's rect and pose.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->LayOutSelf();
}

void RectTransform::SyncCanvasTree() {
  if (!gameObject()) return;
  TreeList& tree = tree_.value;
  // The tree's shape and its components change far less often than it is laid out.
  if (tree.sceneSerial != detail::sceneSerial) {
    tree.nodes.clear();
    std::vector<std::pair<Transform*, int>> stack;
    auto push = [&](Transform* t, int index) {
      // Pushed in reverse so that the stack hands siblings back in their own order.
      for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.emplace_back(*it, index);
    };
    push(transform(), -1);
    while (!stack.empty()) {
      // Copied out before the pop, since the pushes below may reallocate the stack.
      auto [t, parent] = stack.back();
      stack.pop_back();
      // A node is stored before its children are pushed, so a parent's index is always lower than
      // its children's. The size pass below relies on this.
      tree.nodes.push_back({t, t->gameObject()->GetComponent<RectTransform>(), parent});
      push(t, static_cast<int>(tree.nodes.size()) - 1);
    }
    tree.sizes.resize(tree.nodes.size());
    tree.sceneSerial = detail::sceneSerial;
  }
  // The canvas first, then down the tree in one walk, each element given its parent's size, as
  // Size() would find it by walking up from every element; below a root canvas no element is
  // a root canvas.
  LayOutSelf(true, Rect());
  // The canvas's scale as the layout just set it.
  Vector2 rootSize = Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) /
                     GetComponent<Canvas>()->scaleFactor;
  for (size_t i = 0; i < tree.nodes.size(); ++i) {
    const TreeList::Node& n = tree.nodes[i];
    const RectTransform* parent = n.parent < 0 ? this : tree.nodes[n.parent].rt;
    Vector2 parentSize = n.parent < 0 ? rootSize : tree.sizes[n.parent];
    if (!n.rt) {
      // Holds the slot so sizes stays in step with nodes. Children of a plain object have a null
      // parent here and are laid out against an empty rect.
      tree.sizes[i] = Vector2::zero();
      continue;
    }
    n.rt->LayOutSelf(*n.t, false, parent ? Rect(-parent->pivot * parentSize, parentSize) : Rect());
    // Must agree with Size(); children later in the list read it as their parent's size.
    tree.sizes[i] = (parent ? parentSize : Vector2::zero()) * (n.rt->anchorMax - n.rt->anchorMin) + n.rt->sizeDelta;
  }
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMax(), 0), Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
  // Brings this element and its ancestors up to date first, because TransformPoint goes through
  // their poses.
  Sync();
  auto corners = GetLocalCorners();
  if (Transform* t = transform())
    for (Vector3& c : corners) c = t->TransformPoint(c);
  return corners;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) {
  auto c = GetWorldCorners();
  std::copy(c.begin(), c.end(), corners);
}

Rect RectTransform::ScreenRect() {
  auto c = GetWorldCorners();
  // Starts from a real corner, as starting from zero would stretch the result to the screen's
  // origin. A rotated element yields the upright box around it: a square of 100 turned by 45
  // degrees gives about 141 a side.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector3& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint) {
  return rect && rect->ScreenRect().Contains(screenPoint);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
  // On failure localPoint keeps the value the caller gave it.
  if (!rect || !rect->transform()) return false;
  rect->Sync();
  Vector3 p = rect->transform()->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0));
  localPoint = Vector2(p.x, p.y);
  return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
  if (!rect || !rect->transform()) return false;
  rect->Sync();
  // World x and y are already screen pixels here, so only the depth is taken from the element.
  worldPoint = Vector3(screenPoint.x, screenPoint.y, rect->transform()->position().z);
  return true;
}

}  // namespace engine
