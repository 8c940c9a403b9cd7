/*
 * Holds the player's health, weapons, buffs and animation, and leaves moment-to-moment behaviour
 * to the current PlayerState. Init builds the avatar, then the weapons, then the input controller,
 * each step relying on the ones before. DoLogic lets the state act first and then updates the
 * displayed health, the buff, the weapons and the nearest waypoint. Damage enters through OnHit,
 * which lowers hp before telling the state. The suffix weaponNameEnd ties the clips to the weapon
 * in hand, so it changes along with the weapon.
 */
#include "arena/core/Player.h"

#include <algorithm>
#include <cmath>

#include "arena/core/AlphaAnimationScript.h"
#include "arena/core/AvatarFactory.h"
#include "arena/core/BombSpot.h"
#include "arena/core/GameUIHooks.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/TPSInputController.h"
#include "arena/core/TopWatchingInputController.h"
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
#include "engine/assets/Material.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "services/Service.h"
#include "uikit/UIPanel.h"

namespace Dunmarsh {

// Constructor and destructor are defined here, where the controller headers are included, because
// destroying a unique_ptr needs the complete type.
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
  // RangeI leaves out its upper bound, so the index stays inside the list.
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
  // Each armour level adds half the configured health. With hp 100 and level 2 this gives 200; the
  // multiplier then makes it 600 for EnegyArmor or 400 for Swat.
  maxHp = hp = (1 + 0.5f * static_cast<float>(state.GetArmorLevel())) * playerConfig->hp;
  if (avatarType == AvatarType::EnegyArmor) maxHp = hp = hp * Constant::ENEGY_ARMOR_HP_BOOST;
  else if (avatarType == AvatarType::Swat) maxHp = hp = hp * Constant::SWAT_HP;
  // Starts equal to hp, so the displayed value does not slide at the beginning of a game.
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
  playerState = &IDLE_STATE;
  // All weapons are initialised before one is drawn, since ChangeWeapon calls GunOn on it.
  for (Weapon* w : weaponList) w->Init();
  for (Weapon* w : weaponList)
    if (w->IsSelectedForBattle()) {
      ChangeWeapon(w);
      break;
    }
  if (!weapon) engine::Debug::LogWarning("no weapon is selected for battle; the player cannot fire");
  // Needs the avatar in place, as it resets the suit's material as well as the damage factor.
  ChangeToNormalState();

  // Without a camera the choice falls to the TPS controller.
  if (gameCamera && gameCamera->GetCameraType() == CameraType::TopWatchingCamera)
    inputController = std::make_unique<TopWatchingInputController>();
  else
    inputController = std::make_unique<TPSInputController>();
  inputController->Init();

  UpdateNearestWayPoint();
  lastUpdateNearestWayPointTime = engine::Time::time();
}

void Player::DoLogic(float deltaTime) {
  if (playerState) playerState->NextState(*this, deltaTime);
  if (guiHp != hp) {
    // The displayed health closes five times the gap per second. From 100 towards 50 with a 0.02 s
    // frame the step is 50 * 5 * 0.02 = 5, giving 95. The min and max stop a long frame, over 0.2
    // s, from overshooting hp.
    float step = std::abs(guiHp - hp) * 5 * deltaTime;
    guiHp = guiHp < hp ? std::min(guiHp + step, hp) : std::max(guiHp - step, hp);
  }
  // Exact comparison works here because powerBuff is assigned constants and never computed.
  if (powerBuff != 1 && engine::Time::time() - powerBuffStartTime > kPowerBuffTime) ChangeToNormalState();
  for (Weapon* w : weaponList)
    if (w->IsSelectedForBattle()) w->DoLogic();
  // Regains one percent of maxHp per second. The dead state is left out so that health does not
  // climb back from zero.
  if (avatarType == AvatarType::Doctor && playerState != &DEAD_STATE) hp = std::min(hp + maxHp / 100 * deltaTime, maxHp);
  // The waypoint search goes through all tagged objects and may cast a ray for each, so it runs
  // about once a second instead of every frame.
  if (engine::Time::time() - lastUpdateNearestWayPointTime > 1) {
    UpdateNearestWayPoint();
    lastUpdateNearestWayPointTime = engine::Time::time();
  }
}

float Player::WalkSpeed() const {
  float walk = playerConfig ? playerConfig->walkSpeed : 0;
  // Without a weapon in hand there is no drag.
  float drag = weapon ? weapon->GetSpeedDrag() : 0;
  // Plumber and EnegyArmor ignore the weapon's drag; for Cowboy the drag comes off before the
  // boost.
  switch (avatarType) {
    case AvatarType::Plumber:
      return walk;
    case AvatarType::EnegyArmor:
      return walk * Constant::ENEGY_ARMOR_SPEED_UP;
    case AvatarType::Cowboy:
      return (walk - drag) * Constant::COWBOY_SPEED_UP;
    default:
      return walk - drag;
  }
}

void Player::OnHit(float damage) {
  // Truncation drops fractions: 50 minus 12.5 leaves 37, and a remainder of 0.4 becomes 0. The
  // clamp keeps hp within 0..maxHp even if damage is negative.
  hp = std::clamp(std::trunc(hp - damage), 0.0f, maxHp);
  if (playerState) playerState->OnHit(*this, damage);
  if (Service* bridge = Service::OfMainCamera()) bridge->CallShowPhoneShake(20);
}

void Player::OnDead() {
  audioPlayer.PlayAudio(AudioName::DEAD);
  StopFire();
  // RangeI(1, 4) yields 1 to 3, so the clip is "Death01", "Death02" or "Death03"; ClampForever
  // holds its last pose.
  Animate(AnimationName::PLAYER_DEATH + std::to_string(engine::Random::RangeI(1, 4)), engine::WrapMode::ClampForever);
  BaseCameraScript* camera = gameCamera.get();
  if (camera)
    if (engine::Transform* dead = camera->transform()->Find("Screen_Blood_Dead")) dead->gameObject()->SetActive(true);
  if (collider) engine::Object::Destroy(collider.get());
  GameApp* app = GameApp::GetInstance();
  if (GameScene* scene = app->GetGameScene()) scene->SetPlayingState(PlayingState::GameLose);
  app->GetGameState().GetAchievement().AddLoseTimes();
  if (GameUIHooks* hud = GameUIHooks::GetGameUIScript())
    if (UIPanel* gameOver = hud->GetPanel(1)) gameOver->Show();
  if (camera) {
    if (auto* music = camera->GetComponent<engine::AudioSource>()) music->Stop();
    if (camera->loseAudio) AudioPlayer::PlayAudio(camera->loseAudio.get());
  }
  // Limits the advert to the first call. The steps above have no such guard, and each call adds a
  // loss, so call OnDead once per death.
  if (!IsDead) {
    engine::Debug::Log("---------");
    IsDead = true;
    if (engine::GameObject* main = engine::GameObject::Find("Main Camera"))
      if (auto* bridge = main->GetComponent<Service>()) bridge->CallShowAds();
  }
}

void Player::OnPickUp(ItemType itemID) {
  audioPlayer.PlayAudio(AudioName::GETITEM);
  WeaponType kind = WeaponType::NoGun;
  switch (itemID) {
    case ItemType::Hp:
      // Adding the whole of maxHp fills the bar from any level, as GetHealed caps the sum.
      GetHealed(static_cast<int>(maxHp));
      return;
    case ItemType::Power:
      ChangeToPowerBuffState();
      return;
    case ItemType::Gold: {
      GameScene* scene = GameApp::GetInstance()->GetGameScene();
      float factor = scene ? scene->GetDifficultyCashDropFactor() : 1.0f;
      // A drop factor of 1.5 gives 450 cash; without a scene the factor is 1.
      GameApp::GetInstance()->GetGameState().AddCash(static_cast<int>(factor * 300.0f));
      return;
    }
    case ItemType::AssaultGun: kind = WeaponType::AssaultRifle; break;
    case ItemType::ShotGun: kind = WeaponType::ShotGun; break;
    case ItemType::RocketLauncer: kind = WeaponType::RocketLauncher; break;
    case ItemType::LaserGun: kind = WeaponType::LaserGun; break;
    case ItemType::Sniper: kind = WeaponType::Sniper; break;
    case ItemType::MachineGun: kind = WeaponType::MachineGun; break;
    case ItemType::Saw: kind = WeaponType::Saw; break;
    default:
      return;
  }
  // The first weapon of that kind gains half its configured `bullet` amount. If none in the list
  // matches, the pickup gives no ammunition.
  for (Weapon* w : weaponList)
    if (w->GetWeaponType() == kind) {
      w->AddBullets(w->GetWConf() ? w->GetWConf()->bullet / 2 : 0);
      return;
    }
}

namespace {

// The suit and, when the avatar has one, the cap.
std::vector<engine::Transform*> SuitParts(engine::Transform* avatar) {
  std::vector<engine::Transform*> parts;
  if (!avatar) return parts;
  // The suit comes first on purpose: ChangeToPowerBuffState reads the glow colour from the front
  // part.
  for (const char* name : {"Avatar_Suit", "Avatar_Cap"})
    if (engine::Transform* t = avatar->Find(name)) parts.push_back(t);
  return parts;
}

}  // namespace

void Player::ChangeToPowerBuffState() {
  if (engine::GameObject* text = engine::GameObject::Find("Canvas/Power_txt")) {
    text->SetActive(true);
    // The label reads "attack doubled", so it has to change together with POWER_BUFF.
    if (auto* label = text->GetComponent<engine::Text>()) label->text = "攻击加倍";
  }
  powerBuff = Constant::POWER_BUFF;
  // A second pickup during the buff restarts its time and does not stack the factor.
  powerBuffStartTime = engine::Time::time();
  // The logo is made once per buff and parented to the player, so it follows; a repeated pickup
  // keeps the existing one.
  if (!powerObj && playerTransform) {
    ResourceConfigScript* registry = GameApp::GetInstance()->GetResourceConfig();
    if (registry && registry->powerLogo) {
      engine::GameObject* logo = engine::GameObject::Instantiate(
          registry->powerLogo.get(), playerTransform->TransformPoint(engine::Vector3(0, 2, 0)),
          engine::Quaternion::identity());
      logo->transform()->SetParent(playerTransform.get());
      powerObj = logo;
    }
  }
  // EnegyArmor keeps its own look; ChangeToNormalState leaves its material alone too.
  if (avatarType == AvatarType::EnegyArmor) return;
  std::vector<engine::Transform*> parts = SuitParts(playerTransform.get());
  if (parts.empty()) return;
  auto* suitGlow = parts.front()->gameObject()->GetComponent<AlphaAnimationScript>();
  // Falls back to a yellow of about (1, 0.92, 0.016) when the first part has no animation script.
  engine::Color glow = suitGlow ? suitGlow->startColor : engine::Color(1, 235.0f / 255, 4.0f / 255, 1);
  for (engine::Transform* part : parts) {
    if (auto* r = part->gameObject()->GetComponent<engine::Renderer>()) {
      r->material()->shader = "iPhone/SolidTextureBright";
      r->material()->SetColor("_TintColor", glow);
    }
    if (auto* pulse = part->gameObject()->GetComponent<AlphaAnimationScript>()) pulse->enableBrightAnimation = true;
  }
}

void Player::ChangeToNormalState() {
  powerBuff = 1;
  if (avatarType != AvatarType::EnegyArmor) {
    for (engine::Transform* part : SuitParts(playerTransform.get())) {
      if (auto* r = part->gameObject()->GetComponent<engine::Renderer>()) {
        r->material()->shader = "iPhone/SolidTexture";
        r->material()->SetColor("_TintColor", engine::Color(0.8f, 0.8f, 0.8f, 1));
      }
      if (auto* pulse = part->gameObject()->GetComponent<AlphaAnimationScript>()) pulse->enableBrightAnimation = false;
    }
  }
  if (powerObj) engine::Object::Destroy(powerObj.get());
  // Clearing the handle lets the next buff create a new logo.
  powerObj = nullptr;
}

void Player::SetTransparent(bool transparent) {
  engine::Transform* suit = playerTransform ? playerTransform->Find("Avatar_Suit") : nullptr;
  auto* r = suit ? suit->gameObject()->GetComponent<engine::Renderer>() : nullptr;
  if (!r) return;
  // Affects the suit alone; the cap keeps its material. Alpha 0.1 leaves the suit barely visible.
  if (transparent) {
    r->material()->shader = "iPhone/AlphaBlend_Color";
    r->material()->SetColor("_TintColor", engine::Color(1, 1, 1, 0.1f));
  } else {
    r->material()->shader = "iPhone/SolidTexture";
  }
}

void Player::CheckBombSpot() {
  bombSpot = nullptr;
  GameScene* scene = GameApp::GetInstance()->GetGameScene();
  if (!scene) return;
  // No early exit, because every spot needs its DoLogic. If several spots qualify, the last one in
  // the list wins.
  for (auto& spot : scene->GetBombSpots()) {
    spot->DoLogic();
    if (spot->CheckInSpot() || spot->isInstalling()) bombSpot = spot.get();
  }
}

void Player::ChangeWeapon(Weapon* w) {
  if (!w || !w->IsSelectedForBattle()) return;
  if (weapon) {
    weapon->GunOff();
    // Runs while weaponNameEnd still belongs to the old weapon, so it picks a clip such as
    // "Idle01_Saw"; the suffix is replaced further down.
    Animate(AnimationName::PLAYER_IDLE + weaponNameEnd, engine::WrapMode::Loop);
  }
  weapon = w;
  weapon->changeReticle();
  weapon->GunOn();
  audioPlayer.PlayAudio(AudioName::SWITCH);
  weaponNameEnd = Weapon::GetWeaponNameEnd(w->GetWeaponType());
  if (gameCamera) gameCamera->isAngelVFixed = false;
  if (GameUIHooks* hud = GameUIHooks::GetGameUIScript()) hud->SetWeaponLogo(w->GetWeaponType());
}

void Player::NextWeapon() {
  engine::Debug::Log("weaponList.Count-" + std::to_string(weaponList.size()));
  int n = static_cast<int>(weaponList.size());
  // One full turn at most: with nothing selected for battle nothing changes.
  for (int tries = 0; tries < n; ++tries) {
    // The modulo wraps from the last weapon to the first: with 3 weapons, index 2 goes to 0. An
    // empty list never enters the loop, so n is not 0 here.
    currentWeaponIndex = (currentWeaponIndex + 1) % n;
    if (weaponList[static_cast<size_t>(currentWeaponIndex)]->IsSelectedForBattle()) {
      ChangeWeapon(weaponList[static_cast<size_t>(currentWeaponIndex)]);
      return;
    }
  }
}

void Player::Animate(const std::string& name, engine::WrapMode mode) {
  engine::AnimationState* state = animation ? animation->State(name) : nullptr;
  if (!state) return;
  state->wrapMode = mode;
  const std::string gotHit = AnimationName::PLAYER_GOTHIT;
  // A running hit clip blocks all others except those starting with "Death0". A second hit
  // therefore does not restart it, though the requested clip's wrap mode has already been set.
  if (animation->IsPlaying(gotHit) && name.rfind(AnimationName::PLAYER_DEATH, 0) != 0) return;
  // Loops and newly requested clips blend in. The hit clip, or a non-looping clip that is already
  // playing, is stopped and played afresh so that it shows at once.
  if (mode == engine::WrapMode::Loop || (!animation->IsPlaying(name) && name != gotHit)) {
    animation->CrossFade(name);
  } else {
    animation->Stop();
    animation->Play(name);
  }
}

bool Player::IsPlayingAnimation(const std::string& name) const { return animation && animation->IsPlaying(name); }

bool Player::AnimationEnds(const std::string& name) const {
  const engine::AnimationState* s = animation ? animation->State(name) : nullptr;
  // A missing clip counts as ended, so code waiting for the end does not wait for ever. A looping
  // clip counts as ended at any time.
  if (!s) return true;
  return s->time >= s->length || s->wrapMode == engine::WrapMode::Loop;
}

bool Player::IsAnimationPlayedPercentage(const std::string& name, float percentage) const {
  const engine::AnimationState* s = animation ? animation->State(name) : nullptr;
  // Here a missing clip answers false, unlike AnimationEnds. For a 2 s clip and 0.5 the answer
  // turns true at 1 s.
  return s && s->time >= s->length * percentage;
}

void Player::RandomSawAnimation() { weaponNameEnd = engine::Random::Value() < 0.5f ? "_Saw" : "_Saw2"; }

void Player::ResetSawAnimation() {
  // The check keeps the saw's suffix from being put on another weapon's clips.
  if (weapon && weapon->GetWeaponType() == WeaponType::Saw) weaponNameEnd = "_Saw";
}

// Asking has a side effect: a true answer starts a new 0.5 s window, so call it only when the hit
// will be acted on.
bool Player::CouldGetAnotherHit() {
  float now = engine::Time::time();
  if (now - gothitEndTime <= 0.5f) return false;
  gothitEndTime = now;
  return true;
}

void Player::CreateScreenBlood(float /*damage*/) {
  if (gameCamera) gameCamera->CreateScreenBlood(1.0f);
}

void Player::Move(const engine::Vector3& motion) {
  if (charController) charController->Move(motion);
  // States are shared objects compared by address; steps sound only in the two running states.
  if (playerState == &RUN_STATE || playerState == &RUNSHOOT_STATE) audioPlayer.PlayAudio(AudioName::WALK);
}

void Player::Fire(float deltaTime) {
  GameScene* scene = GameApp::GetInstance()->GetGameScene();
  if (weapon && scene && scene->PlayingState() == PlayingState::GamePlaying) {
    weapon->Fire(deltaTime);
    // Counts calls passed to the weapon, whether or not a round left it.
    ++shotsFired;
  }
}

void Player::StopFire() {
  if (weapon) weapon->StopFire();
}

void Player::ZoomIn(float deltaTime) {
  if (!weapon || !gameCamera) return;
  WeaponType t = weapon->GetWeaponType();
  // Only these two kinds zoom in, while ZoomOut works with any weapon, so the view can return
  // after a switch.
  if (t == WeaponType::AssaultRifle || t == WeaponType::MachineGun) gameCamera->ZoomIn(deltaTime);
}

void Player::ZoomOut(float deltaTime) {
  if (gameCamera) gameCamera->ZoomOut(deltaTime);
}

void Player::AutoAim(float deltaTime) {
  if (weapon) weapon->AutoAim(deltaTime);
}

// A negative amount lowers health, but not below 0.
void Player::GetHealed(int point) { hp = std::min(std::max(hp + static_cast<float>(point), 0.0f), maxHp); }

void Player::UpdateNearestWayPoint() {
  if (!playerTransform) return;
  engine::Vector3 pos = playerTransform->position();
  float best = 99999;
  // Only walls and floors block the view, so enemies and crates do not hide a waypoint.
  const int mask = (1 << PhysicsLayer::WALL) | (1 << PhysicsLayer::FLOOR);
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(TagName::WAYPOINT)) {
    engine::Vector3 to = go->transform()->position();
    float d = engine::Vector3::Distance(pos, to);
    // The cheap distance test comes before the ray. `best` shrinks only for a visible waypoint, so
    // a nearer one behind a wall does not shut out a farther one in view. If none is visible, the
    // previous waypoint stays.
    if (d >= best) continue;
    // The ray starts 0.5 above the player's position and runs parallel to the line to the
    // waypoint, which keeps it off the floor at the player's feet.
    if (!engine::Physics::Raycast(pos + engine::Vector3(0, 0.5f, 0), to - pos, d, mask)) {
      if (auto* wp = go->GetComponent<WayPointScript>()) {
        nearestWayPoint = wp;
        best = d;
      }
    }
  }
}

}  // namespace Dunmarsh
