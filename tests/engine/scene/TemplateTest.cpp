/*
 * Checks how object trees are copied, from templates and from live objects, and how transforms
 * combine through parents. Small behaviours hold handles to objects, components and transforms;
 * after Instantiate, handles into the copied tree must lead to the copy's own parts, while handles
 * to outside objects stay as they were. A hand-written copy constructor tests the same rule for
 * handles that pass through locals, moves and a base-type conversion. The last test follows a hook
 * that adds children to scene and template roots during authoring.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/AuthoredHook.h"
#include "engine/scene/Runtime.h"
#include "engine/testing/Sim.h"

using namespace engine;
using engine::testing::Sim;

namespace {

class Gun : public Behaviour {
 public:
  int shots = 0;
};

class Holder : public Behaviour {
 public:
  Ref<GameObject> muzzle;    // inside the tree
  Ref<Gun> gun;              // a component inside the tree
  Ref<GameObject> world;     // outside the tree
  std::vector<Ref<Transform>> points;
  // Stays -1 until Awake runs, then tells whether the muzzle handle was set. A 1 on a copy means
  // its handles were filled in before Awake.
  int awokenWithMuzzle = -1;
  void Awake() override { awokenWithMuzzle = muzzle ? 1 : 0; }
};

// Takes its handle over in its own copy constructor, the way named by `how`.
enum class TakeOver { Copy, MoveConstruct, CopyAssign, MoveAssign, FromDerived };

class Follower : public Behaviour {
 public:
  TakeOver how = TakeOver::Copy;
  Ref<Gun> gun;
  Ref<Behaviour> part;
  Follower() = default;
  // The members start out empty and are filled in the body, so the handles arrive only by the
  // route that `how` selects. `how` itself must be copied in the initializer list because the
  // switch reads it.
  Follower(const Follower& o) : Behaviour(o), how(o.how) {
    switch (how) {
      case TakeOver::Copy: gun = Ref<Gun>(o.gun), part = Ref<Behaviour>(o.part); break;
      case TakeOver::MoveConstruct: {
        // Each handle passes through two locals that are gone at the end of the block. The members
        // that receive it last are the ones that must lead into the copy.
        Ref<Gun> g = o.gun;
        Ref<Behaviour> p = o.part;
        Ref<Gun> movedG(std::move(g));
        Ref<Behaviour> movedP(std::move(p));
        gun = movedG, part = movedP;
        break;
      }
      case TakeOver::CopyAssign: gun = o.gun, part = o.part; break;
      case TakeOver::MoveAssign: {
        Ref<Gun> g = o.gun;
        Ref<Behaviour> p = o.part;
        // The sources are locals because `o` is const and must keep its own handles.
        gun = std::move(g), part = std::move(p);
        break;
      }
      case TakeOver::FromDerived: {
        gun = o.gun;
        Ref<Behaviour> fromGun = o.gun;  // a handle to a base, made from one to the derived type
        part = std::move(fromGun);
        break;
      }
    }
  }
};

}  // namespace

TEST(Templates, CopiesRemapHandlesInsideTheTreeAndKeepOutsideOnes) {
  Sim sim;
  GameObject* world = GameObject::Create("World");
  // Captures `world` by pointer, so that object must still exist when the builder runs.
  sim.rt().DefineTemplate("Soldier", [world] {
    GameObject* root = GameObject::Create("Soldier");
    root->tag = "Enemy";
    root->layer = 9;
    GameObject* muzzle = GameObject::Create("Muzzle", root->transform());
    muzzle->transform()->SetLocalPosition(Vector3(0, 1, 2));
    auto* holder = root->AddComponent<Holder>();
    holder->muzzle = muzzle;
    holder->gun = muzzle->AddComponent<Gun>();
    holder->world = world;
    // Handles inside a vector must be remapped one by one, just like the single members.
    holder->points = {root->transform(), muzzle->transform()};
  });
  GameObject* tpl = sim.rt().GetTemplate("Soldier");
  ASSERT_NE(tpl, nullptr);
  EXPECT_TRUE(tpl->isTemplate());
  EXPECT_EQ(GameObject::Find("Soldier"), nullptr);  // templates are never found

  // The given position places the copied root; the muzzle keeps its local offset (0, 1, 2) beneath
  // it.
  GameObject* copy = GameObject::Instantiate(tpl, Vector3(10, 0, 0), Quaternion::identity());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Soldier(Clone)");
  EXPECT_EQ(copy->tag, "Enemy");
  EXPECT_EQ(copy->layer, 9);
  auto* holder = copy->GetComponent<Holder>();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->awokenWithMuzzle, 1);
  GameObject* copiedMuzzle = copy->transform()->Find("Muzzle")->gameObject();
  // Find searched below the copy's root, so this compares the handle with the muzzle that really
  // belongs to the copy.
  EXPECT_EQ(holder->muzzle.get(), copiedMuzzle);
  EXPECT_EQ(holder->gun.get(), copiedMuzzle->GetComponent<Gun>());
  EXPECT_EQ(holder->world.get(), world);
  ASSERT_EQ(holder->points.size(), 2u);
  EXPECT_EQ(holder->points[0].get(), copy->transform());
  EXPECT_EQ(holder->points[1].get(), copiedMuzzle->transform());
  EXPECT_NEAR(copiedMuzzle->transform()->position().x, 10, 1e-5);
  // Without rotation or scaling, (10, 0, 0) plus the offset (0, 1, 2) gives x = 10 and z = 2.
  EXPECT_NEAR(copiedMuzzle->transform()->position().z, 2, 1e-5);

  // The template is untouched and a second copy is independent.
  GameObject* second = GameObject::Instantiate(tpl);
  EXPECT_NE(second->GetComponent<Holder>()->muzzle.get(), holder->muzzle.get());
  // The template's own handle still leads to a muzzle under the template's root, so copying did
  // not redirect it.
  EXPECT_EQ(tpl->GetComponent<Holder>()->muzzle->transform()->parent(), tpl->transform());
}

TEST(Templates, LiveObjectsCanBeCopiedAndComponentOverloadReturnsTheCopy) {
  Sim sim;
  GameObject* original = GameObject::Create("Box");
  auto* gun = original->AddComponent<Gun>();
  gun->shots = 3;
  // Copies the whole object that owns the component and returns the matching component of the
  // copy, with its field values.
  Gun* copy = GameObject::Instantiate(gun);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, gun);
  EXPECT_EQ(copy->shots, 3);
  EXPECT_EQ(copy->gameObject()->name, "Box(Clone)");
}

TEST(Transforms, WorldPoseThroughParents) {
  Sim sim;
  GameObject* parent = GameObject::Create("P");
  parent->transform()->SetPosition(Vector3(1, 0, 0));
  parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->transform()->SetLocalScale(Vector3(2, 2, 2));
  GameObject* child = GameObject::Create("C", parent->transform());
  child->transform()->SetLocalPosition(Vector3(0, 0, 1));
  Vector3 p = child->transform()->position();
  // The child's (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and then shifted by the
  // parent's (1, 0, 0), which gives x = 3 and z = 0.
  EXPECT_NEAR(p.x, 3, 1e-5);  // forward of a 90-degree yaw is +x, scaled by 2
  EXPECT_NEAR(p.z, 0, 1e-5);
  // Undoes those steps in reverse and gets back the child's local position (0, 0, 1).
  Vector3 back = parent->transform()->InverseTransformPoint(p);
  EXPECT_NEAR(back.z, 1, 1e-5);
  child->transform()->SetParent(nullptr);  // world pose stays
  EXPECT_NEAR(child->transform()->position().x, 3, 1e-5);
  // Without a parent, the local scale has to take on the factor 2 that used to come from above, or
  // the world pose would change.
  EXPECT_NEAR(child->transform()->localScale().x, 2, 1e-5);
}

TEST(Templates, HandlesTakenOverInACopyConstructorAreRemappedHoweverTheyArrive) {
  // One row for each way in which Follower's copy constructor can receive its handles; the label
  // names the row when an expectation fails.
  const struct {
    TakeOver how;
    const char* label;
  } cases[] = {{TakeOver::Copy, "copy"},
               {TakeOver::MoveConstruct, "move construction"},
               {TakeOver::CopyAssign, "copy assignment"},
               {TakeOver::MoveAssign, "move assignment"},
               {TakeOver::FromDerived, "conversion to a base handle"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Sim sim;
    GameObject* root = GameObject::Create("Turret");
    GameObject* barrel = GameObject::Create("Barrel", root->transform());
    auto* follower = root->AddComponent<Follower>();
    // Must be set before Instantiate, since the copy constructor reads it from the original.
    follower->how = c.how;
    follower->gun = barrel->AddComponent<Gun>();
    // Both handles lead to one Gun, `part` through its base type, so both must end at the same
    // copied Gun.
    follower->part = follower->gun;

    GameObject* copy = GameObject::Instantiate(root);
    auto* copied = copy->GetComponent<Follower>();
    Gun* copiedGun = copy->transform()->Find("Barrel")->gameObject()->GetComponent<Gun>();
    ASSERT_NE(copiedGun, nullptr);
    EXPECT_EQ(copied->gun.get(), copiedGun);
    EXPECT_EQ(copied->part.get(), copiedGun);
    EXPECT_EQ(follower->gun.get(), barrel->GetComponent<Gun>());  // the original keeps its own
  }
}

namespace {

// The authored hook sees a scene's and a template's roots while authoring is open: what it adds
// to a template is part of the template (its copies carry it, and it is never live itself), and
// what it adds to a scene awakes with the scene.
TEST(AuthoredHook, SeesWhatBuildersAuthoredAndAddsToIt) {
  Sim sim;
  std::vector<std::pair<std::string, bool>> seen;
  // The lambda holds a reference to the local `seen`, which must therefore outlive the time the
  // hook is installed.
  SetAuthoredHook([&seen](const std::vector<GameObject*>& roots, bool isTemplate) {
    for (GameObject* root : roots) {
      seen.emplace_back(root->name, isTemplate);
      // Adds the child below the root, so the list of roots being walked is not extended by it.
      GameObject::Create("Extra", root->transform());
    }
  });
  sim.rt().DefineTemplate("Crate", [] { GameObject::Create("Crate"); });
  sim.rt().RegisterScene("Yard", [] {
    GameObject* a = GameObject::Create("A");
    GameObject::Create("Child", a->transform());
    GameObject::Create("B");
  });
  ASSERT_TRUE(sim.rt().LoadNow("Yard"));
  GameObject* tpl = sim.rt().GetTemplate("Crate");
  GameObject* copy = GameObject::Instantiate(tpl);
  // Removes the hook before `seen` goes out of scope, so that later authoring does not call into a
  // dead local.
  SetAuthoredHook({});

  // "Child" is missing because only roots are passed. "Crate" comes last though it was defined
  // first: its builder's result reaches the hook after the scene's, not at DefineTemplate.
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{{"A", false}, {"B", false}, {"Crate", true}}));
  ASSERT_TRUE(tpl->transform()->Find("Extra"));
  EXPECT_TRUE(tpl->transform()->Find("Extra")->gameObject()->isTemplate());
  ASSERT_TRUE(copy->transform()->Find("Extra"));
  // The copy received "Extra" from the template, but as an ordinary live object.
  EXPECT_FALSE(copy->transform()->Find("Extra")->gameObject()->isTemplate());
  EXPECT_TRUE(GameObject::Find("A/Extra"));
}

}  // namespace
