/*
 * Carries one shot from launch to its end. Start gives the ball a single impulse and a time limit,
 * FixedUpdate ends it with a splash once it has slowed, and OnCollisionEnter2D ends it on a hit
 * and sends the score to the controller as a message. The last two share done_, so whichever comes
 * first shuts the other out.
 */
#include "party/tank_race_sport/sea_battle/CannonBallScript.h"

#include <array>

#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "party/hub/PartyGameController.h"

namespace {

engine::GameObject* Spawn(const engine::Ref<engine::GameObject>& prefab, const engine::Vector3& at,
                          const engine::Quaternion& rotation) {
  return prefab ? engine::GameObject::Instantiate(prefab.get(), at, rotation) : nullptr;
}

}  // namespace

// The order here is the seat order and must match kAdd and kDelete below: "ShipGreen" gives 2,
// which picks "AddGreenPoint".
int CannonBallScript::SeatOfShip(const std::string& name) {
  static constexpr std::array<const char*, 4> kShips = {"ShipRed", "ShipBlue", "ShipGreen", "ShipYellow"};
  for (size_t seat = 0; seat < kShips.size(); ++seat)
    if (name == kShips[seat]) return static_cast<int>(seat);
  return -1;
}

void CannonBallScript::Start() {
  if (engine::Camera* camera = engine::Camera::main()) Controller = camera->GetComponent<SeaBattleController>();
  engine::Object::Destroy(gameObject(), LifeTime);
  if (auto* rb = GetComponent<engine::Rigidbody2D>()) {
    engine::Vector3 right = transform()->right() * ForcePower;
    rb->AddForce({right.x, right.y}, engine::ForceMode2D::Impulse);
  }
}

void CannonBallScript::FixedUpdate() {
  if (done_) return;
  auto* rb = GetComponent<engine::Rigidbody2D>();
  // Without a body the speed counts as 0, so such a ball splashes on its first step.
  MoveSpeed = rb ? rb->velocity().magnitude() : 0;
  if (MoveSpeed > 3.5f) return;
  done_ = true;
  Spawn(Splash, transform()->position(), transform()->rotation());
  engine::Object::Destroy(gameObject());
}

void CannonBallScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  // One ball sinks one ship, even when it meets two in the same step.
  if (done_ || !other) return;
  done_ = true;
  // Names decide the colour: the ball got its name in SeaBattlePlayer::Fire, the ship in
  // ShipSpawner. "ShipRed" on "ShipRed" is an own hit, "ShipRed" on "ShipBlue" is not.
  const bool own = other->name == gameObject()->name;
  if (engine::GameObject* text = Spawn(FloatingText, other->transform()->position(), engine::Quaternion::identity()))
    if (auto* label = text->GetComponentInChildren<engine::Text>()) label->text = own ? "-1" : "+1";
  int seat = SeatOfShip(gameObject()->name);
  // A ball with none of the four names still destroys what it hit, but no score is sent.
  if (Controller && seat >= 0) {
    static constexpr std::array<const char*, 4> kAdd = {"AddRedPoint", "AddBluePoint", "AddGreenPoint",
                                                        "AddYellowPoint"};
    static constexpr std::array<const char*, 4> kDelete = {"DeleteRedPoint", "DeleteBluePoint", "DeleteGreenPoint",
                                                           "DeleteYellowPoint"};
    Controller->SendMessage((own ? kDelete : kAdd)[static_cast<size_t>(seat)]);
  }
  PartyGameController::Vibrate();
  Spawn(BigExplosion, transform()->position(), transform()->rotation());
  Spawn(ShipRuin, other->transform()->position(), other->transform()->rotation());
  engine::Object::Destroy(other);
  engine::Object::Destroy(gameObject());
}
