// The survival saves in the preference store and the "^" text that carries a state.
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;
using PlayerSaveTest = SurvivalGame;

// Checks how a character's state travels: packed into one text and back, written to the preference
// store, and passed through the server's save and load calls. The sample state built here feeds
// the text tests, which compare it field by field after the round trip. Later tests bring a live
// character into a scene, save it and look for its values under keys that end in a suffix of user,
// scene, character key and name. That suffix keeps scenes and players apart, so most checks come
// down to which keys exist.
PlayerSaveData State(const std::string& name) {
  PlayerSaveData d;
  d.UID = "U1-2-3";
  d.PlayerName = name;
  d.ItemData = "QK3,QK7,|5,1,|-1,30,|0,-1,";
  d.EquipData = "-1,5,-1,-1,";
  d.FPSItemIndex = 1;
  d.CharacterKey = "K1-2-3";
  d.Position = "1.5,0,-2";
  d.LevelName = "zombieland";
  d.Food = 90;
  d.Water = 80;
  d.Health = 250;
  return d;
}

// Compares fields one by one, so a failure names the field that got lost. A field added to the
// state needs a line here and a value in the sample, or its loss goes unnoticed.
void ExpectSame(const PlayerSaveData& a, const PlayerSaveData& b) {
  EXPECT_EQ(a.UID, b.UID);
  EXPECT_EQ(a.PlayerName, b.PlayerName);
  EXPECT_EQ(a.ItemData, b.ItemData);
  EXPECT_EQ(a.EquipData, b.EquipData);
  EXPECT_EQ(a.FPSItemIndex, b.FPSItemIndex);
  EXPECT_EQ(a.Position, b.Position);
  EXPECT_EQ(a.LevelName, b.LevelName);
  EXPECT_EQ(a.Food, b.Food);
  EXPECT_EQ(a.Water, b.Water);
  EXPECT_EQ(a.Health, b.Health);
  EXPECT_EQ(a.CharacterKey, b.CharacterKey);
}

TEST_F(PlayerSaveTest, TheTextCarriesEveryFieldWhateverTheNameHolds) {
  // Eleven fields are joined by ten separators, with the character key last. Commas and bars
  // inside the item lists pass through unchanged.
  EXPECT_EQ(PlayerSave::PlayerSaveDataText(State("Ana")),
            "U1-2-3^Ana^QK3,QK7,|5,1,|-1,30,|0,-1,^-1,5,-1,-1,^1^1.5,0,-2^zombieland^90^80^250^K1-2-3");
  // Names are free text, so they may hold the separator itself, percent signs or sequences that
  // already look escaped. All of them must come back exactly as typed.
  for (const char* name : {"Ana", "", "a^b", "^^^^^^^^^^", "100%", "%5E", "%25^%", "x^0^0^0", "名字", "a|b,c"}) {
    SCOPED_TRACE(name);
    PlayerSaveData sent = State(name);
    const std::string text = PlayerSave::PlayerSaveDataText(sent);
    // The count must not depend on the name. Left raw, "a^b" would give eleven separators and push
    // every later field one place along.
    EXPECT_EQ(std::count(text.begin(), text.end(), '^'), 10);
    ExpectSame(PlayerSave::GetSaveDataFromText(text), sent);
  }
}

TEST_F(PlayerSaveTest, ShortOrBrokenTextsReadMissingFieldsAsEmptyOrZero) {
  // Nine fields instead of eleven. The item index "x" and the water "abc" are not numbers and read
  // as 0, while health and the character key are absent and read as 0 and empty.
  PlayerSaveData d = PlayerSave::GetSaveDataFromText("U^Bo^items^equip^x^1,2,3^land^-5^abc");
  EXPECT_EQ(d.PlayerName, "Bo");
  EXPECT_EQ(d.FPSItemIndex, 0);
  EXPECT_EQ(d.Water, 0);
  EXPECT_EQ(d.Health, 0);
  EXPECT_EQ(d.CharacterKey, "");
  EXPECT_EQ(PlayerSave::GetSaveDataFromText("").UID, "");
}

TEST_F(PlayerSaveTest, CharactersAreListedCreatedAndRemovedByKey) {
  // The key is left empty; creation makes one and hands it back in the result.
  CharacterSaveData ana{"Ana", "", 1};
  CreateResult first = PlayerSave::CreateCharacter(ana);
  ASSERT_TRUE(first.IsSuccess);
  // The list puts a comma before a key, so even a single entry starts with one. The player list
  // further down puts it after the id instead.
  EXPECT_EQ(Prefs::GetString("CHARACTERS"), "," + first.CharacterKey);
  EXPECT_EQ(Prefs::GetInt("CharacterIndex_" + first.CharacterKey), 1);
  // Keys are three upper-case hexadecimal numbers.
  EXPECT_EQ(std::count(first.CharacterKey.begin(), first.CharacterKey.end(), '-'), 2);
  EXPECT_EQ(first.CharacterKey.find_first_not_of("0123456789ABCDEF-"), std::string::npos);

  CreateResult nameless = PlayerSave::CreateCharacter(CharacterSaveData{"", "", 0});
  EXPECT_TRUE(nameless.IsSuccess);
  std::vector<CharacterSaveData> all = PlayerSave::LoadAllCharacters();
  ASSERT_EQ(all.size(), 1u);  // a nameless character is stored but not listed
  EXPECT_EQ(all[0].PlayerName, "Ana");

  // An existing key is never overwritten.
  EXPECT_FALSE(PlayerSave::SaveCharacter(CharacterSaveData{"Eve", first.CharacterKey, 0}));
  EXPECT_EQ(PlayerSave::LoadCharacter(first.CharacterKey).PlayerName, "Ana");

  sim.Frames(1);
  // A fixed user id makes the save key at the end of this test predictable.
  Bastio::gameManager->UserID = "U";
  Bastio::playerSave->RemoveCharacter(all[0]);
  // Only the removed key leaves the list; the nameless character stays although it was not among
  // those loaded.
  EXPECT_EQ(Prefs::GetString("CHARACTERS"), "," + nameless.CharacterKey);
  EXPECT_FALSE(Prefs::HasKey("CHARACTER_" + first.CharacterKey));
  // Loading an unknown key gives an empty record, so an empty CharacterKey is the sign that
  // nothing was found.
  EXPECT_EQ(PlayerSave::LoadCharacter(first.CharacterKey).CharacterKey, "");
  // Its emptied state is written under the menu scene.
  EXPECT_EQ(Prefs::GetString("NAME_U_Menu_" + first.CharacterKey + "_Ana", "-"), "Ana");
}

TEST_F(PlayerSaveTest, TheDeviceGetsOneUserIdAndRegistersItOnce) {
  sim.Frames(1);
  const std::string uid = Bastio::gameManager->UserID;
  EXPECT_FALSE(uid.empty());
  EXPECT_EQ(Prefs::GetString("UID"), uid);
  EXPECT_TRUE(sim.log().Contains("UID is generated " + uid));
  // True means newly added, false already known. AB counts as new even though it begins with the
  // registered A, and the refused repeat leaves no second entry.
  EXPECT_TRUE(PlayerSave::PlayersRegister("A"));
  EXPECT_FALSE(PlayerSave::PlayersRegister("A"));
  EXPECT_TRUE(PlayerSave::PlayersRegister("AB"));
  EXPECT_EQ(Prefs::GetString("PLAYERS"), "A,AB,");
}

TEST_F(PlayerSaveTest, EachSceneKeepsItsOwnStateAndAFreshStateGivesFullValues) {
  CharacterSystem* hero = Play("Ana");
  ASSERT_NE(hero, nullptr);
  PlayerSave* save = Bastio::playerSave.get();
  // The loaded fresh state gave full values.
  EXPECT_EQ(hero->HP.get(), 100);
  EXPECT_EQ(hero->GetComponent<CharacterLiving>()->Hungry.get(), 100);

  hero->transform()->SetPosition(Vector3(3, 0, 4));
  // Health and position are moved away from their starting values, so what is found in the store
  // must come from this save.
  hero->NetworkHP(42);
  save->SavePlayer(hero);
  const std::string suffix = hero->SaveKey();
  // The scene name sits inside the key, which is why saving in Land cannot touch the sandbox state
  // checked below.
  EXPECT_EQ(suffix, Bastio::gameManager->UserID + "_Land_" + hero->CharacterKey.get() + "_Ana");
  EXPECT_EQ(Prefs::GetString("POS" + suffix), "3,0,4");
  EXPECT_EQ(Prefs::GetInt("HEALTH" + suffix), 42);
  EXPECT_EQ(Prefs::GetString("LEVELNAME" + suffix), "Land");
  // Another scene's state of the same character is untouched.
  EXPECT_FALSE(Prefs::HasKey("POS" + Bastio::gameManager->UserID + "_sandbox_" + hero->CharacterKey.get() + "_Ana"));

  // Applying an emptied state gives full health, food and water.
  PlayerSaveData empty = PlayerSave::ReadData(suffix);
  // Zero health here stands for a fresh state and not a dead character: the hero goes from 42 back
  // to 100 and stays alive.
  empty.Food = empty.Water = empty.Health = 0;
  empty.Position = "";
  // Lowered first, so that 100 afterwards shows a real refill and not a value that was never
  // changed.
  hero->GetComponent<CharacterLiving>()->Hungry = 3;
  PlayerSave::ApplyPlayerData(empty, hero);
  EXPECT_EQ(hero->HP.get(), 100);
  EXPECT_EQ(hero->GetComponent<CharacterLiving>()->Hungry.get(), 100);
  EXPECT_TRUE(hero->IsAlive);
}

TEST_F(PlayerSaveTest, TheServerKeepsAndGivesOnlyTheSendersOwnState) {
  CharacterSystem* hero = Play("Ana");
  ASSERT_NE(hero, nullptr);
  PlayerSave* save = Bastio::playerSave.get();
  // The hero's own state serves as the base for the altered ones below, which differ from it in
  // one identifying field and in health.
  const std::string mine = save->GetPlayerSaveToText(hero);
  ASSERT_FALSE(mine.empty());

  // The character's save command with its own state is stored.
  CmdSend(hero, "CmdSaveCharacterData", mine);
  EXPECT_TRUE(Prefs::HasKey("HEALTH" + hero->SaveKey()));

  // A state that names another player (or another character of this one) is refused.
  for (int field : {0, 1, 10}) {
    PlayerSaveData other = PlayerSave::GetSaveDataFromText(mine);
    (field == 0 ? other.UID : field == 1 ? other.PlayerName : other.CharacterKey) = "Eve";
    other.Health = 1;
    EXPECT_FALSE(save->SaveToServer(PlayerSave::PlayerSaveDataText(other), *hero));
    // The return value alone would not show a partial write, so the store is checked under the
    // altered identity too.
    EXPECT_FALSE(Prefs::HasKey("HEALTH" + PlayerSave::Suffix(other.UID, other.CharacterKey, other.PlayerName)));
  }
  EXPECT_TRUE(sim.log().Contains("Save refused", LogLevel::Warning));

  // Reading: its own state, never another player's.
  Prefs::SetInt("HEALTH" + PlayerSave::Suffix("Eve", "K", "Eve"), 77);
  EXPECT_EQ(save->GetDataFromServer(PlayerSave::Suffix("Eve", "K", "Eve"), *hero), "");
  EXPECT_EQ(PlayerSave::GetSaveDataFromText(save->GetDataFromServer(hero->SaveKey(), *hero)).PlayerName, "Ana");
}

}  // namespace
