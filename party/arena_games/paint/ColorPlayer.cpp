/*
 * A tile's owner is kept in the tile's name: crossing it writes BlockName, and banking counts the
 * tiles that bear that name and resets them. Collisions are sorted by tag, and both box handlers
 * report the box to the controller before destroying it. A rocket calls MoveOff, which shuts the
 * IsSMove gate until MoveOn opens it. A bot's step seeks Puck when it has one and otherwise
 * wanders.
 */
#include "party/arena_games/paint/ColorPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "party/arena_games/paint/ColorGameController.h"

namespace {

// Null without a main camera or when another kind of controller sits on it; Bank and FireRockets
// test for that and still use up the box.
ColorGameController* Game() {
  engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
  return camera ? camera->GetComponent<ColorGameController>() : nullptr;
}

void Tint(engine::GameObject& tile, const engine::Color32& colour) {
  if (auto* sprite = tile.GetComponent<engine::SpriteRenderer>()) sprite->color = engine::Color(colour);
}

}  // namespace

void ColorPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag("ColorBlock")) return;
  engine::GameObject* tile = other.gameObject();
  Tint(*tile, MyColor);
  // A tile has one name, so crossing another player's tile takes it away from them.
  tile->name = BlockName;
}

void ColorPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  // A box already taken can still collide while its destruction is pending; without this check it
  // would be banked or fired twice.
  if (!other || other->IsDestroying()) return;
  if (other->CompareTag("Finish")) Bank(*other);
  else if (other->CompareTag("Rocket")) FireRockets(*other);
  else if (other->CompareTag("Player")) PartyWalker::OnCollisionEnter2D(collision);
}

void ColorPlayer::Bank(engine::GameObject& box) {
  PartyGameController::Vibrate();
  ColorGameController* game = Game();
  if (game) game->BoxGone(true, box.name);
  if (auto* source = GetComponent<engine::AudioSource>(); source && GetColor) source->PlayOneShot(GetColor);
  int count = 0;
  // With 12 tiles named BlockName the score rises by 12 and the label reads "+12". The renaming is
  // what keeps the next bank from counting them again.
  for (engine::GameObject* tile : engine::GameObject::FindGameObjectsWithTag("ColorBlock")) {
    if (tile->name != BlockName) continue;
    Tint(*tile, BlockColor);
    tile->name = "colorBlock";
    ++count;
  }
  // An index outside the seats scores nothing, though the tiles are still reset and the label
  // still appears.
  if (game && i >= 0 && i < kPartySeats) game->ColorCount[static_cast<size_t>(i)] += count;
  if (CountTextPrefab) {
    engine::GameObject* label = engine::GameObject::Instantiate(CountTextPrefab.get(), transform()->position(),
                                                                engine::Quaternion::identity());
    if (engine::Transform* child = label->transform()->Find("Text"))
      if (auto* text = child->GetComponent<engine::Text>()) text->text = "+" + std::to_string(count);
  }
  if (SparkPrefab) engine::GameObject::Instantiate(SparkPrefab.get(), box.transform()->position(), box.transform()->rotation());
  engine::Destroy(&box);
}

void ColorPlayer::FireRockets(engine::GameObject& box) {
  PartyGameController::Vibrate();
  if (ColorGameController* game = Game()) game->BoxGone(false, box.name);
  if (RocketPrefabPrefab)
    engine::GameObject::Instantiate(RocketPrefabPrefab.get(), transform()->position(), engine::Quaternion::identity());
  if (SparkPrefab) engine::GameObject::Instantiate(SparkPrefab.get(), box.transform()->position(), box.transform()->rotation());
  engine::Destroy(&box);
}

void ColorPlayer::MoveOff() {
  IsSMove = false;
  Invoke("MoveOn", kStunTime);
  if (IsAIPlayer) {
    transform()->SetRotation(LastRotation);
    StepTimer = 0;
    PlayAnimation("PlayerStopAnimation");
  }
}

void ColorPlayer::MoveOn() {
  // A stun that outlasts the match does not reopen the gate the game over closed.
  engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
  // Asked for by the base type, because this walker also serves a game whose controller is not a
  // ColorGameController.
  auto* game = camera ? camera->GetComponent<PartyGameController>() : nullptr;
  if (game && game->IsGameOver) return;
  IsSMove = true;
}

void ColorPlayer::BotStep() {
  if (CheckTarget) Puck = CheckTarget->Puck;
  if (Puck) {
    SeekStep();
    // Makes the next wander draw a new heading instead of resuming the one from before the chase.
    IsRotation = false;
    return;
  }
  Wander();
}

void ColorPlayer::Wander() {
  // IsRotation means a heading is held. A near wall, a chase or the OffRotation message clears it,
  // and the next wander step then stops the animation and draws a new angle about z.
  if (!IsRotation) {
    StepTimer = 0;
    PlayAnimation("PlayerStopAnimation");
    euler = engine::Vector3(0, 0, engine::Random::RangeF(0, 360));
    IsRotation = true;
  }
  transform()->SetRotation(engine::Quaternion::Euler(euler.x, euler.y, euler.z));
  engine::Vector3 right = transform()->right();
  // The ray starts at the bot's position, shifted along its up axis by frontSensorPos.y, which is
  // 0 by default.
  engine::Vector3 from = transform()->position() + transform()->up() * frontSensorPos.y;
  engine::RaycastHit2D hit = engine::Physics2D::Raycast({from.x, from.y}, engine::Vector2(right.x, right.y) * SensorLenght);
  if (!hit) return;
  // A hit at 1.8 units drops the heading without a push, while one at 2.5 adds force along it. The
  // bot therefore redraws on the spot, one heading a step, until the way ahead is longer than
  // kNearWall.
  if (hit.distance <= kNearWall) {
    IsRotation = false;
    return;
  }
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->AddForce(engine::Vector2(right.x, right.y) * AiSpeed);
  Steps(engine::Time::fixedDeltaTime());
  PlayAnimation(MoveAnimation);
}
