#pragma once
// The player's progress in the arena and the rules of its economy. One instance, owned by
// GameApp; menus buy through it, the battle adds cash to it, the host bridge credits video
// rewards into it, the save file stores most of it.
#include <array>
#include <memory>
#include <vector>

#include "arena/core/AchievementState.h"
#include "arena/core/ArenaTypes.h"
#include "engine/core/Mathf.h"

class GameConfig;

namespace Dunmarsh {

class Weapon;
class SaveWriter;
class SaveReader;

class GameState {
 public:
  static constexpr int kMaxCash = 99999999;

  GameState();
  ~GameState();
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  // First values of a run (cash = start money, day 1); does nothing once done.
  void Init();
  // Starts a new game: forgets Init and the weapons, then Init again.
  void ClearState();
  // Builds one weapon per configured record; does nothing once the weapons exist.
  void InitWeapons();

  int GetCash() const { return cash; }
  // Adds (or with a negative amount takes) cash, kept within 0..kMaxCash.
  void AddCash(int amount);
  void LoseCash(int amount);
  void DeliverIAPItem(IAPName pack);

  std::vector<std::unique_ptr<Weapon>>& GetWeapons() { return weaponList; }
  const std::vector<std::unique_ptr<Weapon>>& GetWeapons() const { return weaponList; }
  int GetWeaponIndex(const Weapon* weapon) const;
  WeaponBuyStatus BuyWeapon(Weapon* weapon, int price);
  bool UpgradeWeapon(Weapon* weapon, float power, float frequency, float accuracy, int price);
  bool BuyBullets(Weapon* weapon, int count, int price);
  bool VideoUpgradeWeapon(Weapon* weapon, float power, float frequency, float accuracy, int price);
  bool IsWeaponOwned(WeaponType type) const;
  bool GotAllWeapons() const;
  int GetWeaponByOwnedIndex(int n) const;
  std::array<int, 3>& GetRectToWeaponMap() { return rectToWeaponMap; }
  const std::array<int, 3>& GetRectToWeaponMap() const { return rectToWeaponMap; }
  // The weapons of the non-empty battle slots, in slot order (not owned by the caller).
  std::vector<Weapon*> GetBattleWeapons() const;
  WeaponType RandomWeaponAlreadyHave() const;
  WeaponType RandomBattleWeapons() const;

  int GetArmorPrice() const;
  bool UpgradeArmor(int price);
  bool VideoUpgradeArmor(int price);

  AvatarState GetAvatarData(AvatarType type) const;
  void SetAvatarData(AvatarType type, AvatarState state);
  int GetAvatarNum() const { return kAvatarCount; }
  bool BuyAvatar(AvatarType type, int price);
  void EnableAvatar(AvatarType type);
  AvatarType GetAvatar() const { return Avatar; }
  void SetAvatar(AvatarType type) { Avatar = type; }

  // Rewards of the rewarded videos 5, 6, 7 and 8, run by the host bridge's grant: each credits
  // the price its own request was made with as cash (nothing outside a grant); nothing is
  // bought or upgraded.
  void VideoBuy();
  void VideoBuy1();
  void VideoUpgradeWeaponOK();
  void VideoUpgradeArmorOK();

  int GetLevelNum() const { return LevelNum; }
  void SetLevelNum(int day) { LevelNum = day; }
  bool GetFirstTimeGame() const { return FirstTimeGame; }
  void SetFirstTimeGame(bool v) { FirstTimeGame = v; }
  bool GetMusicOn() const { return MusicOn; }
  void SetMusicOn(bool v) { MusicOn = v; }
  int GetArmorLevel() const { return ArmorLevel; }
  void SetArmorLevel(int level) { ArmorLevel = level; }
  bool GetAlreadyCountered() const { return AlreadyCountered; }
  void SetAlreadyCountered(bool v) { AlreadyCountered = v; }
  bool GetAlreadyPopReview() const { return AlreadyPopReview; }
  void SetAlreadyPopReview(bool v) { AlreadyPopReview = v; }
  bool GetFromShopMenu() const { return fromShopMenu; }
  void SetFromShopMenu(bool v) { fromShopMenu = v; }
  AchievementState& GetAchievement() { return *Achievement; }
  const AchievementState& GetAchievement() const { return *Achievement; }
  void SetAchievement(std::unique_ptr<AchievementState> achievement);
  void AddScore(int n) { score = engine::Mathf::SaturatingAdd(score, n); }
  int GetScore() const { return score; }
  int GetPrice1() const { return price1; }
  bool IsInited() const { return inited; }
  bool WeaponsInited() const { return weaponsInited; }

  // Writes the save file's fields (the achievements' included).
  void SaveData(SaveWriter& writer) const;
  // Reads a whole save file. The fields are checked first (counts, lengths, indices, states,
  // weapon types and names against the configuration) and nothing changes unless the whole
  // file reads cleanly; false (logged) otherwise.
  bool LoadData(SaveReader& reader);
  // The largest save file the configuration allows: one record per configured weapon, each
  // with the longest configured name. A longer file is not one of ours.
  size_t MaxSaveBytes() const;

 private:
  // Asks the host bridge on the main camera for rewarded video `code`, remembering the price
  // its reward pays.
  void RequestVideo(int code, int price);
  const GameConfig& Config() const;
  int cash = 0;
  int score = 0;
  int LevelNum = 0;
  std::unique_ptr<AchievementState> Achievement;
  std::vector<std::unique_ptr<Weapon>> weaponList;
  std::array<AvatarState, kAvatarCount> avatarData{};
  const GameConfig* gConfig = nullptr;
  bool inited = false;
  bool weaponsInited = false;
  bool FirstTimeGame = false;
  AvatarType Avatar = AvatarType::Human;
  bool MusicOn = false;
  int ArmorLevel = 0;
  std::array<int, 3> rectToWeaponMap{0, 0, 0};
  bool AlreadyCountered = false;
  bool AlreadyPopReview = false;
  bool fromShopMenu = false;
  int price1 = 0;
};

}  // namespace Dunmarsh
