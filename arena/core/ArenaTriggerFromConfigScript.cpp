/*
 * Plays a battle's day from its configured plan as one coroutine. Start launches Day, which spawns
 * every order enemy by enemy through SpawnOne and, once the enemy table is empty after the last
 * wave, awaits WinSequence. SpawnOne places a body at a grave or door, ties it to an enemy object
 * and hands that object to the battle scene. The scene's enemy table paces it all: it ends the
 * wait between waves, holds spawns back at the limit and decides when the day is won.
 */
#include "arena/core/ArenaTriggerFromConfigScript.h"

#include <limits>
#include <string>

#include "arena/core/AchievementState.h"
#include "arena/core/EnemyKinds.h"
#include "arena/core/FadeAnimationScript.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameConfig.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/GameUIHooks.h"
#include "arena/core/NameTables.h"
#include "arena/core/ResourceConfigScript.h"
#include "arena/core/Weapon.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "services/Service.h"
#include "uikit/UIPanel.h"
#include "uikit/UIResourceMgr.h"

using Dunmarsh::EnemyType;

namespace {

// Graves more than about 316 units away fall outside, as 316 squared is 99,856.
constexpr float kGraveReach = 99999;  // squared distance

int LevelNum() { return Dunmarsh::GameApp::GetInstance()->GetGameState().GetLevelNum(); }

// The draw runs from 0 to 99, so a percent of 5 passes on 0 to 4.
bool Chance(int percent) { return engine::Random::RangeI(0, 100) < percent; }

void SetDayClearShown(bool shown) {
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  engine::Transform* text = canvas ? canvas->transform()->Find("DayClear_txt") : nullptr;
  if (text) text->gameObject()->SetActive(shown);
}


}  // namespace

void ArenaTriggerFromConfigScript::Start() { StartCoroutine(Day()); }

bool ArenaTriggerFromConfigScript::EliteSpawn(EnemyType kind, int count, int index) {
  switch (kind) {
    // Below five enemies each one takes a 5% draw; from five up every fifth is elite for certain,
    // so an order of 12 makes indices 4 and 9 elite.
    case EnemyType::E_ZOMBIE: return count < 5 ? Chance(5) : index % 5 == 4;
    case EnemyType::E_NURSE: return count < 4 ? Chance(10) : index % 4 == 3;
    // From here on the order's size plays no part: each enemy gets its own draw, and below the
    // level given no draw is made.
    case EnemyType::E_TANK: return LevelNum() >= 21 && Chance(50);
    case EnemyType::E_HUNTER: return LevelNum() >= 16 && Chance(30);
    case EnemyType::E_BOOMER: return Chance(10);
    case EnemyType::E_SWAT: return Chance(15);
  }
  return false;
}

engine::Transform* ArenaTriggerFromConfigScript::CalculateGravePosition(const engine::Transform* player) {
  engine::Vector3 p = player ? player->position() : engine::Vector3();
  engine::Transform* nearest = nullptr;
  engine::Transform* anyNearest = nullptr;
  float best = kGraveReach;
  float anyBest = std::numeric_limits<float>::max();
  for (engine::GameObject* grave : engine::GameObject::FindGameObjectsWithTag(Dunmarsh::TagName::GRAVE)) {
    float d2 = (grave->transform()->position() - p).sqrMagnitude();
    if (d2 < best) {
      best = d2;
      nearest = grave->transform();
    }
    if (d2 < anyBest) {
      anyBest = d2;
      anyNearest = grave->transform();
    }
  }
  // A scene whose graves all lie out of reach still spawns, at the nearest of them.
  if (!nearest && anyNearest) engine::Debug::LogWarning("no grave within reach of the player; the nearest serves");
  return nearest ? nearest : anyNearest;
}

engine::Routine ArenaTriggerFromConfigScript::Day() {
  // The battle and its player are looked up one frame after Start, so a battle set up during that
  // first frame is still found.
  co_await engine::NextFrame{};
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  gameScene = app->GetGameScene();
  if (!gameScene) {
    engine::Debug::LogError("the day of waves finds no battle");
    co_return;
  }
  gameScene->SetArenaTrigger(this);
  doors.clear();
  for (engine::GameObject* door : engine::GameObject::FindGameObjectsWithTag("Door")) doors.emplace_back(door);
  doorCount = static_cast<int>(doors.size());
  waveStartTime = engine::Time::time();
  player = gameScene->GetPlayer();
  // Always the registry's text: a path would name a file that is not the configuration.
  spawnConfigInfo = GameParametersXML::Load(LevelNum());
  enemyLimit = app->GetGameConfig().GetGlobalConfig().enemyLimit;
  waveNum = 0;
  roundNum = 0;
  engine::Debug::Log("wave num:" + std::to_string(spawnConfigInfo.Waves.size()));

  Dunmarsh::GameScene* scene = gameScene;
  for (const Wave& wave : spawnConfigInfo.Waves) {
    // Survivors hold the next wave back only until MAX_WAVE_TIME after their own wave began; after
    // that the waves overlap. The first wave measures from the time set before the loop.
    while (!scene->GetEnemies().empty() && engine::Time::time() - waveStartTime < Dunmarsh::Constant::MAX_WAVE_TIME)
      co_await engine::NextFrame{};
    ++waveNum;
    waveStartTime = engine::Time::time();
    scene->CalculateDifficultyFactor(LevelNum());
    engine::Debug::Log("Wave " + std::to_string(waveNum));
    scene->SetBonusWeapon(nullptr);
    // A pause of 0 is none: the round goes on in this very step.
    if (wave.intermission > 0) co_await engine::WaitForSeconds(wave.intermission);
    for (const Round& round : wave.Rounds) {
      ++roundNum;
      engine::Debug::Log("Round " + std::to_string(roundNum));
      if (round.intermission > 0) co_await engine::WaitForSeconds(round.intermission);
      for (const EnemyInfo& order : round.EnemyInfos) {
        // Chosen once per order from where the player stands at that moment, so the whole order
        // rises at one grave even if the player moves on while it spawns.
        engine::Transform* grave = nullptr;
        if (order.From == SpawnFromType::Grave)
          grave = CalculateGravePosition(player ? player->GetTransform() : nullptr);
        for (int i = 0; i < order.Count; ++i) {
          bool elite = EliteSpawn(order.EType, order.Count, i);
          while (static_cast<int>(scene->GetEnemies().size()) >= enemyLimit) co_await engine::NextFrame{};
          SpawnOne(order, elite, grave);
          // The pause follows the last enemy too, so an order of ten takes at least 3 s.
          co_await engine::WaitForSeconds(0.3f);
        }
      }
    }
  }
  while (!scene->GetEnemies().empty()) co_await engine::NextFrame{};
  // Unlike the wait between waves, the one before this has no time limit: a single enemy left in
  // the table keeps the day open.
  co_await WinSequence();
}

void ArenaTriggerFromConfigScript::SpawnOne(const EnemyInfo& order, bool elite, const engine::Transform* grave) {
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  ResourceConfigScript* registry = app->GetResourceConfig();
  size_t kind = static_cast<size_t>(order.EType);
  engine::Vector3 position;
  if (order.From == SpawnFromType::Grave) {
    if (!grave) {
      engine::Debug::LogWarning("a grave spawn in a scene without graves is skipped");
      return;
    }
    // The grave's scale serves as the size of the spawn area: a scale of 4 along x spreads enemies
    // up to 2 units either side of its centre, along the world axes whatever the grave's rotation.
    engine::Vector3 s = grave->localScale();
    position = grave->position() + engine::Vector3(engine::Random::RangeF(-s.x / 2, s.x / 2), 0,
                                                   engine::Random::RangeF(-s.z / 2, s.z / 2));
    if (registry && registry->graveRock)
      engine::GameObject::Instantiate(registry->graveRock.get(), position + engine::Vector3(0, -0.3f, 0),
                                      engine::Quaternion::identity());
  } else {
    // This also keeps the modulo below from dividing by zero.
    if (doorCount == 0) {
      engine::Debug::LogWarning("a door spawn in a scene without doors is skipped");
      return;
    }
    engine::GameObject* door = doors[static_cast<size_t>(currentDoorIndex)].get();
    // With three doors the spawns go 0, 1, 2, 0, and the turn carries over between orders and
    // waves. It advances before the null test, so an empty reference costs one enemy and does not
    // stall the rotation.
    currentDoorIndex = (currentDoorIndex + 1) % doorCount;
    if (!door) return;
    position = door->transform()->position();
  }

  engine::GameObject* body = nullptr;
  // Elites are instantiated from their own prefab and keep its layer, while the others come from
  // their kind's pool and are put on the enemy layer here. A kind without an elite prefab leaves
  // body null, and the enemy is dropped below.
  if (elite) {
    const engine::GameObject* prefab =
        registry && kind < registry->enemy_elite.size() ? registry->enemy_elite[kind].get() : nullptr;
    if (prefab) body = engine::GameObject::Instantiate(prefab, position, engine::Quaternion::identity());
  } else {
    body = gameScene->GetEnemyPool(order.EType).CreateObject(position, engine::Quaternion::identity());
    if (body) body->layer = Dunmarsh::PhysicsLayer::ENEMY;
  }
  std::unique_ptr<Dunmarsh::Enemy> enemy = Dunmarsh::MakeEnemy(order.EType);
  if (!body || !enemy) {
    engine::Debug::LogWarning("no body for an enemy of kind " + std::to_string(kind));
    return;
  }
  // Set before SetName reads it back below, so the object and its enemy share one name.
  body->name = "E_" + std::to_string(gameScene->GetNextEnemyID());
  if (order.EType == EnemyType::E_TANK) body->transform()->Translate(engine::Vector3(0, 2, 0), engine::Space::World);
  enemy->IsElite = elite;
  enemy->Init(body);
  enemy->SetEnemyType(order.EType);
  enemy->SetName(body->name);
  if (order.From == SpawnFromType::Grave) enemy->SetInGrave(true);
  // Ownership passes to the battle here and the local pointer is left empty, so all setup has to
  // be finished above.
  gameScene->AddEnemy(std::move(enemy));
}

engine::Routine ArenaTriggerFromConfigScript::WinSequence() {
  dayWon = true;
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  Dunmarsh::GameState& state = app->GetGameState();
  gameScene->SetPlayingState(Dunmarsh::PlayingState::GameWin);
  // Taken before SetLevelNum moves the state on: the unlock, the achievements and the score all go
  // by the day just won.
  int day = state.GetLevelNum();
  gameScene->SetBonusWeapon(nullptr);
  if (const WeaponConfig* unlock = app->GetGameConfig().GetUnLockWeapon(day)) {
    for (const auto& w : state.GetWeapons()) {
      // Only a weapon that is still Locked becomes the bonus; if it is already unlocked or owned,
      // BonusWeapon stays null and the new-item panel is skipped.
      if (w->GetName() == unlock->name && w->GetExist() == Dunmarsh::WeaponExistState::Locked) {
        w->SetExist(Dunmarsh::WeaponExistState::Unlocked);
        gameScene->SetBonusWeapon(w.get());
        break;
      }
    }
  }
  Dunmarsh::AchievementState& achievements = state.GetAchievement();
  achievements.CheckAchievemnet_Survivior(day);
  achievements.CheckAchievemnet_LastSurvivior(day);
  achievements.SubmitScore(day);
  // Has to come before the Save below, so that the state being saved already stands at the next
  // day.
  state.SetLevelNum(engine::Mathf::SaturatingAdd(day, 1));
  SetDayClearShown(true);
  Dunmarsh::GameUIHooks::soundSize = 1;
  app->Save();
  engine::GameObject* camera = engine::GameObject::Find("Main Camera");
  if (Service* bridge = camera ? camera->GetComponent<Service>() : nullptr) bridge->CallShowAds();
  co_await engine::WaitForSeconds(4);

  SetDayClearShown(false);
  // With a bonus weapon the waits add up to 4 + 4 + 1.5 = 9.5 s before the menu loads; without
  // one, 5.5 s.
  if (gameScene->BonusWeapon()) {
    if (Dunmarsh::GameUIHooks* hud = Dunmarsh::GameUIHooks::GetGameUIScript()) {
      hud->ClearLevelInfo();
      if (UIPanel* newItem = hud->GetPanel(2)) newItem->Show();
    }
    co_await engine::WaitForSeconds(4);
  }
  if (FadeAnimationScript* fade = FadeAnimationScript::GetInstance()) fade->FadeInBlack(1);
  co_await engine::WaitForSeconds(1.5f);
  UIResourceMgr::GetInstance().UnloadAllUIMaterials();
  engine::SceneManager::LoadScene(Dunmarsh::SceneName::ARENA_MENU);
}
