/*
 * Pins the save file down to its bytes and checks that a load takes a file whole or not at all.
 * Expect writes the layout by hand and NewGameBytes builds a new game's file from it; tests
 * compare that with what App()->Save() writes, or put a spoiled copy at SavePath() and call
 * App()->Load(). A load that fails on damaged bytes must leave the running state alone and move
 * the file aside under a .corrupt name. The offsets used for spoiling follow NewGameBytes, so a
 * layout change has to reach both.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "arena/core/AssaultRifle.h"
#include "arena/core/MachineGun.h"
#include "arena/core/RocketLauncher.h"
#include "arena/core/SaveIo.h"
#include "arena/core/Saw.h"
#include "arena/core/ShotGun.h"
#include "arena/core/Weapon.h"
#include "engine/core/Log.h"
#include "tests/arena/core/ArenaFixture.h"

using namespace Dunmarsh;
using arena_test::ArenaTest;
using Bytes = std::vector<uint8_t>;

namespace {

// The file layout written out by hand, field by field.
struct Expect {
  // Built without SaveWriter, so a layout change made to writer and reader together still shows up
  // here. The methods return *this, and the order of the chain is the order in the file.
  Bytes b;
  // Lowest byte first. The cast to unsigned comes before the shift, so -1 becomes FF FF FF FF;
  // 1000 becomes E8 03 00 00.
  Expect& I(int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  // A float argument widens exactly, so 12.34f is stored as that float's own value, about
  // 12.34000015, and not as 12.34.
  Expect& D(double v) {
    uint64_t u = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
    return *this;
  }
  Expect& B(bool v) {
    b.push_back(v ? 1 : 0);
    return *this;
  }
  Expect& S(const std::string& s) {  // names here are shorter than 128 bytes
    // Lengths go in groups of seven bits, so below 128 a single byte is the whole prefix.
    b.push_back(static_cast<uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  Expect& Weapon(int type, const std::string& name, int bullets, float damage, float freq, float acc,
                 bool selected, int exist) {
    // Six ints, three doubles and one bool make 24 + 24 + 1 = 49 bytes, to which the string adds
    // its own. The last field is 0 for locked, 1 for unlocked and 2 for owned.
    I(type).S(name).I(bullets).D(damage).D(freq).D(acc).I(0).I(0).I(0).B(selected).I(exist);
    return *this;
  }
};

Bytes NewGameBytes() {
  Expect e;
  e.I(1000).I(0).I(1).I(9);
  e.Weapon(1, "M4", 100, 10, 0.5f, 50, false, 1);
  e.Weapon(2, "Winchester 1200", 40, 30, 0.5f, 50, false, 0);
  e.Weapon(1, "MP5", 100, 12.34f, 0.5f, 50, true, 2);
  e.Weapon(1, "AK-47", 100, 14, 0.5f, 50, false, 1);
  e.Weapon(1, "AUG", 100, 16, 0.5f, 50, false, 0);
  e.Weapon(1, "P90", 100, 18, 0.5f, 50, false, 0);
  e.Weapon(3, "RPG-7", 10, 100, 1.5f, 80, false, 0);
  e.Weapon(4, "Gatling", 500, 8, 0.2f, 60, false, 1);
  e.Weapon(7, "Chainsaw", 0, 20, 0.2f, 100, true, 2);
  // Indices into the weapon list: 2 is the MP5 and 8 the Chainsaw, the two marked selected above;
  // -1 leaves the third slot empty.
  e.I(2).I(8).I(-1);                          // battle slots
  e.I(0).I(2).I(2).I(2).I(2).I(2).I(2).I(2);  // Joe Blo owned, seven for sale
  e.I(0).I(0).B(true);                        // avatar, armour, first game
  for (int i = 0; i < 6; ++i) e.I(0);         // achievement counters
  for (int i = 0; i < 32; ++i) e.B(false);    // sixteen (submitting, complete)
  return e.b;
}

// Offsets into NewGameBytes().
constexpr size_t kCountAt = 12;
constexpr size_t kFirstRecordAt = 16;
// With the length byte and the name this gives 52 for M4 and 65 for Winchester 1200.
size_t RecordSize(const std::string& name) { return 49 + 1 + name.size(); }
// The nine names have 51 characters, so the records take 9 * 50 + 51 = 501 bytes and the slots
// start at 517. The names must stay the same as in NewGameBytes.
size_t SlotsAt() {
  size_t at = kFirstRecordAt;
  for (const char* n : {"M4", "Winchester 1200", "MP5", "AK-47", "AUG", "P90", "RPG-7", "Gatling", "Chainsaw"})
    at += RecordSize(n);
  return at;
}

Bytes ReadAll(const arena_test::fs::path& p) {
  std::vector<uint8_t> out;
  EXPECT_TRUE(engine::Files::ReadBytes(p.string(), out, size_t{1} << 20));
  return out;
}

void Put32(Bytes& b, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

}  // namespace

TEST_F(ArenaTest, NewGameFileByteForByte) {
  NewGame();
  ASSERT_TRUE(App()->Save());
  Bytes bytes = ReadAll(SavePath());
  Bytes expected = NewGameBytes();
  EXPECT_EQ(bytes.size(), expected.size());
  EXPECT_EQ(bytes, expected);
  // Head 16 bytes, tail 109, each record 49 plus its string.
  EXPECT_EQ(expected.size(), 16 + (SlotsAt() - kFirstRecordAt) + 109);
  EXPECT_TRUE(sim.log().Contains("path"));
  EXPECT_TRUE(sim.log().Contains("Save"));
}

TEST_F(ArenaTest, FirstSaveCreatesTheDocumentsFolderBesideTheDataFolder) {
  NewGame();
  arena_test::fs::remove_all(root / "Documents");
  ASSERT_TRUE(App()->Save());
  EXPECT_TRUE(arena_test::fs::is_regular_file(SavePath()));
  EXPECT_EQ(GameApp::SaveFilePath(), (root / "data").string() + "/../Documents/MySavedGame.game");
  EXPECT_TRUE(GameApp::SaveFileExists());
}

TEST_F(ArenaTest, SaveReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  NewGame();
  // The first save holds 124456 and the second 24456. Cash has a fixed width, so the file stays as
  // long as a new game's, and 24456 fits in the three low bytes joined below.
  State().AddCash(123456);
  ASSERT_TRUE(App()->Save());
  State().LoseCash(100000);
  ASSERT_TRUE(App()->Save());
  int files = 0;
  for (const auto& entry : arena_test::fs::directory_iterator(root / "Documents")) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
  Bytes bytes = ReadAll(SavePath());
  EXPECT_EQ(bytes.size(), NewGameBytes().size());
  EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16, 1000 + 123456 - 100000);
}

TEST_F(ArenaTest, LoadWithoutAFileReturnsFalseAndChangesNothing) {
  NewGame();
  State().AddCash(5);
  EXPECT_FALSE(App()->Load());
  EXPECT_EQ(State().GetCash(), 1005);
}

TEST_F(ArenaTest, RoundTripOfAPlayedGame) {
  GameState& s = NewGame();
  auto& weapons = s.GetWeapons();
  ASSERT_EQ(s.BuyWeapon(weapons[0].get(), 500), WeaponBuyStatus::Succeed);  // M4
  // Needed before the upgrade: 500 is left after the M4, and the MP5 upgrade costs 1000.
  s.AddCash(40000);
  ASSERT_TRUE(s.UpgradeWeapon(weapons[2].get(), 1.234f, 0.1f, 5, 1000));  // MP5
  ASSERT_TRUE(s.BuyBullets(weapons[0].get(), 50, 100));
  ASSERT_TRUE(s.UpgradeArmor(s.GetArmorPrice()));
  ASSERT_TRUE(s.BuyAvatar(AvatarType::Cowboy, 400));
  s.SetAvatar(AvatarType::Cowboy);
  s.GetRectToWeaponMap() = {2, 0, 8};
  weapons[0]->SetSelectedForBattle(true);
  s.SetLevelNum(7);
  s.AddScore(1001);
  s.SetFirstTimeGame(false);
  s.GetAchievement().KillEnemy(false);
  s.GetAchievement().AddLoseTimes();
  s.GetAchievement().score = 77;
  ASSERT_TRUE(App()->Save());
  Bytes saved = ReadAll(SavePath());

  // A fresh run: new application object, counters scrambled, then CONTINUE.
  GameApp::ResetForTests();
  // The bullet counts are static and outlive the application object. Without scrambling, the 150
  // from before would still be there and a load that forgot them would pass.
  AssaultRifle::sbulletCount = -5;
  ShotGun::sbulletCount = -5;
  App()->Init();
  ASSERT_TRUE(App()->Load());
  GameState& t = State();
  EXPECT_TRUE(t.WeaponsInited());
  // Step by step: 500, 40500, 39500, 39400, then 38400 after the armour at 1000 and 38000 after
  // the avatar.
  EXPECT_EQ(t.GetCash(), 1000 - 500 + 40000 - 1000 - 100 - 1000 - 400);
  EXPECT_EQ(t.GetScore(), 1001);
  EXPECT_EQ(t.GetLevelNum(), 7);
  ASSERT_EQ(t.GetWeapons().size(), 9u);
  const Weapon& m4 = *t.GetWeapons()[0];
  EXPECT_EQ(m4.GetName(), "M4");
  EXPECT_EQ(m4.GetExist(), WeaponExistState::Owned);
  EXPECT_TRUE(m4.IsSelectedForBattle());
  EXPECT_EQ(m4.GetWConf(), Config().GetWeaponConfig("M4"));
  // 100 plus the 50 bought. The count belongs to the class, not to the M4 object.
  EXPECT_EQ(AssaultRifle::sbulletCount, 150);
  EXPECT_EQ(ShotGun::sbulletCount, 40);
  const Weapon& mp5 = *t.GetWeapons()[2];
  // 12.34 + 1.234 is 13.574 and 13.57 is expected, so the upgraded damage is kept to two decimals.
  // The frequency value goes down by its step, the accuracy up.
  EXPECT_FLOAT_EQ(mp5.GetDamage(), 13.57f);
  EXPECT_FLOAT_EQ(mp5.GetAttackFrequency(), 0.4f);
  EXPECT_FLOAT_EQ(mp5.GetAccuracy(), 55);
  EXPECT_EQ(mp5.GetDamageLevel(), 1);
  EXPECT_EQ(mp5.GetFrequencyLevel(), 1);
  EXPECT_EQ(mp5.GetAccuracyLevel(), 1);
  EXPECT_EQ(t.GetWeapons()[1]->GetExist(), WeaponExistState::Unlocked);  // loads as buyable
  EXPECT_EQ(t.GetRectToWeaponMap(), (std::array<int, 3>{2, 0, 8}));
  EXPECT_EQ(t.GetAvatarData(AvatarType::Cowboy), AvatarState::Avaliable);
  EXPECT_EQ(t.GetAvatarData(AvatarType::Nerd), AvatarState::ToBuy);
  EXPECT_EQ(t.GetAvatar(), AvatarType::Cowboy);
  EXPECT_EQ(t.GetArmorLevel(), 1);
  EXPECT_FALSE(t.GetFirstTimeGame());
  EXPECT_EQ(t.GetAchievement().newWeaponsGot, 1);
  EXPECT_EQ(t.GetAchievement().newAvatarGot, 1);
  EXPECT_EQ(t.GetAchievement().enemyKills, 1);
  EXPECT_EQ(t.GetAchievement().loseTimes, 1);
  EXPECT_EQ(t.GetAchievement().score, 77);
  EXPECT_TRUE(t.GetAchievement().IsComplete(0));   // NewBattleAbility
  EXPECT_TRUE(t.GetAchievement().IsComplete(9));   // Avatar
  EXPECT_FALSE(t.GetAchievement().IsComplete(6));  // RichMan
  EXPECT_TRUE(t.GetAchievement().Get(0).submitting);
  // Saving the loaded game keeps everything but the locked weapons, which came back
  // unlocked; from then on a load and a save change nothing.
  ASSERT_TRUE(App()->Save());
  Bytes resaved = ReadAll(SavePath());
  EXPECT_NE(resaved, saved);
  EXPECT_EQ(resaved.size(), saved.size());
  ASSERT_TRUE(App()->Load());
  ASSERT_TRUE(App()->Save());
  EXPECT_EQ(ReadAll(SavePath()), resaved);
  // A later InitWeapons keeps the loaded weapons.
  t.InitWeapons();
  EXPECT_EQ(t.GetWeapons()[0]->GetExist(), WeaponExistState::Owned);
}

TEST_F(ArenaTest, LoadKeepsTheSessionFlagsAndTheRunsSawKills) {
  NewGame();
  ASSERT_TRUE(App()->Save());
  State().SetMusicOn(false);
  State().SetFromShopMenu(true);
  // Done after the save, so the file holds 0 for enemyKills, and the load brings that back.
  // sawKills is not taken from the file and stays at 1.
  State().GetAchievement().KillEnemy(true);
  ASSERT_TRUE(App()->Load());
  EXPECT_FALSE(State().GetMusicOn());
  EXPECT_TRUE(State().GetFromShopMenu());
  EXPECT_EQ(State().GetAchievement().sawKills, 1);
  EXPECT_EQ(State().GetAchievement().enemyKills, 0);
}

TEST_F(ArenaTest, EveryTruncationFailsAndLeavesStateAndBytes) {
  NewGame();
  ASSERT_TRUE(App()->Save());
  const Bytes full = ReadAll(SavePath());
  // Changed after the save: a load that applied some fields before failing would show up as cash
  // 1000 or level 1.
  State().AddCash(4321);
  State().SetLevelNum(9);
  const arena_test::fs::path aside = SavePath().string() + ".corrupt";
  for (size_t n = 0; n < full.size(); ++n) {
    Bytes cut(full.begin(), full.begin() + n);
    ASSERT_TRUE(engine::Files::WriteBytes(SavePath().string(), cut));
    EXPECT_FALSE(App()->Load()) << n << " bytes";
    EXPECT_FALSE(arena_test::fs::exists(SavePath())) << n << " bytes";
    EXPECT_EQ(ReadAll(aside), cut) << "the bytes are kept aside";
    // Must go before the next round: a taken name would send the next damaged file to .corrupt.1,
    // and aside would still hold the earlier cut.
    arena_test::fs::remove(aside);
  }
  EXPECT_EQ(State().GetCash(), 5321);
  EXPECT_EQ(State().GetLevelNum(), 9);
  EXPECT_EQ(State().GetWeapons().size(), 9u);
  EXPECT_TRUE(sim.log().Contains("damaged", engine::LogLevel::Error));
}

TEST_F(ArenaTest, CorruptFieldsAreRejected) {
  NewGame();
  const Bytes good = NewGameBytes();
  // The offsets step over the fields before them: 4 bytes of type, then the length byte, two
  // letters and 4 bytes of bullets to reach the damage. The state is the record's last 4 bytes.
  const size_t name0 = kFirstRecordAt + 4;                 // M4's length prefix
  const size_t damage0 = name0 + 1 + 2 + 4;                // M4's damage
  const size_t exist0 = kFirstRecordAt + RecordSize("M4") - 4;
  const size_t slots = SlotsAt();
  // Three slots of 4 bytes come before the eight avatar states; the chosen avatar follows at +32
  // and the armour level at +36.
  const size_t avatars = slots + 12;
  struct Case {
    const char* what;
    std::function<void(Bytes&)> spoil;
  } cases[] = {
      {"negative weapon count", [](Bytes& b) { Put32(b, kCountAt, -1); }},
      {"huge weapon count", [](Bytes& b) { Put32(b, kCountAt, 100000000); }},
      {"more weapons than configured",
       [](Bytes& b) {
         Put32(b, kCountAt, 10);
         // A real tenth record goes in with the raised count, so the rest of the file still lines
         // up and the number of weapons is the fault. It is copied out first, because a vector may
         // not insert a range of its own elements.
         Bytes m4(b.begin() + kFirstRecordAt, b.begin() + kFirstRecordAt + RecordSize("M4"));
         b.insert(b.begin() + kFirstRecordAt, m4.begin(), m4.end());
       }},
      {"weapon type 0", [](Bytes& b) { Put32(b, kFirstRecordAt, 0); }},
      {"weapon type 8", [](Bytes& b) { Put32(b, kFirstRecordAt, 8); }},
      {"unconfigured name", [=](Bytes& b) { b[name0 + 2] = '5'; }},  // "M5"
      {"huge name length",
       [=](Bytes& b) {
         // FF FF FF 0F decodes to 2^25 - 1 = 33554431, far more than the file holds.
         b[name0] = 0xFF;
         b.insert(b.begin() + name0 + 1, {0xFF, 0xFF, 0x0F});
       }},
      {"endless length prefix",
       [=](Bytes& b) {
         // 0x80 adds no value and says that another byte follows. Nine in a row are more than the
         // five bytes a 32-bit length can need.
         b[name0] = 0x80;
         b.insert(b.begin() + name0 + 1, 8, 0x80);
       }},
      {"damage not a number",
       [=](Bytes& b) {
         uint64_t nan = std::bit_cast<uint64_t>(std::numeric_limits<double>::quiet_NaN());
         for (int i = 0; i < 8; ++i) b[damage0 + i] = static_cast<uint8_t>(nan >> (8 * i));
       }},
      {"damage beyond a float",
       [=](Bytes& b) {
         // Fits a double, but a float ends near 3.4e38, so the value cannot be narrowed.
         uint64_t big = std::bit_cast<uint64_t>(1e300);
         for (int i = 0; i < 8; ++i) b[damage0 + i] = static_cast<uint8_t>(big >> (8 * i));
       }},
      {"weapon state 3", [=](Bytes& b) { Put32(b, exist0, 3); }},
      {"slot past the list", [=](Bytes& b) { Put32(b, slots + 4, 9); }},
      {"slot below -1", [=](Bytes& b) { Put32(b, slots, -2); }},
      {"avatar state 3", [=](Bytes& b) { Put32(b, avatars + 8, 3); }},
      {"avatar 8", [=](Bytes& b) { Put32(b, avatars + 32, 8); }},
      {"armour past the maximum", [=](Bytes& b) { Put32(b, avatars + 36, 4); }},
      {"negative cash", [](Bytes& b) { Put32(b, 0, -1); }},
  };
  for (const Case& c : cases) {
    Bytes bad = good;
    c.spoil(bad);
    ASSERT_TRUE(engine::Files::WriteBytes(SavePath().string(), bad));
    // The good bytes hold level 1, so a 1 after the failed load would mean that it had reached the
    // state.
    State().SetLevelNum(3);
    EXPECT_FALSE(App()->Load()) << c.what;
    EXPECT_EQ(State().GetLevelNum(), 3) << c.what;
    const arena_test::fs::path aside = SavePath().string() + ".corrupt";
    EXPECT_EQ(ReadAll(aside), bad) << c.what;
    arena_test::fs::remove(aside);
  }
  // The untouched bytes load.
  ASSERT_TRUE(engine::Files::WriteBytes(SavePath().string(), good));
  // Shows that the cases above fail through their spoiled field and not through the base bytes.
  EXPECT_TRUE(App()->Load());
  EXPECT_EQ(State().GetLevelNum(), 1);
}

// The start menu builds a new game after a damaged CONTINUE and the first map choice saves: the
// player's bytes must be somewhere that save does not reach, and an earlier damaged file too.
TEST_F(ArenaTest, ADamagedSaveIsSetAsideAndNoSaveWritesOverIt) {
  NewGame();
  const std::string path = SavePath().string();
  const Bytes older = {1, 2, 3};
  const Bytes damaged = {4, 5, 6, 7};
  arena_test::fs::create_directories(SavePath().parent_path());
  // The temporary stream closes at the end of this statement, so the older bytes are in the file
  // before Load runs. With .corrupt taken, the newly damaged file goes to .corrupt.1.
  std::ofstream(path + ".corrupt", std::ios::binary).write(reinterpret_cast<const char*>(older.data()), 3);
  ASSERT_TRUE(engine::Files::WriteBytes(path, damaged));
  EXPECT_FALSE(App()->Load());
  EXPECT_TRUE(sim.log().Contains("kept as " + path + ".corrupt.1", engine::LogLevel::Error));
  EXPECT_FALSE(GameApp::SaveFileExists());  // CONTINUE is no longer offered
  ASSERT_TRUE(App()->Save());
  ASSERT_TRUE(App()->Save());
  EXPECT_EQ(ReadAll(path), NewGameBytes());
  EXPECT_EQ(ReadAll(path + ".corrupt"), older);
  EXPECT_EQ(ReadAll(path + ".corrupt.1"), damaged);
}

// The format bounds the file: nine configured weapons, each with the longest name, 710 bytes.
// One byte more is refused before it is read, and set aside like any damaged file.
TEST_F(ArenaTest, AFileLongerThanTheFormatHoldsIsRefusedUnread) {
  NewGame();
  const size_t most = State().MaxSaveBytes();
  EXPECT_EQ(most, 125 + 9 * (49 + 1 + std::string("Winchester 1200").size()));
  EXPECT_LT(most, 1024u);
  Bytes padded = NewGameBytes();
  // Grows the 626 bytes to 710; the byte pushed below makes 711.
  padded.resize(most, 0);  // trailing bytes are ignored with a warning
  ASSERT_TRUE(engine::Files::WriteBytes(SavePath().string(), padded));
  EXPECT_TRUE(App()->Load());
  padded.push_back(0);
  ASSERT_TRUE(engine::Files::WriteBytes(SavePath().string(), padded));
  State().SetLevelNum(5);
  EXPECT_FALSE(App()->Load());
  EXPECT_EQ(State().GetLevelNum(), 5);
  EXPECT_TRUE(sim.log().Contains("larger than " + std::to_string(most) + " bytes", engine::LogLevel::Error));
  EXPECT_EQ(ReadAll(SavePath().string() + ".corrupt"), padded);
}

// A link planted at the save's name, pointing at the preference file: the save replaces the
// link and the preference file keeps its bytes.
TEST_F(ArenaTest, ASaveReplacesALinkAtItsNameInsteadOfWritingThroughIt) {
  NewGame();
  const arena_test::fs::path prefs = root / "data" / "prefs.json";
  std::ofstream(prefs) << "{\"Gold\": [\"int\", 5]}";
  arena_test::fs::create_directories(SavePath().parent_path());
  // The target is relative to the link's own folder, so it leads from Documents to
  // data/prefs.json.
  arena_test::fs::create_symlink("../data/prefs.json", SavePath());
  ASSERT_TRUE(App()->Save());
  EXPECT_FALSE(arena_test::fs::is_symlink(SavePath()));
  EXPECT_EQ(ReadAll(SavePath()), NewGameBytes());
  std::ifstream in(prefs);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"Gold\": [\"int\", 5]}");
}

TEST_F(ArenaTest, LockedWeaponsLoadUnlockedOthersAsStored) {
  NewGame();
  struct Case {
    int stored, loaded;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}};
  for (auto [stored, loaded] : cases) {
    Bytes b = NewGameBytes();
    Put32(b, kFirstRecordAt + RecordSize("M4") - 4, stored);
    ASSERT_TRUE(engine::Files::WriteBytes(SavePath().string(), b));
    ASSERT_TRUE(App()->Load());
    EXPECT_EQ(static_cast<int>(State().GetWeapons()[0]->GetExist()), loaded);
  }
}

TEST(SaveEncoding, StringsFloatsAndBools) {
  SaveWriter w;
  w.WriteString(std::string(200, 'x'));
  ASSERT_EQ(w.Bytes().size(), 202u);
  // 200 = 1 * 128 + 72: the low seven bits, 72, with the continue bit set give C8, then comes 01.
  // These two and the 200 letters make 202 bytes.
  EXPECT_EQ(w.Bytes()[0], 0xC8);
  EXPECT_EQ(w.Bytes()[1], 0x01);
  w.WriteDouble(12.34f);
  w.WriteBool(true);
  Bytes b = w.Bytes();
  b.push_back(7);  // any non-zero byte reads true

  SaveReader r(b);
  EXPECT_EQ(r.ReadString(), std::string(200, 'x'));
  auto d = r.ReadDouble();
  ASSERT_TRUE(d);
  EXPECT_EQ(*d, static_cast<double>(12.34f));
  EXPECT_NE(*d, 12.34);
  EXPECT_EQ(static_cast<float>(*d), 12.34f);
  EXPECT_EQ(r.ReadBool(), true);
  EXPECT_EQ(r.ReadBool(), true);
  EXPECT_EQ(r.Remaining(), 0u);
  EXPECT_FALSE(r.ReadInt32());
  EXPECT_TRUE(r.Failed());
  EXPECT_FALSE(r.ReadBool()) << "a failed reader stays failed";
}

TEST(SaveEncoding, OverlongStringsFail) {
  SaveWriter w;
  // The writer takes the string and its bytes are all there to read; the refusal comes from the
  // reader's own limit.
  w.WriteString(std::string(SaveReader::kMaxStringBytes + 1, 'y'));
  SaveReader r(w.Bytes());
  EXPECT_FALSE(r.ReadString());
  EXPECT_TRUE(r.Failed());
}
