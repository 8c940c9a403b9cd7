#pragma once
// The arena's tuning numbers, parsed once per run from one XML document into plain records.
// Every other class reads them through GameApp::GetGameConfig() and never writes them. The
// records are owned by the configuration and stay where they are for its whole life.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arena/core/ArenaTypes.h"

struct GlobalConfig {
  int startMoney = 0;
  int enemyLimit = 0;
  float resolution = 0;
};

struct PlayerConfig {
  float hp = 0;
  float walkSpeed = 0;
  int upgradeArmorPrice = 0;
  float upPriceFactor = 0;
  int maxArmorLevel = 0;
};

struct AvatarConfig {
  int price = 0;
};

struct MonsterConfig {
  float damage = 0;
  float attackRate = 0;
  float walkSpeed = 0;
  float hp = 0;
  float rushInterval = 0;
  float rushDamage = 0;
  float rushSpeed = 0;
  float rushAttackDamage = 0;
  int score = 0;
  int lootCash = 0;
};

struct UpgradeConfig {
  float baseData = 0;
  float upFactor = 0;
  float basePrice = 0;
  float upPriceFactor = 0;
  float maxLevel = 0;  // written as an integer
};

struct LootConfig {
  int giveAtWave = 0;  // the day whose victory unlocks the weapon
  int fromWave = 0;    // first and last day on which it can drop
  int toWave = 0;
  float rate = 0;
  float increaseRate = 0;
};

// A weapon without one of its child elements keeps an all-zero record for it.
struct WeaponConfig {
  std::string name;
  Dunmarsh::WeaponType wType = Dunmarsh::WeaponType::NoGun;
  float moveSpeedDrag = 0;
  float range = 0;
  int price = 0;
  int bulletPrice = 0;
  int initBullet = 0;
  int bullet = 0;
  float flySpeed = 0;
  Dunmarsh::WeaponExistState startEquip = Dunmarsh::WeaponExistState::Locked;
  UpgradeConfig damageConf;
  UpgradeConfig attackRateConf;
  UpgradeConfig accuracyConf;
  LootConfig lootConf;
};

class GameConfig {
 public:
  // The most a configuration file in the data folder may hold (the shipped one is 36 KB).
  static constexpr size_t kFileLimit = size_t{4} << 20;

  // The configuration type word of a weapon kind: "Rifle" -> AssaultRifle, ...; anything else
  // (matched exactly) is NoGun.
  static Dunmarsh::WeaponType WeaponTypeFromText(std::string_view text);

  // No path: the resource registry's text asset. A path: "config.xml" in the folder
  // DataFolder + path (created when missing). False when the source is missing or the parse
  // stopped at an error; what was read before the error stays.
  bool LoadFromXML(const std::string* path = nullptr);
  bool LoadFromXML(const std::string& path) { return LoadFromXML(&path); }
  // Parses a document held in memory, the same way.
  bool LoadFromText(std::string_view xml);

  const GlobalConfig& globalConf() const { return globalConf_; }
  const PlayerConfig& playerConf() const { return playerConf_; }
  const std::vector<std::unique_ptr<AvatarConfig>>& avatarConfTable() const { return avatars_; }
  const std::map<std::string, std::unique_ptr<MonsterConfig>, std::less<>>& monsterConfTable() const {
    return monsters_;
  }
  const std::vector<std::unique_ptr<WeaponConfig>>& weaponConfTable() const { return weapons_; }

  const GlobalConfig& GetGlobalConfig() const { return globalConf_; }
  const PlayerConfig& GetPlayerConfig() const { return playerConf_; }
  // Null when no monster has that name.
  const MonsterConfig* GetMonsterConfig(std::string_view name) const;
  // The first weapon of that exact name, or null.
  const WeaponConfig* GetWeaponConfig(std::string_view name) const;
  // The record of avatar `type` (Plumber 1 .. EnegyArmor 7); null for Human and for a type
  // beyond the list.
  const AvatarConfig* GetAvatarConfig(int type) const;
  const AvatarConfig* GetAvatarConfig(Dunmarsh::AvatarType type) const {
    return GetAvatarConfig(static_cast<int>(type));
  }
  // Every weapon record in document order; the list is the caller's, the records are shared.
  std::vector<const WeaponConfig*> GetWeapons() const;
  // The first weapon whose victory day is `day`, or null.
  const WeaponConfig* GetUnLockWeapon(int day) const;
  // Every weapon that may drop on `day` (fromWave <= day <= toWave), in document order.
  std::vector<const WeaponConfig*> GetPossibleLootWeapons(int day) const;

  // True once a document was found and read, whether or not its parse reached the end: the
  // configuration is read once per run, so a second read never appends the lists again.
  bool WasRead() const { return read_; }
  // True once a document was parsed to its end.
  bool IsLoaded() const { return loaded_; }

 private:
  GlobalConfig globalConf_;
  PlayerConfig playerConf_;
  std::vector<std::unique_ptr<AvatarConfig>> avatars_;
  std::map<std::string, std::unique_ptr<MonsterConfig>, std::less<>> monsters_;
  std::vector<std::unique_ptr<WeaponConfig>> weapons_;
  bool read_ = false;
  bool loaded_ = false;
};

namespace Dunmarsh {
using ::AvatarConfig;
using ::GameConfig;
using ::GlobalConfig;
using ::LootConfig;
using ::MonsterConfig;
using ::PlayerConfig;
using ::UpgradeConfig;
using ::WeaponConfig;
}  // namespace Dunmarsh
