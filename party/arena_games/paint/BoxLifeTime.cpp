/*
 * Runs when the lifetime is up; the controller is looked up on the main camera at that moment, and
 * the box goes even if there is none.
 */
#include "party/arena_games/paint/BoxLifeTime.h"

#include "engine/scene/Runtime.h"
#include "party/arena_games/paint/ColorGameController.h"

void BoxLifeTime::DestroyObject() {
  // A box that was just taken has already been reported gone, and a second report would lower the
  // count twice.
  if (gameObject()->IsDestroying()) return;
  if (StarObject)
    engine::GameObject::Instantiate(StarObject.get(), transform()->position(), transform()->rotation());
  engine::GameObject* camera = engine::Runtime::Current().MainCameraObject();
  if (auto* game = camera && isColorGame ? camera->GetComponent<ColorGameController>() : nullptr)
    game->BoxGone(!isRocketBox, gameObject()->name);
  if (camera && IsNinja)
    camera->SendMessage("BoxGone", gameObject()->name, engine::SendMessageOptions::DontRequireReceiver);
  engine::Destroy(gameObject());
}
