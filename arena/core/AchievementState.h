#pragma once
// The arena's counters and its sixteen achievements. An achievement, once complete, stays
// complete; awarding one sets its flags and logs its text (no online service is connected).
#include <array>
#include <string>

#include "engine/core/Mathf.h"

namespace Dunmarsh {

class SaveWriter;
class SaveReader;

struct AchievementInfo {
  std::string id;
  bool submitting = false;  // awarded and not yet reported
  bool complete = false;    // awarded
};

struct ScoreInfo {
  std::string id;
  int score = 0;
};

class AchievementState {
 public:
  static constexpr int ACHIEVEMENT_COUNT = 16;
  // Product identifier that prefixes the achievement and leaderboard ids.
  static constexpr const char* kIdPrefix = "com.trio.dunmarsh";

  AchievementState();

  void CheckAchievemnet_NewBattleAbility();
  void CheckAchievemnet_WeaponHouseware();
  void CheckAchievemnet_SawKillers();
  void CheckAchievemnet_TookAShoot();
  void CheckAchievemnet_BraveHeart();
  void CheckAchievemnet_Killer();
  void CheckAchievemnet_RichMan(int cash);
  void CheckAchievemnet_Survivior(int day);
  void CheckAchievemnet_LastSurvivior(int day);
  void CheckAchievemnet_Avatar();
  void CheckAchievemnet_AvatarMaster();
  void CheckAchievemnet_UpgradeMaster();
  void CheckAchievemnet_Upgrade();
  void CheckAchievemnet_WeaponMaster();
  void CheckAchievemnet_NeverGiveUp();
  // Reads GameState::GotAllWeapons of the application's state.
  void CheckAchievemnet_WeaponCollector();

  // A weapon was bought: counts it, tests 0, 1 and 15.
  void GotNewWeapon();
  // An avatar was bought or given: counts it, tests 9 and 10.
  void GotNewAvatar();
  // An enemy died: counts it (and a saw kill when the player holds the Saw), tests 2, 3, 5.
  void KillEnemy();
  // Counts a kill with `sawHeld` deciding the saw counter; KillEnemy asks the battle for it.
  void KillEnemy(bool sawHeld);
  // A weapon reached ten upgrade levels: counts it, tests 12 and 11.
  void UpgradeTenTimes();
  void AddLoseTimes() { loseTimes = engine::Mathf::SaturatingAdd(loseTimes, 1); }
  void SubmitScore(int value) { scoreInfo.score = value; }
  void SubmitAllToGameCenter() {}

  void Save(SaveWriter& writer) const;
  // False when the reader ran out of bytes; the state is then unspecified and must be dropped.
  bool Load(SaveReader& reader);

  const AchievementInfo& Get(int index) const { return acheivements[index]; }
  bool IsComplete(int index) const { return acheivements[index].complete; }
  const ScoreInfo& GetScoreInfo() const { return scoreInfo; }

  int score = 0;
  int newWeaponsGot = 0;
  int newAvatarGot = 0;
  int enemyKills = 0;
  int sawKills = 0;
  int loseTimes = 0;
  int upgradeTenTimes = 0;

 private:
  void Award(int index, const char* text);
  std::array<AchievementInfo, ACHIEVEMENT_COUNT> acheivements;
  ScoreInfo scoreInfo;
};

// The stubs of an online leaderboard and achievement service; none is connected.
}  // namespace Dunmarsh

class GameCenterInterface {
 public:
  static void Initialize() {}
  static void Uninitialize() {}
  static bool IsSupported() { return true; }
  static bool IsLogin() { return false; }
  static bool Login() { return false; }
  static bool OpenLeaderboard() { return false; }
  static bool OpenLeaderboard(const std::string&) { return false; }
  static bool OpenAchievement() { return false; }
  static bool SubmitScore(const std::string&, int) { return false; }
  static bool SubmitAchievement(const std::string&, float) { return false; }
  static int LoginStatus() { return 0; }
  static int SubmitScoreStatus(const std::string&, int) { return 0; }
  static int SubmitAchievementStatus(const std::string&, float) { return 0; }
  static std::string GetAccount() { return {}; }
  static std::string GetName() { return {}; }
};
