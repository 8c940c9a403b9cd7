#pragma once
// A polyline with widths and colours blended from start to end; and a trail left behind a
// moving object. Both are data headless.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  LineRenderer() = default;
  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Color::white();
  Color endColor = Color::white();

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Grows with zero points or drops the last ones.
  void SetPositionCount(int count) { positions.resize(count > 0 ? static_cast<size_t>(count) : 0); }
  void SetVertexCount(int count) { SetPositionCount(count); }
  // An index outside the points is logged and ignored (reads zero).
  void SetPosition(int index, const Vector3& p);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
  void SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
  }
  void SetColors(const Color& start, const Color& end) {
    startColor = start;
    endColor = end;
  }
  Bounds bounds() const override;
};

class TrailRenderer : public Renderer {
 public:
  TrailRenderer() = default;
  float time = 5;  // seconds a point of the trail lasts
  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool emitting = true;
  bool autodestruct = false;
  void Clear() {}
};

}  // namespace engine
