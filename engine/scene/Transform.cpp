/*
 * Keeps the parent and child links of the scene tree and converts between local and world space.
 * Local position, rotation and scale are the stored truth; world values are worked out on demand
 * by walking towards the root and kept in cache_. Two bit masks steer that cache: valid says which
 * parts of this transform are current, warm which parts may be current here or anywhere below.
 * Readers set both through Keep or KeepDown, and Invalidate clears them downwards, skipping
 * branches with nothing to forget. A new local value therefore has to be followed by Changed.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {
// A zero axis gives 0 instead of infinity: (2, 0, 4) becomes (0.5, 0, 0.25). Inverse conversions
// through a flattened axis thus yield 0 on it.
Vector3 InverseScale(const Vector3& s) {
  auto inv = [](float v) { return v == 0 ? 0.0f : 1.0f / v; };
  return Vector3(inv(s.x), inv(s.y), inv(s.z));
}
}  // namespace

void Transform::Unlink() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  Changed();
}

void Transform::Orphan() {
  // Comes before the list is emptied, because Invalidate reaches the transforms below through
  // children_. Neither the parent's list nor the children's own parent_ pointers are altered here.
  Changed();
  children_.clear();
  parent_ = nullptr;
}

// Clears the self bits here and the below bits in all descendants that may hold them. A child
// whose warm mask has only rotation is not visited when scale is forgotten. On the way back warm
// is rebuilt from this transform's valid bits and its children's warm bits, so it never misses a
// part still valid underneath.
void Transform::Invalidate(uint8_t self, uint8_t below) {
  cache_.valid &= static_cast<uint8_t>(~self);
  uint8_t warm = cache_.valid;
  for (Transform* c : children_) {
    if (c->cache_.warm & below) c->Invalidate(below, below);
    warm |= c->cache_.warm;
  }
  cache_.warm = warm;
}

// Marks a part as current, then marks the ancestors warm up to the first that already is. Stopping
// there is right only while the rule below holds; a cold ancestor above a valid part would make
// Invalidate skip it and leave a stale value.
void Transform::Keep(uint8_t part) const {
  cache_.valid |= part;
  // Whatever is warm has warm ancestors.
  for (const Transform* t = this; t && !(t->cache_.warm & part); t = t->parent_) t->cache_.warm |= part;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf is also true for the transform itself; the separate test just saves the walk.
  // Letting a cycle in would make the loops over parent_ endless.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Debug::LogError("cannot parent " + name() + " under its own descendant");
    return;
  }
  if (parent && parent->gameObject()->isTemplate() != gameObject()->isTemplate()) {
    Debug::LogError("cannot mix template and scene objects in one hierarchy: " + name());
    return;
  }
  // World values are read while the old parent is still linked; after Unlink they would be
  // relative to nothing.
  Vector3 pos = position();
  Quaternion rot = rotation();
  Vector3 scale = lossyScale();
  Unlink();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  Changed();
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    // Divides the parent's world scale out per axis: world 4 under a parent of 2 gives local 2.
    // The field is written directly, hence the Changed call after it.
    localScale_ = parent ? Vector3::Scale(scale, InverseScale(parent->lossyScale())) : scale;
    Changed();
  }
  // The new parent may be active where the old one was not, or the reverse.
  if (!gameObject()->isTemplate()) Runtime::Current().OnActiveChanged(*gameObject());
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError("child index " + std::to_string(index) + " out of range on " + name());
    return nullptr;
  }
  return children_[index];
}

// Follows names separated by slashes, one level of children per name. Empty parts are skipped, so
// "/Arm//Hand/" equals "Arm/Hand", and a path without any name gives null. The first child with a
// matching name is taken without going back: if two are called "Arm" and only the second has a
// "Hand", the result is null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* child : at->children_)
      if (child->gameObject()->name == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so the largest index is the end of the shortened list. In A, B, C,
  // moving A to 2 leaves B, C and then gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  // The size is one past the last valid index; the clamp in SetSiblingIndex brings it back.
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
  // Works on a copy, because SetParent erases each child from children_ during the loop.
  auto kids = children_;
  for (Transform* c : kids) c->SetParent(nullptr);
}

Vector3 Transform::position() const {
  // A root's local values are its world values, so they are returned without touching the cache.
  if (!parent_) return localPosition_;
  if (!(cache_.valid & kPosition)) {
    cache_.position = parent_->PointFromLocal(localPosition_);
    Keep(kPosition);
  }
  return cache_.position;
}

void Transform::SetPosition(const Vector3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

// Walks up to the nearest ancestor that knows the part (or the root), then down again, keeping
// the part on the way: the same products in the same order as the recursive formula.
template <class T, class Own, class Kept, class Combine>
T Transform::KeepDown(uint8_t part, Own own, Kept kept, Combine combine) const {
  // Limits the stack array, not the depth of the tree. If 32 steps reach neither the root nor a
  // kept value, the function calls itself on the transform where it stopped.
  constexpr int kMaxRun = 32;
  const Transform* run[kMaxRun];
  int n = 0;
  const Transform* top = this;
  while (top->parent_ && !(top->cache_.valid & part) && n < kMaxRun) {
    run[n++] = top;
    top = top->parent_;
  }
  T value = !top->parent_ ? own(*top) : (top->cache_.valid & part) ? kept(*top) : top->KeepDown<T>(part, own, kept, combine);
  // run lists the transforms from this one upwards, so it is read backwards. For C under B under
  // root A, value starts as A's own, becomes A*B and is kept in B, then A*B*C and is kept in C.
  for (int i = n - 1; i >= 0; --i) {
    value = combine(value, own(*run[i]));
    kept(*run[i]) = value;
    run[i]->cache_.valid |= part;
    run[i]->cache_.warm |= part;
  }
  // Those in run are marked already; this carries the mark on from top, so warm ancestors stay
  // unbroken up to the root.
  for (const Transform* t = top; t && !(t->cache_.warm & part); t = t->parent_) t->cache_.warm |= part;
  return value;
}

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  if (cache_.valid & kRotation) return cache_.rotation;
  return KeepDown<Quaternion>(
      kRotation, [](const Transform& t) { return t.localRotation_; },
      [](const Transform& t) -> Quaternion& { return t.cache_.rotation; },
      [](const Quaternion& above, const Quaternion& local) { return above * local; });
}

void Transform::SetRotation(const Quaternion& q) {
  // World rotation is parent * local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  if (cache_.valid & kScale) return cache_.scale;
  return KeepDown<Vector3>(
      kScale, [](const Transform& t) { return t.localScale_; },
      [](const Transform& t) -> Vector3& { return t.cache_.scale; },
      [](const Vector3& above, const Vector3& local) { return Vector3::Scale(above, local); });
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  // Neither local part depends on the other, so both are found first and forgotten in one walk.
  Vector3 lp = parent_ ? parent_->InverseTransformPoint(p) : p;
  Quaternion lq = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
  uint8_t self = 0, below = 0;
  if (!Same(localPosition_, lp)) {
    localPosition_ = lp;
    self |= kMoved;
    below |= kMoved;
  }
  if (!Same(localRotation_, lq)) {
    localRotation_ = lq;
    self |= kTurned;
    // The mask for descendants differs because turning a transform leaves its own position alone
    // but swings its children around it.
    below |= kTurnedBelow;
  }
  if (self) Changed(self, below);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
  // The last point asked for is kept: colliders ask for their centre again and again.
  if ((cache_.valid & kPoint) && std::memcmp(&cache_.pointIn, &p, sizeof p) == 0) return cache_.pointOut;
  Vector3 out = PointFromLocal(p);
  cache_.pointIn = p;
  cache_.pointOut = out;
  Keep(kPoint);
  return out;
}

Vector3 Transform::PointFromLocal(const Vector3& p) const {
  Vector3 q = p;
  // Each level scales, then rotates, then moves. With position 1, scale 2 and no rotation, 3
  // becomes 7.
  for (const Transform* t = this; t; t = t->parent_) q = t->localRotation_ * Vector3::Scale(t->localScale_, q) + t->localPosition_;
  return q;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  // Undoes the steps of PointFromLocal in reverse, outermost ancestor first: 7 less position 1,
  // times 0.5, is 3 again.
  Vector3 q = parent_ ? parent_->InverseTransformPoint(p) : p;
  return Vector3::Scale(InverseScale(localScale_), Quaternion::Inverse(localRotation_) * (q - localPosition_));
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
  return Quaternion::Inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  // Unlike a point, a vector ignores position; scale and rotation apply at each level.
  Vector3 q = localRotation_ * Vector3::Scale(localScale_, v);
  return parent_ ? parent_->TransformVector(q) : q;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  Vector3 q = parent_ ? parent_->InverseTransformVector(v) : v;
  return Vector3::Scale(InverseScale(localScale_), Quaternion::Inverse(localRotation_) * q);
}

void Transform::Translate(const Vector3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Translate(const Vector3& delta, const Transform* relativeTo) {
  SetPosition(position() + (relativeTo ? relativeTo->TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, Space space) {
  Quaternion q = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the transform's own axes; multiplying the world rotation
  // on the left turns about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  else
    SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  // The offset from the point is turned and added back: half a turn about the y axis through the
  // origin takes (1, 0, 0) to (-1, 0, 0). The rotation then gets the same turn, so the side facing
  // the point keeps facing it.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 dir = worldPosition - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace engine
