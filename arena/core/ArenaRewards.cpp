#include "arena/core/ArenaRewards.h"

#include <string>

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/Player.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"
#include "services/Service.h"

namespace Dunmarsh {
namespace {

void Revive(bool count) {
  GameScene* battle = GameApp::GetInstance()->GetGameScene();
  Player* player = battle ? battle->GetPlayer() : nullptr;
  if (!player) {
    engine::Debug::LogWarning("arena revive granted with no battle player; nothing to revive");
    return;
  }
  // A video's revive pays only an open offer: an answer arriving after a decline, or for a
  // living player, would otherwise bring the dead back or heal for free. The host's own
  // uncounted revive heals as it always did.
  if (count && (player->GetHp() > 0 || !player->isRevive || player->GetState() == &Player::DEAD_STATE)) {
    engine::Debug::LogWarning("arena revive granted with no revive offer open; nothing to revive");
    return;
  }
  player->GetHealed(static_cast<int>(player->GetMaxHp()));
  if (count) ++player->reviveIndex;
  for (const char* name : {"GameRevive_BG", "GameReviveBtn", "GameRevive_txt", "NoReviveBtn"})
    if (engine::GameObject* go = engine::GameObject::Find(std::string("Canvas/") + name)) go->SetActive(false);
  engine::Time::SetTimeScale(1);
}

// A grant that changes the game state, then saves what it granted.
template <void (GameState::*Grant)()>
void GrantAndSave() {
  (GameApp::GetInstance()->GetGameState().*Grant)();
  SaveGrantedCash();
}

}  // namespace

// Cash granted in the menus is saved at once, as cash packs are: the arena's progress lives
// only in the save file, which the start menu's CONTINUE and the pause QUIT read back. In a
// battle the save waits for the battle's own end, so a quit battle still leaves no trace.
void SaveGrantedCash() {
  GameApp* app = GameApp::GetInstance();
  if (!app->GetGameScene()) app->Save();
}

void RegisterArenaRewards() {
  Service::SetReviveGrant(Revive);
  Service::SetVideoGrant(5, GrantAndSave<&GameState::VideoBuy>);
  Service::SetVideoGrant(6, GrantAndSave<&GameState::VideoBuy1>);
  Service::SetVideoGrant(7, GrantAndSave<&GameState::VideoUpgradeWeaponOK>);
  Service::SetVideoGrant(8, GrantAndSave<&GameState::VideoUpgradeArmorOK>);
}

}  // namespace Dunmarsh
