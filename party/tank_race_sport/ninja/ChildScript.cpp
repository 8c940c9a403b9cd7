/*
 * On touching a live box, reports it to the game controller on the main camera, then makes the
 * rocket at this object's place and the spark at the box's.
 */
#include "party/tank_race_sport/ninja/ChildScript.h"

#include "engine/scene/Runtime.h"
#include "party/tank_race_sport/ninja/NinjaGameController.h"

void ChildScript::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* box = other.gameObject();
  // A box touched twice in one step is taken once.
  if (!other.CompareTag("Box") || box->IsDestroying()) return;
  // The box bears its spawn point's name, by which BoxGone finds the point to free.
  if (engine::GameObject* camera = engine::Runtime::Current().MainCameraObject())
    if (auto* game = camera->GetComponent<NinjaGameController>()) game->BoxGone(box->name);
  if (Rocket) engine::GameObject::Instantiate(Rocket.get(), transform()->position(), engine::Quaternion::identity());
  if (Spark) engine::GameObject::Instantiate(Spark.get(), box->transform()->position(), box->transform()->rotation());
  engine::Object::Destroy(box);
}
