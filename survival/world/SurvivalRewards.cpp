#include "survival/world/SurvivalRewards.h"

#include "engine/scene/GameObjectCore.h"
#include "services/RewardedVideo.h"
#include "services/Service_Zombie.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/HumanCharacter.h"

namespace {

void Revive(engine::GameObject& player) {
  HumanCharacter* character = player.GetComponent<HumanCharacter>();
  if (!character) return;
  character->NetworkHP(character->HPmax);
  character->IsAlive = true;
  for (engine::Transform* child : player.transform()->children()) child->gameObject()->SetActive(true);
  character->StartCoroutine("Invulneravel");
}

}  // namespace

void RegisterSurvivalRewards() {
  // The game's one revive is spent only when the video was watched and a dead character lives
  // again; a late grant for a living character changes nothing.
  Service_Zombie::SetVideoGrant(10, [] {
    CharacterSystem* character = PlayerManager::Playing();
    if (!character || character->IsAlive) return;
    character->ReSpawn(-1);
    MainMenuManager::reSpawn -= 1;
  });
  Service_Zombie::SetVideoGrant(11, [] {
    if (CharacterSystem* character = PlayerManager::Playing()) character->NetworkHP(100);
  });
  RewardedVideo::SetReviver(Revive);
}
