/*
 * Moves a body along the nodes below Path by turning it gradually and pushing it with forces, so
 * it sails in curves. Start lists the nodes once, and FixedUpdate steers toward the one at
 * curnode. Path must therefore be set before Start runs; a later change has no effect.
 */
#include "party/tank_race_sport/sea_battle/SharkScript.h"

#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Physics2D.h"

void SharkScript::Start() {
  nodes.clear();
  if (!Path) return;
  // The walk is depth first, each child before its own children, and this order is the order of
  // travel. Path itself is not a node.
  std::function<void(engine::Transform*)> below = [&](engine::Transform* t) {
    for (engine::Transform* child : t->children()) {
      nodes.emplace_back(child);
      below(child);
    }
  };
  below(Path.get());
}

void SharkScript::FixedUpdate() {
  auto* rb = GetComponent<engine::Rigidbody2D>();
  // Nodes may be gone or the start node past the end: wrap before reading, and with no node
  // left there is nowhere to go.
  std::erase_if(nodes, [](const engine::Ref<engine::Transform>& n) { return !n; });
  if (nodes.empty() || !rb) return;
  if (curnode < 0 || curnode >= static_cast<int>(nodes.size())) curnode = 0;
  float dt = engine::Time::fixedDeltaTime();
  engine::Vector3 to = nodes[static_cast<size_t>(curnode)]->position() - transform()->position();
  engine::Quaternion target = engine::Quaternion::Euler(0, 0, engine::Mathf::Atan2(to.y, to.x) * engine::Mathf::Rad2Deg);
  transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), target, dt));
  // The speed tested is the one stored at the end of the previous step. MaxSpeed counts only with
  // IsBats; the others stop pushing above 3.
  if (MoveSpeed <= (IsBats ? MaxSpeed : 3.0f)) {
    engine::Vector3 push = transform()->right() * speed;
    rb->AddForce({push.x, push.y});
  }
  if (engine::Vector2(to.x, to.y).magnitude() < 4.5f) curnode = (curnode + 1) % static_cast<int>(nodes.size());
  MoveSpeed = rb->velocity().magnitude();
}

void SharkScript::OnTriggerEnter2D(engine::Collider2D& other) {
  if (IsShip && other.gameObject()->CompareTag("Finish")) engine::Object::Destroy(gameObject());
}
