// World poses are kept between reads; every read must still give exactly what the formulas give
// from the local poses up the chain, whatever changed in between.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Transform.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

namespace {

// The formulas, walked afresh from the local poses.
Vector3 PointFrom(const Transform& t, const Vector3& p) {
  // Scale first, then rotation, then translation; the result is in the parent's space and goes up
  // one level at a time until there is no parent.
  Vector3 q = t.localRotation() * Vector3::Scale(t.localScale(), p) + t.localPosition();
  return t.parent() ? PointFrom(*t.parent(), q) : q;
}
Vector3 PositionOf(const Transform& t) {
  // A transform's own rotation and scale do not move its origin, so only the parents are applied
  // to its local position.
  return t.parent() ? PointFrom(*t.parent(), t.localPosition()) : t.localPosition();
}
Quaternion RotationOf(const Transform& t) {
  // The parent's rotation stands on the left because quaternion products do not commute: the local
  // turn is applied first.
  return t.parent() ? RotationOf(*t.parent()) * t.localRotation() : t.localRotation();
}
Vector3 ScaleOf(const Transform& t) {
  // A product per component that leaves out the rotations between the levels, so it is no exact
  // world scale for a turned child under uneven scaling.
  return t.parent() ? Vector3::Scale(ScaleOf(*t.parent()), t.localScale()) : t.localScale();
}

template <class T>
bool Bits(const T& a, const T& b) {
  // Compares bytes, without a tolerance, so even 0 and -0 differ. A kept pose therefore has to
  // come from the same operations in the same order as the formulas above.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Three different non-zero components, so that scale and rotation on each axis affect the result.
const Vector3 kProbe(0.3f, -1.7f, 2.9f);

// Asks for every kind of world value, so that poses are already kept when a later change has to
// make them stale.
void Read(const Transform& t) {
  (void)t.position();
  (void)t.rotation();
  (void)t.lossyScale();
  (void)t.TransformPoint(kProbe);
}

// Compares what the engine returns with values worked out from the local poses as they stand at
// this moment.
void ExpectFresh(const Transform& t) {
  SCOPED_TRACE(t.name());
  EXPECT_TRUE(Bits(t.position(), PositionOf(t)));
  EXPECT_TRUE(Bits(t.rotation(), RotationOf(t)));
  EXPECT_TRUE(Bits(t.lossyScale(), ScaleOf(t)));
  EXPECT_TRUE(Bits(t.TransformPoint(kProbe), PointFrom(t, kProbe)));
}

// Grand -> Parent -> {Child -> Leaf, Sibling}, and a second root Other.
struct Tree {
  Transform *grand, *parent, *child, *leaf, *sibling, *other;
  Tree() {
    // Created with the parent given, then posed through the local setters, so the values passed
    // are the local pose whatever lies above.
    auto make = [](const char* name, Transform* under, Vector3 p, Vector3 euler, Vector3 s) {
      Transform* t = GameObject::Create(name, under)->transform();
      t->SetLocalPosition(p);
      t->SetLocalEulerAngles(euler);
      t->SetLocalScale(s);
      return t;
    };
    grand = make("Grand", nullptr, {1.1f, 2.3f, -0.7f}, {10, 33, 5}, {1.5f, 1.5f, 1.5f});
    // Uneven scales under turned parents make the order of the steps matter; plain poses could
    // hide a wrong order.
    parent = make("Parent", grand, {0.4f, 1.9f, 0.2f}, {-20, 7, 41}, {0.8f, 1.2f, 1});
    child = make("Child", parent, {-0.6f, 0.35f, 1.3f}, {3, -60, 12}, {1, 2, 0.5f});
    leaf = make("Leaf", child, {0.1f, -0.2f, 0.75f}, {77, 1, -9}, {1.1f, 1, 0.9f});
    sibling = make("Sibling", parent, {2, 0, 0}, {0, 90, 0}, {1, 1, 1});
    other = make("Other", nullptr, {-5, 0.5f, 3}, {0, -45, 15}, {2, 1, 1});
  }
  // Built from the current pointers at each call, so a case that redirects a pointer also changes
  // what is checked afterwards.
  std::vector<Transform*> all() const { return {grand, parent, child, leaf, sibling, other}; }
};

struct Case {
  std::string name;
  // Receives the tree by reference, because a change may also have to replace pointers in it.
  std::function<void(Tree&)> change;
};

TEST(TransformCache, ReadsMatchTheFormulasAfterEveryKindOfChange) {
  const std::vector<Case> cases = {
      {"parent moved", [](Tree& t) { t.parent->SetLocalPosition({3, -1, 0.25f}); }},
      {"grandparent turned", [](Tree& t) { t.grand->SetLocalRotation(Quaternion::Euler(0, 71, -13)); }},
      {"grandparent scaled", [](Tree& t) { t.grand->SetLocalScale({0.5f, 2, 3}); }},
      {"grandparent placed in the world", [](Tree& t) { t.grand->SetPositionAndRotation({9, 9, 9}, Quaternion::Euler(5, 6, 7)); }},
      {"parent turned about itself", [](Tree& t) { t.parent->Rotate(Vector3(0, 1, 0), 33, Space::Self); }},
      {"parent turned in the world", [](Tree& t) { t.parent->Rotate(Vector3(12, 0, 4), Space::World); }},
      {"child moved in the world", [](Tree& t) { t.child->SetPosition({0, 4, 0}); }},
      {"sibling moved", [](Tree& t) { t.sibling->SetLocalPosition({-8, 1, 1}); }},
      {"reparented, keeping the world pose", [](Tree& t) { t.child->SetParent(t.other); }},
      {"reparented, keeping the local pose", [](Tree& t) { t.child->SetParent(t.other, false); }},
      {"reparented, then the old parent moved",
       [](Tree& t) {
         // The read that follows makes the leaf keep a pose computed through Other; moving the old
         // parent must then leave it right.
         t.child->SetParent(t.other);
         (void)t.leaf->position();
         t.parent->SetLocalPosition({7, 7, 7});
       }},
      {"reparented, then the new parent moved",
       [](Tree& t) {
         t.child->SetParent(t.other);
         (void)t.leaf->position();
         // The leaf lies two levels below Other, so the change has to reach past the child.
         t.other->SetLocalEulerAngles({30, 0, 0});
       }},
      {"taken to the root", [](Tree& t) { t.child->SetParent(nullptr); }},
      {"children detached", [](Tree& t) { t.parent->DetachChildren(); }},
      // The middle of the chain changes and only the end's position is read again (it needs no
      // other part kept) before the top changes.
      {"leaf read between two changes",
       [](Tree& t) {
         t.child->SetLocalPosition({1, 1, 1});
         (void)t.leaf->position();
         t.grand->SetLocalPosition({0, -3, 0});
       }},
      // A move keeps the scales below and a turn the positions of the turned one: what a later
      // change of the other kind must still forget.
      {"parent moved, the leaf read, then the parent scaled",
       [](Tree& t) {
         t.parent->SetLocalPosition({2, 2, -2});
         Read(*t.leaf);
         t.parent->SetLocalScale({2, 0.5f, 1});
       }},
      {"grandparent turned, the leaf read, then the child moved",
       [](Tree& t) {
         t.grand->SetLocalEulerAngles({0, 0, 90});
         Read(*t.leaf);
         t.child->SetLocalPosition({0, 0, 5});
       }},
      {"child placed in the world, position and rotation at once",
       [](Tree& t) { t.child->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(40, 50, 60)); }},
      {"writes of the values already there",
       [](Tree& t) {
         t.parent->SetLocalPosition(t.parent->localPosition());
         t.parent->SetLocalScale(t.parent->localScale());
         // Going from world back to local may round the child's local pose. The check still holds,
         // because the formulas start from whatever local pose results.
         t.child->SetPositionAndRotation(t.child->position(), t.child->rotation());
       }},
      {"parent destroyed after the child left it",
       [](Tree& t) {
         // Taken out first so that the child and its leaf survive the destruction of the parent.
         t.child->SetParent(t.other);
         Object::DestroyImmediate(t.parent->gameObject());
         // Parent and sibling no longer belong to the living tree, so both pointers are turned to
         // Grand and the checking loop reads a valid transform instead.
         t.parent = t.grand;
         t.sibling = t.grand;
         t.other->SetLocalPosition({1, 2, 3});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sim sim;
    Tree tree;
    // Fills the kept poses before the change. Without this the first read would come after it, and
    // a stale value could never show.
    for (Transform* t : tree.all()) Read(*t);
    c.change(tree);
    for (Transform* t : tree.all()) ExpectFresh(*t);
  }
}

TEST(TransformCache, AChangeAboveIsSeenBelowAndAWriteOfWhatIsThereIsNoChange) {
  Sim sim;
  Tree tree;
  // Taken after the tree is built, so that its construction does not count as a change.
  uint64_t epoch = detail::poseEpoch;
  tree.parent->SetLocalPosition(tree.parent->localPosition());
  tree.child->SetLocalRotation(tree.child->localRotation());
  // For a root the world pose is the local pose, so the values come back without a conversion that
  // could alter bits.
  tree.grand->SetPositionAndRotation(tree.grand->position(), tree.grand->rotation());  // a root
  for (Transform* t : tree.all()) EXPECT_FALSE(t->ChangedSince(epoch)) << t->name();
  tree.parent->SetLocalEulerAngles({1, 2, 3});
  // Changes count downwards only: the leaf two levels below and the sibling see it, while Grand
  // above and the separate root Other do not.
  EXPECT_TRUE(tree.leaf->ChangedSince(epoch));
  EXPECT_TRUE(tree.sibling->ChangedSince(epoch));
  EXPECT_FALSE(tree.grand->ChangedSince(epoch));
  EXPECT_FALSE(tree.other->ChangedSince(epoch));
  // Taken anew, or the parent's turn would still count for the sibling in the last check.
  epoch = detail::poseEpoch;
  tree.child->SetParent(tree.other);
  EXPECT_TRUE(tree.leaf->ChangedSince(epoch));
  EXPECT_FALSE(tree.sibling->ChangedSince(epoch));
}

TEST(TransformCache, DestroyedChainsReadTheirOwnLocalPoses) {
  Sim sim;
  Tree tree;
  for (Transform* t : tree.all()) Read(*t);
  // Freed at the end of the frame; until then the orphans stand alone.
  Object::DestroyImmediate(tree.parent->gameObject());
  // The leaf has lost its parent too, although its own parent, the child, was not the object being
  // destroyed.
  for (Transform* t : {tree.child, tree.leaf}) {
    ASSERT_EQ(t->parent(), nullptr);
    // The world pose read earlier went through the old parents; with no parent left it must equal
    // the local one.
    EXPECT_TRUE(Bits(t->position(), t->localPosition()));
    EXPECT_TRUE(Bits(t->rotation(), t->localRotation()));
    EXPECT_TRUE(Bits(t->TransformPoint(kProbe), PointFrom(*t, kProbe)));
  }
  ExpectFresh(*tree.grand);
}

TEST(TransformCache, CopiesReadTheirOwnChain) {
  Sim sim;
  Tree tree;
  for (Transform* t : tree.all()) Read(*t);
  // The originals have kept poses at this point. The copy hangs under Other instead of Grand, so
  // carrying those over would give wrong values.
  GameObject* copy = GameObject::Instantiate(tree.parent->gameObject(), tree.other);
  Transform* leaf = copy->transform()->Find("Child/Leaf");
  ASSERT_NE(leaf, nullptr);
  ExpectFresh(*leaf);
  // Only the copy lies under Other, so its leaf must follow this change while the original leaf
  // stays as it was.
  tree.other->SetLocalScale({3, 3, 3});
  ExpectFresh(*leaf);
  ExpectFresh(*tree.leaf);
}

}  // namespace
