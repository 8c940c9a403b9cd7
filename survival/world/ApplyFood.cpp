/*
 * Looks for the character at the root of its own hierarchy, and destroys its object even when none
 * is found there, so nothing is left behind.
 */
#include "survival/world/ApplyFood.h"

#include "engine/scene/GameObjectCore.h"
#include "survival/world/CharacterLiving.h"
#include "survival/world/CharacterSystem.h"

void ApplyFood::Start() {
  engine::GameObject* root = transform()->root()->gameObject();
  if (root->GetComponent<CharacterSystem>())
    if (CharacterLiving* living = root->GetComponent<CharacterLiving>()) {
      living->Eating(FoodPlus);
      living->Drinking(DrinkPlus);
      living->Healing(HealthPlus);
    }
  engine::Object::Destroy(gameObject());
}
