#include "arena/core/Player.h"

#include <algorithm>
#include <cmath>

#include "arena/core/AvatarFactory.h"
#include "arena/core/BaseCameraScript.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameConfig.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/NameTables.h"
#include "arena/core/PlayerState.h"
#include "arena/core/Weapon.h"
#include "arena/core/WayPointScript.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "services/Service.h"

namespace Dunmarsh {

Player::Player() = default;
Player::~Player() = default;

void Player::SetPlayerObject(engine::GameObject* object) {
  playerObject = object;
  playerTransform = object ? object->transform() : nullptr;
}

WayPointScript* Player::NearestWayPoint() const { return nearestWayPoint.get(); }
void Player::SetNearestWayPoint(WayPointScript* wp) { nearestWayPoint = wp; }

void Player::Init() {
  reviveIndex = 0;
  std::vector<engine::GameObject*> respawns = engine::GameObject::FindGameObjectsWithTag("Respawn");
  respawnTrans = respawns.empty() ? nullptr
                                  : respawns[static_cast<size_t>(engine::Random::RangeI(0, static_cast<int>(respawns.size())))]
                                        ->transform();

  GameApp* app = GameApp::GetInstance();
  GameState& state = app->GetGameState();
  avatarType = state.GetAvatar();
  if (engine::GameObject* avatar = AvatarFactory::GetInstance()->CreateAvatar(avatarType)) {
    if (respawnTrans) avatar->transform()->SetPositionAndRotation(respawnTrans->position(), respawnTrans->rotation());
    avatar->name = "Player";
    SetPlayerObject(avatar);
  }

  playerConfig = &app->GetGameConfig().GetPlayerConfig();
  maxHp = hp = (1 + 0.5f * static_cast<float>(state.GetArmorLevel())) * playerConfig->hp;
  if (avatarType == AvatarType::EnegyArmor) maxHp = hp = hp * Constant::ENEGY_ARMOR_HP_BOOST;
  else if (avatarType == AvatarType::Swat) maxHp = hp = hp * Constant::SWAT_HP;
  guiHp = hp;

  GameScene* scene = app->GetGameScene();
  gameCamera = scene ? scene->GetCamera() : nullptr;
  if (playerObject) {
    charController = playerObject->GetComponent<engine::CharacterController>();
    animation = playerObject->GetComponent<engine::Animation>();
    collider = playerObject->GetComponent<engine::Collider>();
    engine::Transform* folder = playerTransform->Find("Audio");
    for (const char* sound : {AudioName::GETITEM, AudioName::DEAD, AudioName::SWITCH, AudioName::WALK})
      audioPlayer.AddAudio(folder, sound);
  }

  state.InitWeapons();
  weaponList = state.GetBattleWeapons();
  for (Weapon* w : weaponList) w->Init();
  for (Weapon* w : weaponList)
    if (w->IsSelectedForBattle()) {
      ChangeWeapon(w);
      break;
    }
  powerBuff = 1;
  UpdateNearestWayPoint();
  lastUpdateNearestWayPointTime = engine::Time::time();
}

void Player::DoLogic(float deltaTime) {
  if (playerState) playerState->NextState(*this, deltaTime);
  if (guiHp != hp) {
    float step = std::abs(guiHp - hp) * 5 * deltaTime;
    guiHp = guiHp < hp ? std::min(guiHp + step, hp) : std::max(guiHp - step, hp);
  }
  for (Weapon* w : weaponList)
    if (w->IsSelectedForBattle()) w->DoLogic();
  if (engine::Time::time() - lastUpdateNearestWayPointTime > 1) {
    UpdateNearestWayPoint();
    lastUpdateNearestWayPointTime = engine::Time::time();
  }
}

void Player::OnHit(float damage) {
  hp = std::clamp(std::trunc(hp - damage), 0.0f, maxHp);
  if (playerState) playerState->OnHit(*this, damage);
  if (Service* bridge = Service::OfMainCamera()) bridge->CallShowPhoneShake(20);
}

void Player::OnDead() {
  audioPlayer.PlayAudio(AudioName::DEAD);
  StopFire();
  if (GameScene* scene = GameApp::GetInstance()->GetGameScene()) scene->SetPlayingState(PlayingState::GameLose);
  GameApp::GetInstance()->GetGameState().GetAchievement().AddLoseTimes();
}

void Player::OnPickUp(ItemType) { audioPlayer.PlayAudio(AudioName::GETITEM); }

void Player::ChangeWeapon(Weapon* w) {
  if (!w || !w->IsSelectedForBattle()) return;
  if (weapon) weapon->GunOff();
  weapon = w;
  weapon->changeReticle();
  weapon->GunOn();
  audioPlayer.PlayAudio(AudioName::SWITCH);
  weaponNameEnd = Weapon::GetWeaponNameEnd(w->GetWeaponType());
  if (gameCamera) gameCamera->isAngelVFixed = false;
}

void Player::NextWeapon() {
  engine::Debug::Log("weaponList.Count-" + std::to_string(weaponList.size()));
  int n = static_cast<int>(weaponList.size());
  // One full turn at most: with nothing selected for battle nothing changes.
  for (int tries = 0; tries < n; ++tries) {
    currentWeaponIndex = (currentWeaponIndex + 1) % n;
    if (weaponList[static_cast<size_t>(currentWeaponIndex)]->IsSelectedForBattle()) {
      ChangeWeapon(weaponList[static_cast<size_t>(currentWeaponIndex)]);
      return;
    }
  }
}

void Player::Move(const engine::Vector3& motion) {
  if (charController) charController->Move(motion);
}

void Player::Fire(float deltaTime) {
  GameScene* scene = GameApp::GetInstance()->GetGameScene();
  if (weapon && scene && scene->PlayingState() == PlayingState::GamePlaying) weapon->Fire(deltaTime);
}

void Player::StopFire() {
  if (weapon) weapon->StopFire();
}

void Player::ZoomIn(float deltaTime) {
  if (!weapon || !gameCamera) return;
  WeaponType t = weapon->GetWeaponType();
  if (t == WeaponType::AssaultRifle || t == WeaponType::MachineGun) gameCamera->ZoomIn(deltaTime);
}

void Player::ZoomOut(float deltaTime) {
  if (gameCamera) gameCamera->ZoomOut(deltaTime);
}

void Player::AutoAim(float deltaTime) {
  if (weapon) weapon->AutoAim(deltaTime);
}

void Player::GetHealed(int point) { hp = std::min(std::max(hp + static_cast<float>(point), 0.0f), maxHp); }

void Player::UpdateNearestWayPoint() {
  if (!playerTransform) return;
  engine::Vector3 pos = playerTransform->position();
  float best = 99999;
  const int mask = (1 << PhysicsLayer::WALL) | (1 << PhysicsLayer::FLOOR);
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(TagName::WAYPOINT)) {
    engine::Vector3 to = go->transform()->position();
    float d = engine::Vector3::Distance(pos, to);
    if (d >= best) continue;
    if (!engine::Physics::Raycast(pos + engine::Vector3(0, 0.5f, 0), to - pos, d, mask)) {
      if (auto* wp = go->GetComponent<WayPointScript>()) {
        nearestWayPoint = wp;
        best = d;
      }
    }
  }
}

}  // namespace Dunmarsh
