/*
 * Stores characters and their game states in Prefs and carries states between client and server as
 * text. A state is spread over keys that end in the same Suffix of user, scene, character and
 * name; WriteData and ReadData are the pair that touch them. Gather fills a state from the live
 * character, PlayerSaveDataText and GetSaveDataFromText turn it into text and back, and
 * ApplyPlayerData puts it onto a character. The two server calls compare the sender's identity
 * with the text or key before they touch storage.
 */
#include "survival/manage/PlayerSave.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "engine/core/Calendar.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextForm.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Runtime.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterLiving.h"
#include "survival/world/CharacterSystem.h"

using engine::Prefs;

namespace {

// Keeps empty parts: "a,,b" gives "a", "" and "b", and a text ending in the separator gives an
// empty last part. Even an empty text gives one empty part, so the result is never empty.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == separator) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

// A field of the "^" text: "%" and "^" are written as "%25" and "%5E", so that no typed text
// can add or shift a field.
std::string Escape(const std::string& field) {
  // Works in one pass, so the "%" it writes is not escaped again: "5%^a" becomes "5%25%5Ea".
  std::string out;
  for (char c : field) {
    if (c == '%')
      out += "%25";
    else if (c == '^')
      out += "%5E";
    else
      out += c;
  }
  return out;
}

std::string Unescape(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    // Decoded characters are not looked at again: "%255E" becomes "%5E" and not "^". Skipping 2
    // here plus the loop's own step passes the three characters of the code.
    if (field[i] == '%' && field.compare(i, 3, "%25") == 0) {
      out += '%';
      i += 2;
    } else if (field[i] == '%' && field.compare(i, 3, "%5E") == 0) {
      out += '^';
      i += 2;
    } else {
      out += field[i];
    }
  }
  return out;
}

int ParseOr0(const std::string& text) { return engine::ParseInt(text).value_or(0); }

// Keeps the low 8 bits of the number: "200" gives 200, "300" gives 44, and a text that does not
// parse gives 0.
uint8_t Byte(const std::string& text) { return static_cast<uint8_t>(ParseOr0(text)); }

std::string Hex(unsigned long long value) {
  char buffer[32];
  // A 64-bit value needs at most 16 hex digits, so it fits the buffer with its ending zero. There
  // are no leading zeros: 255 gives "FF".
  std::snprintf(buffer, sizeof buffer, "%llX", value);
  return buffer;
}

// The three coordinates of a position text (each 0 when it does not parse); none with fewer
// than three parts. A coordinate that reads as no finite number reads as infinity, which lies
// on no map.
std::optional<engine::Vector3> ParsePosition(const std::string& text) {
  std::vector<std::string> xyz = Split(text, ',');
  // Parts after the third are ignored: "1,2,3,4" reads as (1, 2, 3).
  if (xyz.size() <= 2) return std::nullopt;
  float c[3];
  for (int i = 0; i < 3; ++i) {
    c[i] = engine::ParseFloat(xyz[i]).value_or(0);
    if (!std::isfinite(c[i])) c[i] = std::numeric_limits<float>::infinity();
  }
  return engine::Vector3(c[0], c[1], c[2]);
}

// Writes the form ParsePosition reads. The comma is the separator there, so it must not appear
// inside a number.
std::string PositionText(const engine::Vector3& p) {
  return engine::FormatFloat(p.x) + "," + engine::FormatFloat(p.y) + "," + engine::FormatFloat(p.z);
}

}  // namespace

void PlayerSave::Start() {
  GameManager* manager = Bastio::gameManager.get();
  // An id that is already set is kept and not written to Prefs.
  if (!manager || !manager->UserID.empty()) return;
  engine::Debug::Log("UID is not assigned");
  // The stored id is tried before a new one is made. Saves are filed under the user id, so a new
  // id on each start would leave the earlier ones unreachable.
  manager->UserID = Prefs::GetString("UID", "");
  if (manager->UserID.empty()) {
    manager->UserID = GetUniqueID();
    Prefs::SetString("UID", manager->UserID);
    engine::Debug::Log("UID is generated " + manager->UserID);
  } else {
    engine::Debug::Log("UID is " + manager->UserID);
  }
}

std::string PlayerSave::GetUniqueID() {
  const double seconds = engine::Calendar::Now().SecondsSince(engine::DateTime::Make(1970, 1, 1, 8));
  // A clock set before the start date gives a negative count, which the unsigned cast would turn
  // into a huge number; it is raised to 0 instead.
  const auto wall = static_cast<unsigned long long>(std::llround(std::max(0.0, seconds)));
  // The microsecond clock wraps at 32 bits: it only helps to make the key unique.
  const auto micros = static_cast<uint32_t>(static_cast<unsigned long long>(std::llround(engine::Time::timeAsDouble() * 1e6)));
  const auto random = static_cast<unsigned long long>(engine::Random::RangeI(0, 1000000000));
  // Hex digits and "-" are all a key can contain, so it can stand in the comma-separated lists of
  // Prefs without splitting an entry.
  return Hex(wall) + "-" + Hex(micros) + "-" + Hex(random);
}

bool PlayerSave::PlayersRegister(const std::string& uid) {
  std::string players = Prefs::GetString("PLAYERS", "");
  // The list has the form "a,b,", whose last part is empty. An empty uid therefore always counts
  // as registered and is never added.
  for (const std::string& entry : Split(players, ','))
    if (entry == uid) return false;
  Prefs::SetString("PLAYERS", players + uid + ",");
  return true;
}

bool PlayerSave::SaveCharacter(const CharacterSaveData& character) {
  // The CHARACTER_ entry holds the name and also marks the key as taken, so an existing character
  // is not overwritten.
  if (Prefs::HasKey("CHARACTER_" + character.CharacterKey)) return false;
  Prefs::SetString("CHARACTER_" + character.CharacterKey, character.PlayerName);
  Prefs::SetInt("CharacterIndex_" + character.CharacterKey, character.CharacterIndex);
  return true;
}

CreateResult PlayerSave::CreateCharacter(CharacterSaveData character) {
  // Changes this function's own copy; the caller learns the new key from the result.
  character.CharacterKey = GetUniqueID();
  CreateResult result;
  result.CharacterKey = character.CharacterKey;
  result.IsSuccess = SaveCharacter(character);
  // Listed after its record is stored, so a refused save leaves no entry. Two characters give
  // ",k1,k2"; the empty part before the first comma is skipped by the readers.
  if (result.IsSuccess) Prefs::SetString("CHARACTERS", Prefs::GetString("CHARACTERS", "") + "," + character.CharacterKey);
  return result;
}

CharacterSaveData PlayerSave::LoadCharacter(const std::string& key) {
  CharacterSaveData data;
  // An unknown key gives a default record. Its name is empty, which is how LoadAllCharacters
  // passes over listed keys without a record.
  if (!Prefs::HasKey("CHARACTER_" + key)) return data;
  data.PlayerName = Prefs::GetString("CHARACTER_" + key, "");
  data.CharacterKey = key;
  data.CharacterIndex = Prefs::GetInt("CharacterIndex_" + key, 0);
  return data;
}

std::vector<CharacterSaveData> PlayerSave::LoadAllCharacters() {
  std::vector<CharacterSaveData> out;
  for (const std::string& key : Split(Prefs::GetString("CHARACTERS", ""), ',')) {
    if (key.empty()) continue;
    CharacterSaveData data = LoadCharacter(key);
    if (!data.PlayerName.empty()) out.push_back(data);
  }
  return out;
}

void PlayerSave::RemoveCharacter(const CharacterSaveData& character) {
  // Rebuilds the list without the key and keeps the leading comma form: removing b from ",a,b,c"
  // gives ",a,c".
  std::string kept;
  for (const std::string& key : Split(Prefs::GetString("CHARACTERS", ""), ','))
    if (!key.empty() && key != character.CharacterKey) kept += "," + key;
  Prefs::SetString("CHARACTERS", kept);
  Prefs::DeleteKey("CHARACTER_" + character.CharacterKey);
  Prefs::DeleteKey("CharacterIndex_" + character.CharacterKey);
  // The character's own name is passed, since the name is part of the key under which its state is
  // stored.
  if (GameManager* manager = Bastio::gameManager.get())
    DeleteSave(manager->UserID, character.CharacterKey, character.PlayerName);
}

// User "A1" in scene "Map" with key "K" and name "Bob" gives "A1_Map_K_Bob". The active scene is
// part of it, so one character has a separate state in each scene. GetDataFromServer compares a
// request with SaveKey, so the two must keep the same form.
std::string PlayerSave::Suffix(const std::string& uid, const std::string& characterKey, const std::string& userName) {
  return uid + "_" + engine::SceneManager::GetActiveSceneName() + "_" + characterKey + "_" + userName;
}

void PlayerSave::WriteData(const PlayerSaveData& data) {
  // The suffix comes from the data itself. Some prefixes below end in "_" and others, such as
  // "POS" and "FOOD", do not; ReadData must spell each the same way or the value reads as missing.
  const std::string s = Suffix(data.UID, data.CharacterKey, data.PlayerName);
  Prefs::SetString("PLAYER_" + s, data.UID);
  Prefs::SetString("NAME_" + s, data.PlayerName);
  Prefs::SetString("CHARACTERKEY_" + s, data.CharacterKey);
  Prefs::SetString("ITEM_" + s, data.ItemData);
  Prefs::SetString("EQUIP_" + s, data.EquipData);
  Prefs::SetInt("FPSINDEX" + s, data.FPSItemIndex);
  Prefs::SetString("POS" + s, data.Position);
  Prefs::SetString("LEVELNAME" + s, data.LevelName);
  Prefs::SetInt("FOOD" + s, data.Food);
  Prefs::SetInt("WATER" + s, data.Water);
  Prefs::SetInt("HEALTH" + s, data.Health);
}

// Missing keys read as empty or 0, so a state that was never saved looks like one emptied by
// DeleteSave, and ApplyPlayerData treats both as fresh.
PlayerSaveData PlayerSave::ReadData(const std::string& s) {
  PlayerSaveData data;
  data.UID = Prefs::GetString("PLAYER_" + s, "");
  data.PlayerName = Prefs::GetString("NAME_" + s, "");
  data.CharacterKey = Prefs::GetString("CHARACTERKEY_" + s, "");
  data.ItemData = Prefs::GetString("ITEM_" + s, "");
  data.EquipData = Prefs::GetString("EQUIP_" + s, "");
  data.FPSItemIndex = Prefs::GetInt("FPSINDEX" + s, 0);
  data.Position = Prefs::GetString("POS" + s, "");
  data.LevelName = Prefs::GetString("LEVELNAME" + s, "");
  data.Food = static_cast<uint8_t>(Prefs::GetInt("FOOD" + s, 0));
  data.Water = static_cast<uint8_t>(Prefs::GetInt("WATER" + s, 0));
  data.Health = static_cast<uint8_t>(Prefs::GetInt("HEALTH" + s, 0));
  return data;
}

// Overwrites the state and does not remove its keys: the identity is kept and the other fields get
// their default values. An empty user id is ignored.
void PlayerSave::DeleteSave(const std::string& userID, const std::string& characterKey, const std::string& userName) {
  if (userID.empty()) return;
  PlayersRegister(userID);
  PlayerSaveData data;
  data.UID = userID;
  data.PlayerName = userName;
  data.CharacterKey = characterKey;
  WriteData(data);
}

void PlayerSave::DeleteSave() {
  if (GameManager* m = Bastio::gameManager.get()) DeleteSave(m->UserID, m->CharacterKey, m->UserName);
}

namespace {
// Returns false without a manager or character, and the callers then write or send nothing. User
// id and name come from the manager, while the character key comes from the character.
bool Gather(CharacterSystem* character, PlayerSaveData& data) {
  GameManager* manager = Bastio::gameManager.get();
  if (!manager || !character) return false;
  PlayerSave::PlayersRegister(manager->UserID);
  data.UID = manager->UserID;
  data.PlayerName = manager->UserName;
  data.CharacterKey = character->CharacterKey;
  // A character without an inventory still gives a state; its item fields stay at their defaults.
  if (CharacterInventory* inventory = character->inventory.get()) {
    data.ItemData = inventory->GetItemDataText();
    data.EquipData = inventory->GenStickerTextData();
    data.FPSItemIndex = inventory->GetCollectorInHandIndex();
  }
  data.Position = PositionText(character->transform()->position());
  data.LevelName = engine::SceneManager::GetActiveSceneName();
  if (CharacterLiving* living = character->GetComponent<CharacterLiving>()) {
    data.Food = living->Hungry;
    data.Water = living->Water;
  }
  data.Health = character->HP;
  return true;
}
}  // namespace

void PlayerSave::SavePlayer(CharacterSystem* character) {
  PlayerSaveData data;
  if (Gather(character, data)) WriteData(data);
}

std::string PlayerSave::GetPlayerSaveToText(CharacterSystem* character) {
  PlayerSaveData data;
  // An empty text means that nothing could be gathered.
  return Gather(character, data) ? PlayerSaveDataText(data) : std::string();
}

std::string PlayerSave::PlayerSaveDataText(const PlayerSaveData& d) {
  // The order is the text format: GetSaveDataFromText picks the fields by position. A field added
  // or moved here has to change there too, and its resize count with it.
  const std::string fields[] = {d.UID,      d.PlayerName,
                                d.ItemData, d.EquipData,
                                std::to_string(d.FPSItemIndex), d.Position,
                                d.LevelName, std::to_string(d.Food),
                                std::to_string(d.Water), std::to_string(d.Health),
                                d.CharacterKey};
  std::string text;
  // Puts "^" before each field but the first, so 11 fields have 10 separators. Escape keeps a "^"
  // inside a name from being counted as one.
  for (size_t i = 0; i < std::size(fields); ++i) text += (i ? "^" : "") + Escape(fields[i]);
  return text;
}

PlayerSaveData PlayerSave::GetSaveDataFromText(const std::string& text) {
  // Splitting has to come before Unescape, otherwise a "^" restored inside a name would cut that
  // name in two.
  std::vector<std::string> f = Split(text, '^');
  // Also drops fields past the eleventh, and guarantees that f[10] below exists.
  f.resize(11);  // a short text reads its missing fields empty or 0
  for (std::string& field : f) field = Unescape(field);
  PlayerSaveData d;
  d.UID = f[0];
  d.PlayerName = f[1];
  d.ItemData = f[2];
  d.EquipData = f[3];
  d.FPSItemIndex = ParseOr0(f[4]);
  d.Position = f[5];
  d.LevelName = f[6];
  d.Food = Byte(f[7]);
  d.Water = Byte(f[8]);
  d.Health = Byte(f[9]);
  d.CharacterKey = f[10];
  return d;
}

bool PlayerSave::SaveToServer(const std::string& text, const CharacterSystem& sender) {
  PlayerSaveData data = GetSaveDataFromText(text);
  // These three values, with the active scene, form the storage key, so a text that passes can
  // only write the sender's own state.
  if (data.UID != sender.UserID.get() || data.CharacterKey != sender.CharacterKey.get() ||
      data.PlayerName != sender.UserName.get()) {
    engine::Debug::LogWarning("Save refused: it names another player than " + sender.UserName.get());
    return false;
  }
  // A place the character could not stand on is never stored: it would fall for ever.
  if (std::optional<engine::Vector3> p = ParsePosition(data.Position))
    if (!PlayerManager::OnTheMap(*p))
      data.Position = PositionText(PlayerManager::PlaceOnTheMap(*p, "The saved place of " + sender.UserName.get()));
  // A position with fewer than three parts yields no place to check and is stored as it came.
  WriteData(data);
  return true;
}

void PlayerSave::SaveToLocal(const std::string& text) { WriteData(GetSaveDataFromText(text)); }

std::string PlayerSave::GetDataFromServer(const std::string& suffix, const CharacterSystem& sender) {
  // The requested key must equal the one the sender's character has itself, so a player cannot
  // read another's state by naming its key.
  if (suffix != sender.SaveKey()) {
    engine::Debug::LogWarning("Save request refused: it names another player than " + sender.UserName.get());
    return std::string();
  }
  return PlayerSaveDataText(ReadData(suffix));
}

std::string PlayerSave::GetDataFromLocal(const std::string& suffix) { return PlayerSaveDataText(ReadData(suffix)); }

void PlayerSave::ReceiveDataAndApply(const std::string& text, CharacterSystem* character) {
  ApplyPlayerData(GetSaveDataFromText(text), character);
}

void PlayerSave::LoadPlayer(CharacterSystem* character) {
  // Remembered for the one-argument ApplyPlayerData called below, so it must be set before that
  // call.
  MainCharacter = character;
  GameManager* manager = Bastio::gameManager.get();
  if (!manager || !character) return;
  ApplyPlayerData(ReadData(Suffix(manager->UserID, character->CharacterKey, manager->UserName)));
}

void PlayerSave::ApplyPlayerData(const PlayerSaveData& data) { ApplyPlayerData(data, MainCharacter.get()); }

void PlayerSave::ApplyPlayerData(const PlayerSaveData& data, CharacterSystem* character) {
  // Without a character or its inventory nothing is applied, not even the position or health.
  if (!character || !character->inventory) return;
  if (std::optional<engine::Vector3> loaded = ParsePosition(data.Position)) {
    // Checked here as well as in SaveToServer, because states written by SavePlayer or SaveToLocal
    // have not been through that check.
    const engine::Vector3 p = PlayerManager::PlaceOnTheMap(*loaded, "The loaded place of " + character->UserName.get());
    character->transform()->SetPosition(p);
    // Sends the place actually used, which differs from the loaded one when that lay off the map.
    engine::CmdSend(character, "CmdOnSpawned", p);
  }
  CharacterLiving* living = character->GetComponent<CharacterLiving>();
  // A new or emptied state (all three 0) gives full values; it never passes through a death.
  const bool fresh = data.Food == 0 && data.Water == 0 && data.Health == 0;
  // With food 0, water 0 and health 40, the character gets health 40 and stays hungry and thirsty.
  // Just 0, 0 and 0 together give the maximum of each.
  character->NetworkHP(fresh ? character->HPmax : data.Health);
  if (living) {
    living->Hungry = fresh ? living->HungryMax : data.Food;
    living->Water = fresh ? living->WaterMax : data.Water;
  }
  CharacterInventory* inventory = character->inventory.get();
  // The starter setup runs before the saved items are read in, and the item in hand is chosen
  // last, because its index counts into the finished Items list.
  inventory->SetupStarterItem();
  inventory->SetItemsFromText(data.ItemData);
  inventory->UpdateSticker(data.EquipData);
  // An index outside the list equips nothing: a saved 3 with 2 items is passed over, as is a
  // negative one.
  if (data.FPSItemIndex >= 0 && data.FPSItemIndex < static_cast<int>(inventory->Items.size()))
    inventory->EquipItemByCollector(inventory->Items[data.FPSItemIndex].get());
}
