/*
 * Runs one battle. Init gathers the tagged scene objects, fills the pools from the resource
 * registry, picks the camera, readies the player and resets the counters; DoLogic then advances
 * the player, the enemies and the pools' expiry each frame. The enemy table owns its enemies, and
 * one that is removed or replaced moves to the retired list, which DoLogic empties after the last
 * enemy has run. Triggers, crates and the camera are held as references that can turn empty, so
 * they are tested before use.
 */
#include "arena/core/GameScene.h"

#include <cmath>

#include "arena/core/BaseCameraScript.h"
#include "arena/core/BombSpot.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameState.h"
#include "arena/core/PlayerNetworkViewScript.h"
#include "arena/core/Quest.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/TPSSimpleCameraScript.h"
#include "arena/core/TopWatchingCameraScript.h"
#include "arena/core/TriggerScript.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/NetworkView.h"
#include "engine/render/RenderSettings.h"

namespace Dunmarsh {

namespace {

struct PoolSpec {
  EnemyType type;
  const char* name;
  int count;
};

// E_TANK and E_HUNTER have no entry, so Init leaves their dead-body pools unfilled. The expiry
// loop in DoLogic names the same four types and has to change together with this table.
constexpr PoolSpec kDeadBodyPools[] = {{EnemyType::E_ZOMBIE, "DeadBody_Zombie", 10},
                                       {EnemyType::E_NURSE, "DeadBody_Nurse", 5},
                                       {EnemyType::E_BOOMER, "DeadBody_Boomer", 5},
                                       {EnemyType::E_SWAT, "DeadBody_Swat", 5}};
constexpr PoolSpec kEnemyPools[] = {{EnemyType::E_ZOMBIE, "Zombies", 10}, {EnemyType::E_NURSE, "Nurses", 5},
                                    {EnemyType::E_TANK, "Tanks", 2},      {EnemyType::E_HUNTER, "Hunters", 2},
                                    {EnemyType::E_BOOMER, "Boomers", 5},  {EnemyType::E_SWAT, "Swats", 5}};

// The enum value is the index into the registry's list. A list too short for the type gives null
// instead of a read past its end; the registry keeps ownership of the template.
const engine::GameObject* Entry(const std::vector<ResourceConfigScript::Template>& list, EnemyType type) {
  size_t i = static_cast<size_t>(type);
  return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

GameScene::GameScene() = default;
GameScene::~GameScene() = default;

BaseCameraScript* GameScene::GetCamera() const { return camera.get(); }

void GameScene::Init(int index) {
  levelIndex = index;
  ResourceConfigScript* registry = GameApp::GetInstance()->GetResourceConfig();

  // Triggers registered before Init are dropped here, so AddTrigger has to come after it.
  triggerList.clear();
  path.clear();
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Path"))
    path.push_back(go->transform()->position());
  CollectWoodBoxes();

  hitBloodObjectPool.Init("HitBlood", registry ? registry->hitBlood.get() : nullptr, 3, 0.4f);
  for (const PoolSpec& p : kDeadBodyPools)
    GetDeadBodyPool(p.type).Init(p.name, registry ? Entry(registry->deadbody, p.type) : nullptr, p.count, 2);
  for (const PoolSpec& p : kEnemyPools)
    GetEnemyPool(p.type).Init(p.name, registry ? Entry(registry->enemy, p.type) : nullptr, p.count, 0);

  camera = nullptr;
  if (engine::GameObject* mainCamera = engine::GameObject::Find("Main Camera")) {
    // An enabled TPSSimpleCameraScript wins; otherwise the TopWatchingCameraScript is taken, and
    // that may be null, hence the test below.
    auto* tps = mainCamera->GetComponent<TPSSimpleCameraScript>();
    if (tps && tps->enabled())
      camera = tps;
    else
      camera = mainCamera->GetComponent<TopWatchingCameraScript>();
  }
  if (!camera) engine::Debug::LogWarning("the battle has no camera on \"Main Camera\"");

  // A player handed in through SetPlayer beforehand is kept. Its Init runs ahead of the camera's,
  // so the camera starts with GetPlayer already giving a prepared player.
  if (!player) player = std::make_unique<Player>();
  player->isRevive = true;
  player->Init();
  if (camera) camera->Init();

  // This frees the enemies at once, without the retired list, so Init must not be called from
  // within an enemy's step.
  enemyList.clear();
  playingState = PlayingState::GamePlaying;
  GameApp::GetInstance()->GetGameState().GetAchievement().CheckAchievemnet_NeverGiveUp();
  enemyNum = 0;
  killed = 0;
  enemyID = 0;

  // The draw below has the table's size written out as 8; a colour added or removed here needs
  // that bound changed too.
  static const engine::Color kAmbient[] = {
      {1, 1, 1, 1},       {1, 0, 0, 1},   {0, 0, 1, 1},       {1, 235.0f / 255, 4.0f / 255, 1},
      {1, 0, 1, 1},       {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0, 1, 1, 1}};
  // Each battle draws its light's tint; a third of it over a light grey keeps every scene readable.
  const engine::Color tint = kAmbient[engine::Random::RangeI(0, 8)];
  // With the red tint, red becomes 0.8 + 0.35 * 0.2 = 0.87, and green and blue become 0.8 * 0.65 =
  // 0.52.
  engine::RenderSettings::SetAmbientLight(engine::Color::Lerp(engine::Color(0.8f, 0.8f, 0.8f, 1), tint, 0.35f));
}

void GameScene::DoLogic(float deltaTime) {
  if (player) player->DoLogic(deltaTime);
  // Keys are copied because a step may add or erase table entries. Looking each one up again skips
  // an enemy that an earlier one removed; an enemy added under a new name waits for the next step.
  std::vector<std::string> keys;
  keys.reserve(enemyList.size());
  for (const auto& [key, enemy] : enemyList) keys.push_back(key);
  for (const std::string& key : keys) {
    auto it = enemyList.find(key);
    if (it != enemyList.end()) it->second->DoLogic(deltaTime);
  }
  // Must stay after the loop: an enemy that removed itself was still executing its own DoLogic
  // until the loop moved on.
  retired.clear();
  hitBloodObjectPool.AutoDestruct();
  for (EnemyType t : {EnemyType::E_ZOMBIE, EnemyType::E_NURSE, EnemyType::E_BOOMER, EnemyType::E_SWAT})
    GetDeadBodyPool(t).AutoDestruct();
}

// Integer division makes the factors rise every third day: days 1 to 3 have k = 0, day 4 has k =
// 1. On day 10, k is 3, giving damage 1.3, health 1.3^3 = 2.197 and cash 1.15.
void GameScene::CalculateDifficultyFactor(int day) {
  int k = (day - 1) / 3;
  difficultyDamageFactor = 1 + 0.1f * static_cast<float>(k);
  float hpFactor = 1;
  if (day - 1 > 2)
    for (int i = 0; i < k; ++i) hpFactor *= 1.3f;
  difficultyHpFactor = hpFactor;
  difficultyCashDropFactor = 1 + 0.05f * static_cast<float>(k);
}

Enemy* GameScene::GetEnemyByID(const std::string& id) const {
  auto it = enemyList.find(id);
  return it == enemyList.end() ? nullptr : it->second.get();
}

void GameScene::AddEnemy(std::unique_ptr<Enemy> enemy) {
  if (!enemy) return;
  // The name is read before the move empties the pointer. It is the key from then on, so renaming
  // the enemy later would not move its entry.
  std::string key = enemy->Name();
  auto it = enemyList.find(key);
  if (it != enemyList.end()) retired.push_back(std::move(it->second));
  enemyList[key] = std::move(enemy);
}

// An unknown id is ignored. The count behind EnemyNum is not touched here; it changes through
// ModifyEnemyNum.
void GameScene::RemoveEnemy(const std::string& id) {
  auto it = enemyList.find(id);
  if (it == enemyList.end()) return;
  // The enemy may be the one running; it is freed once the step is over.
  retired.push_back(std::move(it->second));
  enemyList.erase(it);
}

void GameScene::AddTrigger(TriggerScript* trigger) { triggerList.emplace_back(trigger); }

bool GameScene::TriggersAllMaxSpawned() const {
  bool any = false;
  for (const auto& t : triggerList) {
    // Triggers that are gone are skipped, and if all of them are gone the answer is the same as
    // without triggers.
    if (!t) continue;
    any = true;
    if (!t->AlreadyMaxSpawned()) return false;
  }
  return any;
}

void GameScene::CollectWoodBoxes() {
  woodboxList.clear();
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("WoodBox")) woodboxList.emplace_back(go);
}

void GameScene::RefreshWoodBoxes() {
  ResourceConfigScript* registry = GameApp::GetInstance()->GetResourceConfig();
  if (registry && registry->woodBoxes) {
    const engine::Transform* t = registry->woodBoxes->transform();
    engine::GameObject::Instantiate(registry->woodBoxes.get(), t->position(), t->rotation());
  }
  // The list is rebuilt, not extended, so crates left from before are not listed twice. This also
  // runs when the registry has no template.
  CollectWoodBoxes();
}

void GameScene::AddNetworkComponents() {
  engine::GameObject* avatar = player ? player->PlayerObject() : nullptr;
  if (!avatar) return;
  auto* script = avatar->AddComponent<PlayerNetworkViewScript>();
  // The view observes the script, so the script has to be added first.
  avatar->AddComponent<engine::NetworkView>()->observed = script;
}

}  // namespace Dunmarsh
