#include "survival/manage/Vida_EnemyBar.h"

#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterSystem.h"

void Vida_EnemyBar::Start() {
  // The local player's character; other players also carry the tag.
  if (CharacterSystem* mine = PlayerManager::Playing()) Player = mine->transform();
  if (!Player)
    if (engine::GameObject* player = engine::GameObject::FindWithTag("Player")) Player = player->transform();
}

void Vida_EnemyBar::Update() {
  // The player's character comes later than the creatures of the scene.
  if (!Player) Start();
  if (engine::Transform* player = Player.get()) transform()->LookAt(*player);
}

void Vida_EnemyBar::UpdateBarra(float vida, float Vidamax) {
  if (engine::Image* fill = VidaAmount.get()) fill->SetFillAmount(Vidamax > 0 ? vida / Vidamax : 0);
}
