#pragma once
// The rectangle of a canvas element, kept beside the object's Transform (which stays the
// hierarchy and holds the element's pose).
//
// The element's corners are anchored to fractions of its parent's rectangle (anchorMin,
// anchorMax); sizeDelta is the size beyond the anchors' span and anchoredPosition is where the
// pivot sits relative to the anchors' reference point. The root canvas's rectangle is the
// screen (divided by the canvas scale), so rectangles are in canvas units and screen corners
// in pixels from the lower-left corner.
//
// Laying out writes the pivot's place into the Transform's local position. A move made through
// the Transform after the element was laid out (transform->SetPosition(pointer), SetParent) is
// taken back into anchoredPosition at the next layout. Layout happens whenever a screen
// rectangle is asked for, after the frame step and after the late step (which the GUI pass
// goes by); code that reads or moves Transforms of elements whose rectangles it has just changed calls
// Canvas::ForceUpdateCanvases() first.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/NotCopied.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;
  RectTransform(const RectTransform&) = default;

  // The object's RectTransform. One added here (UI components call this) keeps the object where
  // its Transform has it. An object without one between elements is a point: the anchors of
  // its children all meet at its origin.
  static RectTransform* Of(GameObject* go);

  Vector2 anchorMin = Vector2(0.5f, 0.5f);
  Vector2 anchorMax = Vector2(0.5f, 0.5f);
  Vector2 pivot = Vector2(0.5f, 0.5f);
  Vector2 anchoredPosition;
  Vector2 sizeDelta = Vector2(100, 100);

  // The rectangle in the element's own units, around its pivot.
  Rect rect() const;
  // The lower-left and upper-right corners relative to the anchors' corners.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Sets the size along an axis keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the element to one edge of its parent, inset from it, with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Stretches over the whole parent.
  void StretchToParent();

  // Corners in screen pixels: lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> GetWorldCorners();
  void GetWorldCorners(Vector3 (&corners)[4]);
  std::array<Vector3, 4> GetLocalCorners() const;
  // The screen rectangle (pixels from the lower-left corner) that the corners span.
  Rect ScreenRect();
  Vector2 ScreenCenter() { return ScreenRect().center(); }

  // Lays out this element and its parents up to the canvas.
  void Sync();
  // Lays out a root canvas (this is its rectangle: isRootCanvas()) and everything below it,
  // walking a list of its elements that is made again only when the scene's objects or
  // components change.
  void SyncCanvasTree();

  // The RectTransform of the parent object, if it has one.
  RectTransform* parentRect() const;
  // True for the RectTransform of a canvas that no other canvas contains.
  bool isRootCanvas() const;

 private:
  Vector2 Size() const;
  Vector2 AnchorReference() const;
  void LayOutSelf();  // assumes the parents are laid out
  // The same, given whether this is a root canvas and its parent element's rect (an empty rect
  // without one), as a walk down a tree that knows them already passes them.
  void LayOutSelf(bool rootCanvas, const Rect& parent);
  void LayOutSelf(Transform& transform, bool rootCanvas, const Rect& parent);

  Vector2 laidOut_;      // the local position the last layout wrote
  bool hasLaidOut_ = false;

  // A root canvas's tree in the order of a walk down it; a copy starts without it.
  struct TreeList {
    struct Node {
      Transform* t;
      RectTransform* rt;  // null for a plain object between elements
      int parent;         // index of the direct parent's node; -1 for the canvas itself
    };
    std::vector<Node> nodes;
    std::vector<Vector2> sizes;
    uint64_t sceneSerial = 0;
  };
  NotCopied<TreeList> tree_;
};

// Screen-point helpers for canvas code (pointer inside an element, pointer to local point).
class RectTransformUtility {
 public:
  static bool RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint);
  // The point in the element's own units around its pivot; false when rect is null.
  static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                 Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                 Vector3& worldPoint);
};

}  // namespace engine
