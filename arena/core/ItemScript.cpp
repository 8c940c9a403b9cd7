/*
 * Finds the floor height once, then spins the object and moves it between two heights above that
 * floor until something on the player's layer touches it. Start has to come before Update, because
 * the bobbing range is measured from floorY.
 */
#include "arena/core/ItemScript.h"

#include <algorithm>

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/NameTables.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"

void ItemScript::Start() {
  engine::RaycastHit hit;
  // The ray begins 1 m higher, so an item lying at floor level still finds it. On a miss floorY
  // keeps its default.
  if (engine::Physics::Raycast(transform()->position() + engine::Vector3(0, 1, 0), engine::Vector3::down(), &hit, 100,
                               1 << Dunmarsh::PhysicsLayer::FLOOR))
    floorY = hit.point.y;
}

void ItemScript::Update() {
  deltaTime += engine::Time::deltaTime();
  // Short frames are saved up and applied together, so the speed does not depend on the frame
  // rate.
  if (deltaTime < 0.03f) return;
  transform()->Rotate(rotationSpeed * deltaTime);
  if (enableUpandDown) {
    engine::Vector3 p = transform()->position();
    float high = floorY + HighPos, low = floorY + LowPos;
    float step = moveSpeed * deltaTime;
    if (moveUp) {
      // Clamping stops a long step from overshooting. With the defaults the 0.2 m range takes
      // about one second each way.
      p.y = std::min(p.y + step, high);
      if (p.y >= high) moveUp = false;
    } else {
      p.y = std::max(p.y - step, low);
      if (p.y <= low) moveUp = true;
    }
    transform()->SetPosition(p);
  }
  deltaTime = 0;
}

void ItemScript::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject()->layer != Dunmarsh::PhysicsLayer::PLAYER) return;
  Dunmarsh::GameScene* scene = Dunmarsh::GameApp::GetInstance()->GetGameScene();
  if (Dunmarsh::Player* player = scene ? scene->GetPlayer() : nullptr) player->OnPickUp(itemType);
  // The item goes even when no player was found to receive it.
  engine::Object::Destroy(gameObject());
}
