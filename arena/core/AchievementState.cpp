/*
 * Counts game events and turns them into achievements that are earned once. An event method such
 * as GotNewWeapon or KillEnemy raises its counter first and then calls the checks that read it;
 * other checks take the value to test as an argument or award outright. They all end in Award,
 * which marks the entry. Save and Load carry progress between sessions as a bare sequence of
 * values, so the two must stay in step.
 */
#include "arena/core/AchievementState.h"

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/Player.h"
#include "arena/core/SaveIo.h"
#include "arena/core/Weapon.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace Dunmarsh {

// Ids count from 1 while indexes count from 0, so acheivements[0] gets the suffix ".a1".
AchievementState::AchievementState() {
  for (int i = 0; i < ACHIEVEMENT_COUNT; ++i)
    acheivements[i].id = std::string(kIdPrefix) + ".a" + std::to_string(i + 1);
  scoreInfo.id = std::string(kIdPrefix) + ".l1";
}

// `complete` acts as a latch: once it is set, later calls return before logging and leave
// `submitting` as it is. The index is used unchecked and must lie within the array.
void AchievementState::Award(int index, const char* text) {
  AchievementInfo& a = acheivements[index];
  if (a.complete) return;
  engine::Debug::Log(text);
  a.submitting = true;
  a.complete = true;
}

void AchievementState::CheckAchievemnet_NewBattleAbility() {
  if (newWeaponsGot == 1) Award(0, "Achievement: NewBattleAbility!");
}
void AchievementState::CheckAchievemnet_WeaponHouseware() {
  if (newWeaponsGot == 5) Award(1, "Achievement: Weapon Store!");
}
void AchievementState::CheckAchievemnet_SawKillers() {
  if (sawKills == 300) Award(2, "Achievement: SawKillers!");
}
// Equality is enough because KillEnemy raises the count by one and checks each time, so going from
// 9 to 11 cannot skip 10.
void AchievementState::CheckAchievemnet_TookAShoot() {
  if (enemyKills == 10) Award(3, "Achievement: Took A Shoot!");
}
void AchievementState::CheckAchievemnet_BraveHeart() { Award(4, "Achievement: BraveHeart!"); }
void AchievementState::CheckAchievemnet_Killer() {
  if (enemyKills == 3000) Award(5, "Achievement: Killer!");
}
// Exactly 100000 does not earn it; 100001 is the first amount that does.
void AchievementState::CheckAchievemnet_RichMan(int cash) {
  if (cash > 100000) Award(6, "Achievement: Rich Man!");
}
void AchievementState::CheckAchievemnet_Survivior(int day) {
  if (day == 30) Award(7, "Achievement: Survivior!");
}
void AchievementState::CheckAchievemnet_LastSurvivior(int day) {
  if (day == 50) Award(8, "Achievement: LastSurvivior!");
}
void AchievementState::CheckAchievemnet_Avatar() {
  if (newAvatarGot == 1) Award(9, "Achievement: Avatar!");
}
void AchievementState::CheckAchievemnet_AvatarMaster() {
  if (newAvatarGot == 4) Award(10, "Achievement: AvatarMaster!");
}
void AchievementState::CheckAchievemnet_UpgradeMaster() {
  if (upgradeTenTimes == 3) Award(11, "Achievement: UpgradeMaster!");
}
void AchievementState::CheckAchievemnet_Upgrade() { Award(12, "Achievement: Upgrade!"); }
void AchievementState::CheckAchievemnet_WeaponMaster() { Award(13, "Achievement: WeaponMaster!"); }
void AchievementState::CheckAchievemnet_NeverGiveUp() {
  if (loseTimes == 100) Award(14, "Achievement: NeverGiveUp!");
}
void AchievementState::CheckAchievemnet_WeaponCollector() {
  if (GameApp::GetInstance()->GetGameState().GotAllWeapons()) Award(15, "Achievement: WeaponCollector!");
}

void AchievementState::GotNewWeapon() {
  newWeaponsGot = engine::Mathf::SaturatingAdd(newWeaponsGot, 1);
  CheckAchievemnet_NewBattleAbility();
  CheckAchievemnet_WeaponHouseware();
  CheckAchievemnet_WeaponCollector();
}

void AchievementState::GotNewAvatar() {
  newAvatarGot = engine::Mathf::SaturatingAdd(newAvatarGot, 1);
  CheckAchievemnet_Avatar();
  CheckAchievemnet_AvatarMaster();
}

// Works out whether a saw is in hand at the moment of the call. With no scene, player or weapon
// the kill still counts, just not as a saw kill.
void AchievementState::KillEnemy() {
  GameScene* scene = GameApp::GetInstance()->GetGameScene();
  Player* player = scene ? scene->GetPlayer() : nullptr;
  Weapon* weapon = player ? player->GetWeapon() : nullptr;
  KillEnemy(weapon && weapon->GetWeaponType() == WeaponType::Saw);
}

void AchievementState::KillEnemy(bool sawHeld) {
  enemyKills = engine::Mathf::SaturatingAdd(enemyKills, 1);
  if (sawHeld) {
    sawKills = engine::Mathf::SaturatingAdd(sawKills, 1);
    CheckAchievemnet_SawKillers();
  }
  CheckAchievemnet_TookAShoot();
  CheckAchievemnet_Killer();
}

// The first call already earns index 12; the call that brings the counter to 3 earns index 11 as
// well.
void AchievementState::UpgradeTenTimes() {
  upgradeTenTimes = engine::Mathf::SaturatingAdd(upgradeTenTimes, 1);
  CheckAchievemnet_Upgrade();
  CheckAchievemnet_UpgradeMaster();
}

// The order of writes is the format: six integers, then two flags for each achievement in index
// order. No count or field name goes with them, so adding, removing or reordering anything changes
// how existing data reads back.
void AchievementState::Save(SaveWriter& writer) const {
  writer.WriteInt32(score);
  writer.WriteInt32(newWeaponsGot);
  writer.WriteInt32(enemyKills);
  writer.WriteInt32(loseTimes);
  writer.WriteInt32(newAvatarGot);
  writer.WriteInt32(upgradeTenTimes);
  for (const AchievementInfo& a : acheivements) {
    writer.WriteBool(a.submitting);
    writer.WriteBool(a.complete);
  }
}

// Values are stored as they are read, so after a false return the fields before the failed read
// already hold loaded data. Restoring `complete` is what keeps Award from granting an achievement
// again.
bool AchievementState::Load(SaveReader& reader) {
  // Must list the counters in the order Save writes them.
  int* counters[] = {&score, &newWeaponsGot, &enemyKills, &loseTimes, &newAvatarGot, &upgradeTenTimes};
  for (int* counter : counters) {
    auto v = reader.ReadInt32();
    if (!v) return false;
    *counter = *v;
  }
  for (AchievementInfo& a : acheivements) {
    auto submitting = reader.ReadBool();
    auto complete = reader.ReadBool();
    if (!submitting || !complete) return false;
    a.submitting = *submitting;
    a.complete = *complete;
  }
  return true;
}

}  // namespace Dunmarsh
