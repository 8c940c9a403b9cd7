#pragma once
// A screen-space canvas: the root of a tree of canvas elements drawn over the screen. Its
// rectangle is the screen divided by scaleFactor (set by a CanvasScaler on the same object when
// there is one). Canvases draw in sortingOrder, higher on top; equal orders in the order they
// were enabled. Within a canvas, later siblings and deeper children draw on top.
//
// A canvas inside another canvas is part of its parent's drawing; disabling it hides its
// elements.
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
 public:
  Canvas() = default;
  Canvas(const Canvas&) = default;

  // Headless every canvas is laid out over the screen; the mode is kept for game code to read.
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // The camera of a camera-space or world-space canvas; events on it report it as theirs.
  Ref<Camera> worldCamera;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  bool overrideSorting = false;
  bool pixelPerfect = false;
  float planeDistance = 100;
  float scaleFactor = 1;
  float referencePixelsPerUnit = 100;

  RectTransform* rectTransform() const;
  // The outermost canvas containing this one (itself for a root canvas).
  Canvas* rootCanvas() const;
  bool isRootCanvas() const;
  // The scale this canvas lays out with: the scaler's when there is an enabled one, else
  // scaleFactor; never zero or negative.
  float EffectiveScale() const;
  // As EffectiveScale, and stores it in scaleFactor.
  float UpdateScale();

  // Lays out every element of every active canvas now.
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
