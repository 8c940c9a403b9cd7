/*
 * Sets the velocity once in Start and leaves the flight to the body. The first ColorPlayer touched
 * ends it through MoveOff; otherwise the timed destroy from Start does.
 */
#include "party/arena_games/paint/RocketScript.h"

#include "engine/scene/Runtime.h"
#include "party/arena_games/paint/ColorPlayer.h"

void RocketScript::Start() {
  transform()->SetParent(nullptr, true);
  if (!rb) rb = GetComponent<engine::Rigidbody2D>();
  engine::Vector3 right = transform()->right();
  if (rb) rb->SetVelocity(engine::Vector2(right.x, right.y) * Speed);
  engine::Destroy(gameObject(), LifeTime);
}

void RocketScript::OnTriggerEnter2D(engine::Collider2D& other) {
  // The destroy below is deferred, so without the first test a second player touched before it
  // takes effect would be stunned too.
  if (gameObject()->IsDestroying() || !other.CompareTag("Player")) return;
  engine::GameObject* player = other.gameObject();
  auto* walker = player->GetComponent<ColorPlayer>();
  if (!walker) return;
  walker->MoveOff();
  if (DizzyStars) {
    engine::GameObject* stars = engine::GameObject::Instantiate(DizzyStars.get(), player->transform()->position(),
                                                                player->transform()->rotation());
    // As a child of the player, the stars move along with the stunned walker.
    stars->transform()->SetParent(player->transform(), true);
  }
  if (SmallExplosion)
    engine::GameObject::Instantiate(SmallExplosion.get(), transform()->position(), transform()->rotation());
  engine::Destroy(gameObject());
}
