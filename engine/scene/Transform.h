#pragma once
// Position, rotation and scale of an object, and its place in the hierarchy. Every GameObject
// has exactly one, its first component.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Self };

namespace detail {
// Moves whenever a transform's local pose or its place in the hierarchy changes.
inline uint64_t poseEpoch = 1;
}  // namespace detail

class Transform final : public Component {
 public:
  Transform() = default;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world pose unless worldPositionStays is false.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Descendant by name or by path "A/B/C", inactive ones included.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();

  // Local pose.
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) {
    if (Same(localPosition_, p)) return;
    localPosition_ = p;
    Changed(kMoved, kMoved);
  }
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) {
    if (Same(localRotation_, q)) return;
    localRotation_ = q;
    Changed(kTurned, kTurnedBelow);
  }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) {
    if (Same(localScale_, s)) return;
    localScale_ = s;
    Changed(kScale | kPoint, kAll);
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

  // World pose.
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }
  void SetUp(const Vector3& u) { SetRotation(Quaternion::FromToRotation(Vector3::up(), u)); }
  void SetRight(const Vector3& r) { SetRotation(Quaternion::FromToRotation(Vector3::right(), r)); }

  // When this transform's own pose or parent last changed (a value of detail::poseEpoch), and
  // whether its world pose may have changed since `epoch`: it or an ancestor changed after it.
  uint64_t changedAt() const { return changedAt_; }
  bool ChangedSince(uint64_t epoch) const {
    for (const Transform* t = this; t; t = t->parent_)
      if (t->changedAt_ > epoch) return true;
    return false;
  }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Translate(const Vector3& delta, const Transform* relativeTo);
  void Rotate(const Vector3& eulers, Space space = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());

 private:
  friend class GameObject;
  friend class Runtime;
  Transform(const Transform&) = default;
  void Unlink();  // removes itself from its parent's children
  // Leaves the hierarchy with its children gone (a destroyed object).
  void Orphan();

  // The world pose is read far more often than it changes (bodies and sensors on deep bone
  // chains are read every step), so each part is kept once computed, by the same formulas,
  // until what it is made of changes: a move forgets the positions here and below, a turn the
  // rotations too, and only a change of scale or of parent the scales.
  enum : uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kPoint = 8, kAll = 15 };
  static constexpr uint8_t kMoved = kPosition | kPoint;
  static constexpr uint8_t kTurned = kRotation | kPoint;  // a turn leaves its own position
  static constexpr uint8_t kTurnedBelow = kPosition | kRotation | kPoint;
  struct WorldCache {
    Vector3 position, scale, pointIn, pointOut;
    Quaternion rotation;
    uint8_t valid = 0;
    // The parts kept here or somewhere below; a change need not walk where its parts are not.
    uint8_t warm = 0;
    WorldCache() = default;
    WorldCache(const WorldCache&) {}
    WorldCache& operator=(const WorldCache&) {
      valid = 0;
      warm = 0;
      return *this;
    }
  };
  // A write of what is there already (bit for bit) keeps every pose it would have forgotten.
  template <class T>
  static bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  }
  // Forgets `self` here and `below` in every descendant.
  void Changed(uint8_t self = kAll, uint8_t below = kAll) {
    changedAt_ = ++detail::poseEpoch;
    if (cache_.warm & (self | below)) Invalidate(self, below);
  }
  void Invalidate(uint8_t self, uint8_t below);
  void Keep(uint8_t part) const;  // marks a part kept, warming the ancestors
  Vector3 PointFromLocal(const Vector3& p) const;  // TransformPoint, computed afresh
  template <class T, class Own, class Kept, class Combine>
  T KeepDown(uint8_t part, Own own, Kept kept, Combine combine) const;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3(1, 1, 1);
  Transform* parent_ = nullptr;
  uint64_t changedAt_ = 0;  // beside parent_: ChangedSince reads both on its way up
  std::vector<Transform*> children_;
  mutable WorldCache cache_;
};

}  // namespace engine
