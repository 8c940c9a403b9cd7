/*
 * Steers a computer car round a loop of way points gathered below Path. FixedUpdate casts the
 * rays, turns the car, pushes it along its right side and moves curnode on when the node is close.
 * Collisions arm a restart timer that Update runs, with StepBack picking the node to return to.
 * Both methods write curnode, so it must stay a valid index of nodes.
 */
#include "party/tank_race_sport/race/AIcarScript.h"

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Runtime.h"

namespace {

constexpr float kDegrees = 57.29578f;

// Depth first, a child before its own children, so the hierarchy order is the driving order.
void CollectBelow(engine::Transform* parent, std::vector<engine::Ref<engine::Transform>>& out) {
  for (engine::Transform* child : parent->children()) {
    out.emplace_back(child);
    CollectBelow(child, out);
  }
}

}  // namespace

void AIcarScript::Awake() {
  RaceCarBody::Awake();
  LastRotation = transform()->rotation();
}

void AIcarScript::Start() {
  layerMask = engine::LayerMask(engine::Physics2D::AllLayersBut("Effector"));
  if (engine::GameObject* camera = engine::Runtime::Current().MainCameraObject())
    RGC = camera->GetComponent<RaceGameController>();
  nodes.clear();
  if (Path) CollectBelow(Path.get(), nodes);
  RaceCarBody::Start();
}

// Adding count before the second modulo lifts negative results: node 1, back 2, count 10 gives -1,
// then 9. An empty path gives 0.
int AIcarScript::StepBack(int node, int back, int count) {
  if (count <= 0) return 0;
  return ((node - back) % count + count) % count;
}

// Without a usable node the car's own angle comes back, so it holds its heading. A node straight
// above the car gives 90.
float AIcarScript::BearingToNode() const {
  if (nodes.empty() || curnode < 0 || curnode >= static_cast<int>(nodes.size()) || !nodes[static_cast<size_t>(curnode)])
    return transform()->eulerAngles().z;
  engine::Vector3 to = nodes[static_cast<size_t>(curnode)]->position() - transform()->position();
  return engine::Mathf::Atan2(to.y, to.x) * kDegrees;
}

float AIcarScript::Sensors() {
  engine::Transform* t = transform();
  engine::Vector3 o = t->position() + t->right() * frontSensorPos.x + t->up() * frontSensorPos.y;
  avoiding = false;
  float m = 0;
  struct Ray {
    float side;
    float turn;
  };
  // The two rays start on either side of the nose and fan outwards by 30 degrees.
  for (Ray ray : {Ray{FrontSideSensorPosition, 30}, Ray{-FrontSideSensorPosition, -30}}) {
    engine::Vector3 from = o + t->up() * ray.side;
    engine::Vector3 dir = engine::Quaternion::AngleAxis(ray.turn, engine::Vector3(0, 0, 1)) * t->right();
    engine::RaycastHit2D hit = engine::Physics2D::Raycast({from.x, from.y}, {dir.x, dir.y}, SensorLenght, layerMask.value);
    if (hit && hit.collider->CompareTag("Wheels")) {
      avoiding = true;
      m += 3;
    }
  }
  return m;
}

void AIcarScript::FixedUpdate() {
  float dt = engine::Time::deltaTime();
  // Sensors must come first, as it sets avoiding for the branches below.
  float m = Sensors();
  float b = BearingToNode();
  if (avoiding)
    transform()->SetRotation(
        engine::Quaternion::Slerp(transform()->rotation(), engine::Quaternion::Euler(0, 0, m * b), dt * 5));
  // A closed gate overrides a swerve made just above.
  if (!IsSMove)
    transform()->SetRotation(LastRotation);
  else if (!avoiding)
    transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), engine::Quaternion::Euler(0, 0, b), dt * 4));
  // Above speed 3 the push stops, which limits the thrust without braking the car.
  if (IsSMove && MoveSpeed <= 3 && rb) {
    engine::Vector3 r = transform()->right();
    rb->AddForce(engine::Vector2(r.x, r.y) * speed);
  }
  if (!nodes.empty() && curnode >= 0 && curnode < static_cast<int>(nodes.size()) && nodes[static_cast<size_t>(curnode)]) {
    if (engine::Vector3::Distance(transform()->position(), nodes[static_cast<size_t>(curnode)]->position()) < 0.81f)
      curnode = curnode + 1 >= static_cast<int>(nodes.size()) ? 0 : curnode + 1;
  }
  MeasureSpeed();
}

void AIcarScript::Update() {
  EngineLoud(IsSMove);
  if (IsSMove) PlayDrive();
  if (IsRestartTimer) {
    Restarttimer += engine::Time::deltaTime();
    if (Restarttimer >= 2.5f) {
      curnode = StepBack(curnode, 2, static_cast<int>(nodes.size()));
      if (!nodes.empty() && nodes[static_cast<size_t>(curnode)])
        transform()->SetPosition(nodes[static_cast<size_t>(curnode)]->position());
      PlayWhiteAnim();
      // A car still in contact waits another 2.5 s for its next jump.
      Restarttimer = 0;
    }
  }
  RaceCarBody::Update();
}

void AIcarScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
  RaceCarBody::OnCollisionEnter2D(collision);
  // Speed is judged as the contact begins, not while it lasts.
  if (IsSMove && MoveSpeed < 1.2f) IsRestartTimer = true;
}

void AIcarScript::OnCollisionExit2D(const engine::Collision2D&) { IsRestartTimer = false; }

engine::Vector2 AIcarScript::BoostImpulse() const {
  engine::Vector3 r = transform()->right();
  return engine::Vector2(r.x, r.y) * 0.6f;
}
