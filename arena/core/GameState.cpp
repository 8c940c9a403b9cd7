/*
 * Holds the player's lasting progress: cash, day, weapons, battle slots, avatars, armour and
 * achievements. Init sets the starting values and InitWeapons builds the weapon list from the
 * configuration, or LoadData replaces both from a save. The shop methods check the state and the
 * balance before they change anything, and some fall back on a video whose reward comes back later
 * as cash. Battle slots are positions in the weapon list, so that list and its order must stay in
 * step with them, in memory as well as in the save file.
 */
#include "arena/core/GameState.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <utility>

#include "arena/core/GameApp.h"
#include "arena/core/GameConfig.h"
#include "arena/core/NameTables.h"
#include "arena/core/SaveIo.h"
#include "arena/core/Weapon.h"
#include "arena/core/WeaponFactory.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "services/GlobalValue.h"
#include "services/Service.h"

namespace Dunmarsh {

namespace {

// The first argument of Service::CallVideo, one code for each kind of purchase that can ask for a
// video.
constexpr int kVideoBuyWeapon = 5;
constexpr int kVideoBuyAvatar = 6;
constexpr int kVideoUpgradeWeapon = 7;
constexpr int kVideoUpgradeArmor = 8;

bool VideosOn() { return GlobalValue::VideoAppear() == 1; }

bool ValidAvatar(AvatarType type) {
  return static_cast<int>(type) >= 0 && static_cast<int>(type) < kAvatarCount;
}

// Callers add or subtract in 64 bits before the clamp. In int, 2000000000 + 500000000 would
// overflow before it could be limited.
int ClampCash(long long v) { return static_cast<int>(std::clamp<long long>(v, 0, GameState::kMaxCash)); }

}  // namespace

// Achievement is set from here on and stays non-null, which the methods below rely on when they
// use it unchecked.
GameState::GameState() : Achievement(std::make_unique<AchievementState>()) {
  engine::Debug::Log("create game state");
  avatarData.fill(AvatarState::ToBuy);
}

GameState::~GameState() = default;

// Until Init has stored the pointer, the app's configuration is asked for directly, so this works
// on a fresh object too.
const GameConfig& GameState::Config() const {
  return gConfig ? *gConfig : GameApp::GetInstance()->GetGameConfig();
}

void GameState::Init() {
  // Repeated calls do nothing, which keeps later progress from being reset; ClearState lowers the
  // flag to get past this.
  if (inited) return;
  engine::Debug::Log("game state init");
  gConfig = &GameApp::GetInstance()->GetGameConfig();
  cash = gConfig->GetGlobalConfig().startMoney;
  MusicOn = true;
  Avatar = AvatarType::Human;
  avatarData.fill(AvatarState::ToBuy);
  avatarData[static_cast<int>(AvatarType::Human)] = AvatarState::Avaliable;
  ArmorLevel = 0;
  FirstTimeGame = true;
  LevelNum = 1;
  inited = true;
}

// The old weapon list stays in place until InitWeapons is called again, which the lowered flag now
// allows.
void GameState::ClearState() {
  inited = false;
  weaponsInited = false;
  Init();
}

void GameState::InitWeapons() {
  if (weaponsInited) return;
  engine::Debug::Log("Init Weapons");
  weaponList.clear();
  // Three battle slots, each a position in weaponList or -1 when empty.
  rectToWeaponMap = {-1, -1, -1};
  for (const WeaponConfig* record : Config().GetWeapons()) {
    std::unique_ptr<Weapon> weapon = WeaponFactory::GetInstance()->CreateWeapon(record->wType);
    // A record left out here moves every later weapon one place forward in the list.
    if (!weapon) {
      engine::Debug::LogError("weapon \"" + record->name + "\" has no known type; left out");
      continue;
    }
    if (record->name == GunName::MP5) {
      weapon->SetSelectedForBattle(true);
      // The weapon is appended further down, so the present size is the position it will get.
      rectToWeaponMap[0] = static_cast<int>(weaponList.size());
    }
    // The Chainsaw's slot is the fixed ninth place of the list, not its looked-up position.
    if (record->name == GunName::SAW) {
      weapon->SetSelectedForBattle(true);
      rectToWeaponMap[1] = 8;
    }
    weapon->SetExist(record->startEquip);
    weapon->SetName(record->name);
    weapon->SetWConf(record);
    weapon->LoadConfig();
    weaponList.push_back(std::move(weapon));
  }
  // Needed for the fixed slot above: with only 6 weapons in the list, position 8 would lie past
  // the end, so the slot becomes -1.
  for (int& slot : rectToWeaponMap) {
    if (slot >= static_cast<int>(weaponList.size())) {
      engine::Debug::LogError("battle slot points past the weapon list; emptied");
      slot = -1;
    }
  }
  weaponsInited = true;
}

void GameState::AddCash(int amount) {
  // The achievement check sees the balance after clamping, not the raw sum.
  cash = ClampCash(static_cast<long long>(cash) + amount);
  Achievement->CheckAchievemnet_RichMan(cash);
}

void GameState::LoseCash(int amount) { cash = ClampCash(static_cast<long long>(cash) - amount); }

void GameState::DeliverIAPItem(IAPName pack) {
  switch (pack) {
    case IAPName::Cash50W: AddCash(500000); break;
    case IAPName::Cash120W: AddCash(1200000); break;
    case IAPName::Cash270W: AddCash(2700000); break;
    case IAPName::Cash750W: AddCash(7500000); break;
    case IAPName::Cash1650W: AddCash(16500000); break;
    default: break;
  }
  // The purchase is saved at once instead of waiting for the next regular save.
  GameApp::GetInstance()->Save();
}

// The bridge is a component of the main camera. Without a running scene, a camera or that
// component, the request is dropped with a warning.
void GameState::RequestVideo(int code, int price) {
  engine::GameObject* camera =
      engine::Runtime::HasCurrent() ? engine::Runtime::Current().MainCameraObject() : nullptr;
  Service* bridge = camera ? camera->GetComponent<Service>() : nullptr;
  if (!bridge) {
    engine::Debug::LogWarning("no host bridge on the main camera for video " + std::to_string(code));
    return;
  }
  bridge->CallVideo(code, price);
}

// Gives 0 for a weapon that is not in the list, the same as for the first one, so check membership
// beforehand, as BuyWeapon does.
int GameState::GetWeaponIndex(const Weapon* weapon) const {
  for (size_t i = 0; i < weaponList.size(); ++i)
    if (weaponList[i].get() == weapon) return static_cast<int>(i);
  return 0;
}

// Just a weapon in the Unlocked state can be bought. One that is null, unlisted, still locked or
// already owned gives Locked, and the cash stays as it was.
WeaponBuyStatus GameState::BuyWeapon(Weapon* weapon, int price) {
  price1 = price;
  bool listed = std::any_of(weaponList.begin(), weaponList.end(),
                            [weapon](const auto& w) { return w.get() == weapon; });
  if (!weapon || !listed) {
    engine::Debug::LogWarning("Weapon is Not Available!");
    return WeaponBuyStatus::Locked;
  }
  Weapon* w = weaponList[GetWeaponIndex(weapon)].get();
  if (w->GetExist() != WeaponExistState::Unlocked) {
    engine::Debug::Log("Weapon is Not Available!");
    return WeaponBuyStatus::Locked;
  }
  if (cash >= price) {
    w->SetExist(WeaponExistState::Owned);
    cash -= price;
    Achievement->GotNewWeapon();
    return WeaponBuyStatus::Succeed;
  }
  // Here Succeed means that the video was asked for. The weapon stays Unlocked and unpaid; the
  // reward arrives as cash, with which it can be bought in a further call.
  if (VideosOn()) {
    RequestVideo(kVideoBuyWeapon, price);
    return WeaponBuyStatus::Succeed;
  }
  engine::Debug::Log("Not Enough Cash!");
  return WeaponBuyStatus::NotEnoughCash;
}

// A refusal changes nothing, and a balance equal to the price is enough. The new power, frequency
// and accuracy come from the caller, as does the price.
bool GameState::UpgradeWeapon(Weapon* weapon, float power, float frequency, float accuracy, int price) {
  if (!weapon || cash < price) return false;
  weapon->Upgrade(power, frequency, accuracy);
  cash -= price;
  return true;
}

bool GameState::BuyBullets(Weapon* weapon, int count, int price) {
  if (!weapon || cash < price) return false;
  weapon->AddBullets(count);
  cash -= price;
  return true;
}

// The weapon and the three amounts are left unused because the video pays in cash; the upgrade
// itself goes through UpgradeWeapon.
bool GameState::VideoUpgradeWeapon(Weapon* /*weapon*/, float /*power*/, float /*frequency*/,
                                   float /*accuracy*/, int price) {
  price1 = price;
  RequestVideo(kVideoUpgradeWeapon, price);
  return true;
}

bool GameState::IsWeaponOwned(WeaponType type) const {
  return std::any_of(weaponList.begin(), weaponList.end(), [type](const auto& w) {
    return w->GetWeaponType() == type && w->GetExist() == WeaponExistState::Owned;
  });
}

// An empty list counts as owning everything, as all_of is true without elements.
bool GameState::GotAllWeapons() const {
  return std::all_of(weaponList.begin(), weaponList.end(),
                     [](const auto& w) { return w->GetExist() == WeaponExistState::Owned; });
}

// Counts owned weapons from 0 and returns the list position. With the states Owned, Locked, Owned,
// n = 1 gives 2, and n = 2 gives -1.
int GameState::GetWeaponByOwnedIndex(int n) const {
  int seen = 0;
  for (size_t i = 0; i < weaponList.size(); ++i) {
    if (weaponList[i]->GetExist() != WeaponExistState::Owned) continue;
    if (seen++ == n) return static_cast<int>(i);
  }
  return -1;
}

// Empty slots are skipped, so a place in the result is not the slot number: slots {0, -1, 4} give
// two weapons. The pointers belong to weaponList and dangle once InitWeapons or LoadData rebuilds
// it.
std::vector<Weapon*> GameState::GetBattleWeapons() const {
  std::vector<Weapon*> out;
  for (int slot : rectToWeaponMap)
    if (slot >= 0 && slot < static_cast<int>(weaponList.size())) out.push_back(weaponList[slot].get());
  return out;
}

WeaponType GameState::RandomWeaponAlreadyHave() const {
  if (weaponList.empty()) return WeaponType::AssaultRifle;
  int i = engine::Random::RangeI(0, static_cast<int>(weaponList.size()));
  return weaponList[i]->GetWeaponType();
}

// Goes by each weapon's selection flag, not by the battle slots, and leaves out the Saw. Without a
// candidate the answer is AssaultRifle.
WeaponType GameState::RandomBattleWeapons() const {
  std::vector<const Weapon*> candidates;
  for (const auto& w : weaponList)
    if (w->IsSelectedForBattle() && w->GetWeaponType() != WeaponType::Saw) candidates.push_back(w.get());
  if (candidates.empty()) return WeaponType::AssaultRifle;
  int i = engine::Random::RangeI(0, static_cast<int>(candidates.size()));
  return candidates[i]->GetWeaponType();
}

// The price grows by the same factor at each level. A base of 1000 and a factor of 0.5 give 1000
// at level 0, 1500 at level 1 and 2250 at level 2.
int GameState::GetArmorPrice() const {
  const PlayerConfig& player = Config().GetPlayerConfig();
  float p = static_cast<float>(player.upgradeArmorPrice);
  for (int i = 0; i < ArmorLevel; ++i) p = p + p * player.upPriceFactor;
  // True just for NaN, whose conversion to int would be undefined.
  if (p != p) return 0;
  // As a float this constant rounds to 2147483648, one more than an int can hold, so >= catches
  // every value too large for the cast.
  if (p >= 2147483647.0f) return INT32_MAX;
  return static_cast<int>(p);
}

bool GameState::UpgradeArmor(int price) {
  if (cash < price || ArmorLevel >= Config().GetPlayerConfig().maxArmorLevel) return false;
  ++ArmorLevel;
  cash -= price;
  return true;
}

// At the maximum level no video is asked for, since there would be no upgrade to spend the reward
// on.
bool GameState::VideoUpgradeArmor(int price) {
  price1 = price;
  if (ArmorLevel >= Config().GetPlayerConfig().maxArmorLevel) return false;
  RequestVideo(kVideoUpgradeArmor, price);
  return true;
}

// A value outside the enum's range is answered here instead of being used as an array index.
AvatarState GameState::GetAvatarData(AvatarType type) const {
  if (!ValidAvatar(type)) return AvatarState::NotAvaliable;
  return avatarData[static_cast<int>(type)];
}

void GameState::SetAvatarData(AvatarType type, AvatarState state) {
  if (ValidAvatar(type)) avatarData[static_cast<int>(type)] = state;
}

// An avatar in any state but ToBuy is refused without charge. When cash is short and videos are
// on, true means that the request was made: the avatar stays ToBuy and no cash is taken.
bool GameState::BuyAvatar(AvatarType type, int price) {
  price1 = price;
  if (!ValidAvatar(type) || avatarData[static_cast<int>(type)] != AvatarState::ToBuy) return false;
  if (cash < price) {
    if (!VideosOn()) return false;
    RequestVideo(kVideoBuyAvatar, price);
    return true;
  }
  avatarData[static_cast<int>(type)] = AvatarState::Avaliable;
  cash -= price;
  Achievement->GotNewAvatar();
  return true;
}

void GameState::EnableAvatar(AvatarType type) {
  if (!ValidAvatar(type)) return;
  avatarData[static_cast<int>(type)] = AvatarState::Avaliable;
  Achievement->GotNewAvatar();
}

// Each reward pays the price its own request was made with, which the bridge hands over with
// the answer: a second video asked for before the first was watched pays its own price.
void GameState::VideoBuy() { AddCash(Service::GrantedVideoPrice()); }
void GameState::VideoBuy1() { AddCash(Service::GrantedVideoPrice()); }
void GameState::VideoUpgradeWeaponOK() { AddCash(Service::GrantedVideoPrice()); }
void GameState::VideoUpgradeArmorOK() { AddCash(Service::GrantedVideoPrice()); }

// Null is ignored to keep Achievement set at all times.
void GameState::SetAchievement(std::unique_ptr<AchievementState> achievement) {
  if (achievement) Achievement = std::move(achievement);
}

// ---- save file ----

void GameState::SaveData(SaveWriter& writer) const {
  // Order and widths are the file format. A field added, dropped or moved here needs the same
  // change in LoadData, in the sizes used by MaxSaveBytes and in kMinWeaponRecord.
  engine::Debug::Log("Save");
  writer.WriteInt32(cash);
  writer.WriteInt32(score);
  writer.WriteInt32(LevelNum);
  writer.WriteInt32(static_cast<int32_t>(weaponList.size()));
  // Besides its name a record takes 4 for the type, 4 for bullets, 24 for three doubles, 12 for
  // three levels, 1 for the flag and 4 for the state: 49 bytes.
  for (const auto& w : weaponList) {
    writer.WriteInt32(static_cast<int32_t>(w->GetWeaponType()));
    writer.WriteString(w->GetName());
    writer.WriteInt32(w->GetBulletCount());
    writer.WriteDouble(w->GetDamage());
    writer.WriteDouble(w->GetAttackFrequency());
    writer.WriteDouble(w->GetAccuracy());
    writer.WriteInt32(w->GetDamageLevel());
    writer.WriteInt32(w->GetFrequencyLevel());
    writer.WriteInt32(w->GetAccuracyLevel());
    writer.WriteBool(w->IsSelectedForBattle());
    writer.WriteInt32(static_cast<int32_t>(w->GetExist()));
  }
  for (int slot : rectToWeaponMap) writer.WriteInt32(slot);
  for (AvatarState a : avatarData) writer.WriteInt32(static_cast<int32_t>(a));
  writer.WriteInt32(static_cast<int32_t>(Avatar));
  writer.WriteInt32(ArmorLevel);
  writer.WriteBool(FirstTimeGame);
  Achievement->Save(writer);
}

namespace {

// One weapon record as stored, before anything is built from it.
struct StoredWeapon {
  int type = 0;
  std::string name;
  int bullets = 0;
  float damage = 0, frequency = 0, accuracy = 0;
  int damageLevel = 0, frequencyLevel = 0, accuracyLevel = 0;
  bool selected = false;
  int exist = 0;
};

// The smallest weapon record: 49 fixed bytes and a one-byte length.
constexpr size_t kMinWeaponRecord = 50;

// Returns false every time, so a caller can log the reason and reject the file in one statement.
bool Fail(const std::string& why) {
  engine::Debug::LogError("save file: " + why);
  return false;
}

// The file stores doubles. NaN, infinity and values beyond the float range are refused, as
// converting the latter would be undefined. A short read gives nullopt too, so LoadData asks
// reader.Failed() first to tell the two apart.
std::optional<float> ReadFloat(SaveReader& reader) {
  auto v = reader.ReadDouble();
  if (!v || !std::isfinite(*v) || std::fabs(*v) > FLT_MAX) return std::nullopt;
  return static_cast<float>(*v);
}

}  // namespace

// An upper bound that takes every configured weapon at the longest name. Ten weapons and a longest
// name of 20 bytes give 16 + 109 + 10 * (49 + 1 + 20) = 825.
size_t GameState::MaxSaveBytes() const {
  // The head (cash, score, day, count) and the tail (slots, avatars, armour, flag,
  // achievements) around the weapon records.
  constexpr size_t kHead = 16, kTail = 109, kRecordFixed = 49;
  size_t longest = 0;
  for (const auto& weapon : Config().weaponConfTable()) longest = std::max(longest, weapon->name.size());
  longest = std::min<size_t>(longest, SaveReader::kMaxStringBytes);
  size_t prefix = 1;
  // The length prefix holds seven bits per byte: a name of 127 bytes needs one prefix byte, one of
  // 200 needs two.
  for (size_t n = longest; n >= 0x80; n >>= 7) ++prefix;
  return kHead + kTail + Config().weaponConfTable().size() * (kRecordFixed + prefix + longest);
}

// Works in two phases: everything is read into locals and checked, then the members are replaced
// in one go. A file rejected halfway therefore leaves the present weapons, cash and achievements
// as they were.
bool GameState::LoadData(SaveReader& reader) {
  engine::Debug::Log("Load");
  // Has to come first: run afterwards, Init would overwrite the loaded values with the starting
  // ones.
  if (!inited) Init();
  const GameConfig& config = Config();

  auto cashIn = reader.ReadInt32();
  auto scoreIn = reader.ReadInt32();
  auto dayIn = reader.ReadInt32();
  auto countIn = reader.ReadInt32();
  // The four reads have the same size, so if the last one succeeded the three before it did too.
  if (!countIn) return Fail("truncated");
  // Checked before the vector is sized, so a damaged count cannot ask for a huge allocation: 500
  // bytes left allow at most 10 records. The test for negatives comes first because the cast would
  // turn them into large numbers.
  if (*countIn < 0 || static_cast<size_t>(*countIn) > reader.Remaining() / kMinWeaponRecord ||
      static_cast<size_t>(*countIn) > config.weaponConfTable().size())
    return Fail("bad weapon count " + std::to_string(*countIn));

  std::vector<StoredWeapon> stored(*countIn);
  for (StoredWeapon& s : stored) {
    auto type = reader.ReadInt32();
    auto name = reader.ReadString();
    auto bullets = reader.ReadInt32();
    auto damage = ReadFloat(reader);
    auto frequency = ReadFloat(reader);
    auto accuracy = ReadFloat(reader);
    // Declarators in one declaration are evaluated from left to right, so the levels are read in
    // file order. As arguments of one call they would have no fixed order.
    auto dl = reader.ReadInt32(), fl = reader.ReadInt32(), al = reader.ReadInt32();
    auto selected = reader.ReadBool();
    auto exist = reader.ReadInt32();
    // Must precede the dereferences below; Failed covers the reads between the first and the last
    // field.
    if (reader.Failed() || !exist) return Fail("truncated or damaged weapon record");
    if (!damage || !frequency || !accuracy) return Fail("weapon value is not a number");
    // The rebuild below uses the result of CreateWeapon directly, so this range has to stay within
    // the types the factory can build.
    if (*type < 1 || *type > 7) return Fail("unknown weapon type " + std::to_string(*type));
    // One weapon that is no longer configured rejects the whole save, because the rebuild needs
    // its record.
    if (!config.GetWeaponConfig(*name)) return Fail("weapon \"" + *name + "\" is not configured");
    if (*dl < 0 || *fl < 0 || *al < 0) return Fail("negative upgrade level");
    if (*exist < 0 || *exist > 2) return Fail("bad weapon state " + std::to_string(*exist));
    s = {*type, *name, *bullets, *damage, *frequency, *accuracy, *dl, *fl, *al, *selected, *exist};
  }

  std::array<int, 3> slots{};
  for (int& slot : slots) {
    auto v = reader.ReadInt32();
    if (!v) return Fail("truncated");
    // -1 is an empty slot. With 9 stored weapons, -1 to 8 are accepted, so a loaded slot cannot
    // point past the list.
    if (*v < -1 || *v >= *countIn) return Fail("battle slot out of range");
    slot = *v;
  }
  std::array<AvatarState, kAvatarCount> avatars{};
  for (AvatarState& a : avatars) {
    auto v = reader.ReadInt32();
    if (!v) return Fail("truncated");
    if (*v < 0 || *v > 2) return Fail("bad avatar state");
    a = static_cast<AvatarState>(*v);
  }
  auto avatarIn = reader.ReadInt32();
  auto armorIn = reader.ReadInt32();
  auto firstIn = reader.ReadBool();
  if (!firstIn) return Fail("truncated");
  if (*cashIn < 0 || *cashIn > kMaxCash) return Fail("cash out of range");
  if (*avatarIn < 0 || *avatarIn >= kAvatarCount) return Fail("bad avatar");
  // The max keeps level 0 loadable even if the configured maximum is negative.
  if (*armorIn < 0 || *armorIn > std::max(0, config.GetPlayerConfig().maxArmorLevel))
    return Fail("bad armour level");
  // Loaded into a new object, so a failed read leaves the current achievements untouched.
  auto achievement = std::make_unique<AchievementState>();
  if (!achievement->Load(reader)) return Fail("truncated");
  if (reader.Remaining() > 0) engine::Debug::LogWarning("save file: extra bytes after the end ignored");

  // Everything read cleanly: replace the progress.
  weaponsInited = true;
  // No step from here on rejects the file. With weaponsInited raised, a later InitWeapons returns
  // at once and does not replace the loaded list with the configured one.
  cash = *cashIn;
  score = *scoreIn;
  LevelNum = *dayIn;
  weaponList.clear();
  for (const StoredWeapon& s : stored) {
    std::unique_ptr<Weapon> w = WeaponFactory::GetInstance()->CreateWeapon(s.type);
    w->SetName(s.name);
    w->SetWConf(config.GetWeaponConfig(s.name));
    // Comes before the setters below, so the saved values are the ones that stay.
    w->LoadConfig();
    w->SetBulletCount(s.bullets);
    w->SetDamage(s.damage);
    w->SetAttackFrequency(s.frequency);
    w->SetAccuracy(s.accuracy);
    w->SetDamageLevel(s.damageLevel);
    w->SetFrequencyLevel(s.frequencyLevel);
    w->SetAccuracyLevel(s.accuracyLevel);
    w->SetSelectedForBattle(s.selected);
    // A loaded game offers every weapon for sale: what was locked comes back unlocked, so a
    // later won day has nothing left to unlock.
    auto exist = static_cast<WeaponExistState>(s.exist);
    w->SetExist(exist == WeaponExistState::Locked ? WeaponExistState::Unlocked : exist);
    weaponList.push_back(std::move(w));
  }
  // These positions still fit because the list was rebuilt in the stored order, with no record
  // left out.
  rectToWeaponMap = slots;
  avatarData = avatars;
  Avatar = static_cast<AvatarType>(*avatarIn);
  ArmorLevel = *armorIn;
  FirstTimeGame = *firstIn;
  // Must happen before the move, which destroys the old object holding the count.
  achievement->sawKills = Achievement->sawKills;  // not stored: counts from the program's start
  Achievement = std::move(achievement);
  return true;
}

}  // namespace Dunmarsh
