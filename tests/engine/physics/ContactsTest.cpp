#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixtures.h"
#include "engine/testing/Sim.h"

using namespace engine;
using namespace physics_test;
using engine::testing::Sim;

namespace {

// Keeps what the ball's collision handlers saw.
class BallProbe : public Behaviour {
 public:
  std::vector<Collision> enters;
  int exits = 0;
  void OnCollisionEnter(const Collision& c) override { enters.push_back(c); }
  void OnCollisionExit(const Collision&) override { ++exits; }
};

// Moves its kinematic body along x by `speed` every frame, through its transform.
class Slider : public Behaviour {
 public:
  float speed = 0;
  void Update() override { transform()->Translate(Vector3(speed * Time::deltaTime(), 0, 0), Space::World); }
};

}  // namespace

TEST(Contacts, ABouncingBallEntersAndExitsInPairs) {
  Sim sim;
  std::vector<std::string> log;
  BoxCollider* ground = MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  ground->material.bounciness = 0.8f;
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 3, 0), 0.5f, 0.8f);
  auto* probe = ball->gameObject()->AddComponent<BallProbe>();
  Listen(ball->gameObject(), "ball", &log);
  Listen(ground->gameObject(), "ground", &log);
  sim.Seconds(4);

  auto changes = Changes(log);
  ASSERT_GE(changes.size(), 8u) << "at least two bounces, seen from both sides";
  for (size_t i = 0; i + 1 < changes.size(); i += 2) {
    // Each step's pair of calls: the ground (created first), then the ball.
    EXPECT_EQ(changes[i].substr(0, 7), "ground:");
    EXPECT_EQ(changes[i + 1].substr(0, 5), "ball:");
  }
  for (size_t i = 0; i < changes.size(); i += 2) {
    bool enter = (i / 2) % 2 == 0;
    EXPECT_EQ(changes[i], enter ? "ground:CollisionEnter:Ball" : "ground:CollisionExit:Ball") << i;
    EXPECT_EQ(changes[i + 1], enter ? "ball:CollisionEnter:Ground" : "ball:CollisionExit:Ground") << i;
  }
  ASSERT_GE(probe->enters.size(), 2u);
  const Collision& first = probe->enters[0];
  EXPECT_EQ(first.collider, ground);
  EXPECT_EQ(first.gameObject, ground->gameObject());
  EXPECT_EQ(first.rigidbody, nullptr);
  EXPECT_LT(first.relativeVelocity.y, -6);  // falling onto it, before the bounce
  ASSERT_FALSE(first.contacts.empty());
  EXPECT_NEAR(first.contacts[0].normal.y, 1, 1e-3f);
  EXPECT_NEAR(first.contacts[0].point.y, 0, 0.15f);
  EXPECT_EQ(first.contacts[0].thisCollider, ball->GetComponent<SphereCollider>());
  EXPECT_EQ(first.contacts[0].otherCollider, ground);
  EXPECT_GT(first.impulse.y, 0);
  // Later bounces are lower.
  EXPECT_GT(probe->enters[1].relativeVelocity.y, first.relativeVelocity.y);
}

TEST(Contacts, BouncesBelowTheThresholdDoNotHappen) {
  Sim sim;
  Physics::SetBounceThreshold(200);
  EXPECT_EQ(Physics::bounceThreshold(), 200);
  BoxCollider* ground = MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  ground->material.bounciness = 1;
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 3, 0), 0.5f, 1);
  auto* probe = ball->gameObject()->AddComponent<BallProbe>();
  sim.Seconds(3);
  EXPECT_EQ(probe->enters.size(), 1u);
  EXPECT_EQ(probe->exits, 0);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
}

TEST(Contacts, TransformMovedKinematicBodiesSetOffStaticTriggers) {
  Sim sim;
  std::vector<std::string> log;
  BoxCollider* zone = MakeBox("Zone", Vector3(3, 0, 0), Vector3(2, 2, 2));
  zone->isTrigger = true;
  Listen(zone->gameObject(), "zone", &log);
  BoxCollider* mover = MakeBox("Mover", Vector3(0, 0, 0), Vector3(0.5f, 0.5f, 0.5f));
  auto* rb = mover->gameObject()->AddComponent<Rigidbody>();
  rb->isKinematic = true;
  mover->gameObject()->AddComponent<Slider>()->speed = 3;
  Listen(mover->gameObject(), "mover", &log);
  // A static collider moved the same way sets nothing off: no body takes part.
  BoxCollider* ghost = MakeBox("Ghost", Vector3(0, 0, 5), Vector3(0.5f, 0.5f, 0.5f));
  ghost->gameObject()->AddComponent<Slider>()->speed = 3;
  BoxCollider* zone2 = MakeBox("Zone2", Vector3(3, 0, 5), Vector3(2, 2, 2));
  zone2->isTrigger = true;
  Listen(zone2->gameObject(), "zone2", &log);
  sim.Seconds(3);

  auto changes = Changes(log);
  std::vector<std::string> expected = {"zone:TriggerEnter:Mover", "mover:TriggerEnter:Zone", "zone:TriggerExit:Mover",
                                       "mover:TriggerExit:Zone"};
  EXPECT_EQ(changes, expected);
  EXPECT_GT(std::count(log.begin(), log.end(), "zone:TriggerStay:Mover"), 10);
}

// A sensor that nobody listens on rides a kinematic body past listening boxes: only the boxes
// hear, pairs met in the same step in creation order. With many listeners elsewhere in the
// world the overlaps are found another way; the calls must not change.
TEST(Contacts, UnheardTriggersTellTheCollidersThatListenInOrder) {
  for (int distant : {0, 40}) {
    SCOPED_TRACE("listeners far away: " + std::to_string(distant));
    Sim sim;
    std::vector<std::string> log, elsewhere;
    GameObject* mover = GameObject::Create("Mover");
    auto* rb = mover->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    mover->AddComponent<Slider>()->speed = 3;
    GameObject* sensor = GameObject::Create("Sensor", mover->transform());
    auto* s = sensor->AddComponent<SphereCollider>();
    s->isTrigger = true;
    s->radius = 0.5f;
    Listen(MakeBox("South", Vector3(2, 0, -0.6f), Vector3(0.5f, 0.5f, 0.5f))->gameObject(), "south", &log);
    Listen(MakeBox("North", Vector3(2, 0, 0.6f), Vector3(0.5f, 0.5f, 0.5f))->gameObject(), "north", &log);
    MakeBox("Mute", Vector3(4, 0, 0), Vector3(0.5f, 0.5f, 0.5f));
    Listen(MakeBox("Far", Vector3(6, 0, 0), Vector3(0.5f, 0.5f, 0.5f))->gameObject(), "far", &log);
    for (int i = 0; i < distant; ++i)
      Listen(MakeBox("Distant", Vector3(static_cast<float>(i), 0, 50), Vector3(0.5f, 0.5f, 0.5f))->gameObject(),
             "distant", &elsewhere);
    sim.Seconds(3);

    std::vector<std::string> expected = {"south:TriggerEnter:Sensor", "north:TriggerEnter:Sensor",
                                         "south:TriggerExit:Sensor",  "north:TriggerExit:Sensor",
                                         "far:TriggerEnter:Sensor",   "far:TriggerExit:Sensor"};
    EXPECT_EQ(Changes(log), expected);
    EXPECT_GT(std::count(log.begin(), log.end(), "far:TriggerStay:Sensor"), 5);
    EXPECT_TRUE(elsewhere.empty());
  }
}

// The same sensor meets a listening trigger that game code slides towards it: the trigger is
// met where it is now, not where it was placed, whichever way the overlaps are found (the sensor
// heard or not, few or many listeners).
TEST(Contacts, AListeningTriggerMovedByGameCodeIsMetWhereItIs) {
  for (bool sensorHeard : {false, true})
    for (int distant : {0, 40}) {
      SCOPED_TRACE(std::string(sensorHeard ? "heard" : "unheard") +
                   " sensor, listeners far away: " + std::to_string(distant));
      Sim sim;
      std::vector<std::string> log, elsewhere;
      GameObject* mover = GameObject::Create("Mover");
      mover->AddComponent<Rigidbody>()->isKinematic = true;
      mover->AddComponent<Slider>()->speed = 2;
      auto* s = GameObject::Create("Sensor", mover->transform())->AddComponent<SphereCollider>();
      s->isTrigger = true;
      s->radius = 0.5f;
      if (sensorHeard) Listen(s->gameObject(), "sensor", &log);
      BoxCollider* gate = MakeBox("Gate", Vector3(12, 0, 0), Vector3(0.5f, 0.5f, 0.5f));
      gate->isTrigger = true;
      gate->gameObject()->AddComponent<Slider>()->speed = -4;
      Listen(gate->gameObject(), "gate", &log);
      for (int i = 0; i < distant; ++i)
        Listen(MakeBox("Distant", Vector3(static_cast<float>(i), 0, 50), Vector3(0.5f, 0.5f, 0.5f))->gameObject(),
               "distant", &elsewhere);
      float metAt = -1;
      for (int frame = 0; frame < 180 && metAt < 0; ++frame) {
        sim.Frames(1);
        if (!log.empty()) metAt = gate->transform()->position().x - mover->transform()->position().x;
      }
      EXPECT_NE(std::find(log.begin(), log.end(), "gate:TriggerEnter:Sensor"), log.end());
      // Met as the two came within reach of each other (0.75 apart), not when the sensor
      // reached the gate's first place.
      EXPECT_GT(metAt, 0.4f);
      EXPECT_LT(metAt, 0.75f);
      EXPECT_TRUE(elsewhere.empty());
    }
}

TEST(Contacts, EveryBehaviourOfBothObjectsHearsInCreationOrder) {
  Sim sim;
  std::vector<std::string> log;
  GameObject* ground = MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40))->gameObject();
  Listen(ground, "g1", &log);
  Listen(ground, "g2", &log);
  // Created in an order that is neither left to right nor by name.
  Rigidbody* b = MakeBall("B", Vector3(5, 1, 0));
  Rigidbody* a = MakeBall("A", Vector3(-5, 1, 0));
  Rigidbody* c = MakeBall("C", Vector3(0, 1, 0));
  Listen(b->gameObject(), "b", &log);
  Listen(a->gameObject(), "a", &log);
  Listen(c->gameObject(), "c", &log);
  sim.Seconds(1);
  auto changes = Changes(log);
  std::vector<std::string> expected = {
      "g1:CollisionEnter:B", "g2:CollisionEnter:B", "b:CollisionEnter:Ground",
      "g1:CollisionEnter:A", "g2:CollisionEnter:A", "a:CollisionEnter:Ground",
      "g1:CollisionEnter:C", "g2:CollisionEnter:C", "c:CollisionEnter:Ground",
  };
  EXPECT_EQ(changes, expected);
}

namespace {

// Destroys what it touches, and then itself, from inside the handlers.
class Wrecker : public Behaviour {
 public:
  int calls = 0;
  void OnCollisionEnter(const Collision& c) override {
    ++calls;
    Destroy(c.gameObject);
    DestroyImmediate(gameObject());
  }
};

}  // namespace

TEST(Contacts, DestroyingObjectsInsideHandlersIsSafe) {
  Sim sim;
  std::vector<std::string> log;
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 1, 0));
  Ref<Wrecker> wrecker = ball->gameObject()->AddComponent<Wrecker>();
  Rigidbody* other = MakeBall("Other", Vector3(3, 1, 0));
  Listen(other->gameObject(), "other", &log);
  sim.Seconds(1);
  EXPECT_FALSE(wrecker);
  EXPECT_EQ(GameObject::Find("Ground"), nullptr);
  EXPECT_EQ(GameObject::Find("Ball"), nullptr);
  // The other ball heard its own landing and then fell through where the ground was.
  EXPECT_EQ(Changes(log).front(), "other:CollisionEnter:Ground");
  EXPECT_LT(other->transform()->position().y, 0);
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down()));
}

TEST(Contacts, TheLayerMatrixAndIgnoredPairsLetBodiesThrough) {
  Sim sim;
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20), 9);
  Rigidbody* passes = MakeBall("Passes", Vector3(-3, 1, 0));
  passes->gameObject()->layer = 8;
  Rigidbody* lands = MakeBall("Lands", Vector3(0, 1, 0));
  Rigidbody* ignored = MakeBall("Ignored", Vector3(3, 1, 0));
  Physics::IgnoreLayerCollision(8, 9);
  Physics::IgnoreCollision(ignored->GetComponent<Collider>(), GameObject::Find("Ground")->GetComponent<Collider>());
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 9));
  EXPECT_EQ(Physics::GetLayerCollisionMask(8) & (1 << 9), 0);
  sim.Seconds(1);
  EXPECT_LT(passes->transform()->position().y, -1);
  EXPECT_LT(ignored->transform()->position().y, -1);
  EXPECT_NEAR(lands->transform()->position().y, 0.5f, 0.05f);
  // Turned back on, the next falling body lands.
  Physics::IgnoreLayerCollision(8, 9, false);
  Rigidbody* later = MakeBall("Later", Vector3(-6, 1, 0));
  later->gameObject()->layer = 8;
  sim.Seconds(1);
  EXPECT_NEAR(later->transform()->position().y, 0.5f, 0.05f);
}

TEST(Contacts, TriggerAttachedToABodyMovesWithIt) {
  Sim sim;
  std::vector<std::string> log;
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 4, 0));
  GameObject* sensor = GameObject::Create("Sensor", ball->transform());
  auto* s = sensor->AddComponent<SphereCollider>();
  s->isTrigger = true;
  s->radius = 1;
  Listen(ball->gameObject(), "ball", &log);
  MakeBox("Marker", Vector3(0, 1, 0), Vector3(0.2f, 0.2f, 0.2f));
  MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  sim.Seconds(2);
  // The sensor's events reach the body's object too; the body lands past the marker.
  auto changes = Changes(log);
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes[0], "ball:TriggerEnter:Marker");
  EXPECT_EQ(s->attachedRigidbody(), ball);
}

TEST(Contacts, ATriggerOutlivesTheBodyItRodeWith) {
  Sim sim;
  std::vector<std::string> log;
  GameObject* carrierObject = GameObject::Create("Carrier");
  carrierObject->transform()->SetPosition(Vector3(0, 1, 0));
  auto* carrier = carrierObject->AddComponent<Rigidbody>();
  carrier->isKinematic = true;
  GameObject* sensor = GameObject::Create("Sensor", carrier->transform());
  auto* s = sensor->AddComponent<SphereCollider>();
  s->isTrigger = true;
  s->radius = 1;
  Listen(sensor, "sensor", &log);
  sim.Frames(2);
  Object::Destroy(carrier);
  sim.Frames(2);
  // Something falls through the sensor, which now stands on its own.
  MakeBall("Drop", Vector3(0, 4, 0), 0.2f);
  sim.Seconds(2);
  auto changes = Changes(log);
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes[0], "sensor:TriggerEnter:Drop");
  EXPECT_EQ(s->attachedRigidbody(), nullptr);
}
