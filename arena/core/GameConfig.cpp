/*
 * Turns an XML document into record tables and answers lookups over them. LoadFromXML picks the
 * source of the text; LoadFromText walks its elements with Visit, and Fill matches each element's
 * attributes against a list of Field setters that write into the record. The first false ends the
 * walk and becomes the result of the load. Upgrade and loot elements go to the weapon read last,
 * so the order of the document matters.
 */
#include "arena/core/GameConfig.h"

#include <functional>
#include <optional>

#include "arena/core/GameApp.h"
#include "arena/core/ResourceConfigScript.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "engine/core/Xml.h"

using Dunmarsh::WeaponExistState;
using Dunmarsh::WeaponType;

namespace {

// One attribute of a record: its XML name and how its text goes into the field.
struct Field {
  const char* attribute;
  // Returns false for text it rejects, which makes Fill stop the parse.
  std::function<bool(const std::string&)> set;
};

// The setter keeps a reference to the target, so the record must outlive the Field. Text that does
// not parse leaves the target as it was.
Field IntField(const char* attribute, int& target) {
  return {attribute, [&target](const std::string& text) {
            auto v = engine::ParseInt(text);
            if (!v) return false;
            target = *v;
            return true;
          }};
}

Field FloatField(const char* attribute, float& target) {
  return {attribute, [&target](const std::string& text) {
            auto v = engine::ParseFloat(text);
            if (!v) return false;
            target = *v;
            return true;
          }};
}

// Written as an integer, kept as a float ("5" gives 5.0, "5.0" is an error).
Field IntAsFloatField(const char* attribute, float& target) {
  return {attribute, [&target](const std::string& text) {
            auto v = engine::ParseInt(text);
            if (!v) return false;
            target = static_cast<float>(*v);
            return true;
          }};
}

// Visits the element's attributes in document order; false (logged) at the first value that
// does not parse.
bool Fill(const engine::XmlElement& element, const std::vector<Field>& fields) {
  for (const auto& [name, value] : element.Attributes()) {
    for (const Field& field : fields) {
      // An attribute that matches no field is skipped without an error, and a field whose
      // attribute is absent keeps its default.
      if (name != field.attribute) continue;
      if (!field.set(value)) {
        engine::Debug::LogError("config: <" + element.Name() + "> attribute \"" + name +
                                "\" has a bad value \"" + value + "\"; parse stopped");
        return false;
      }
      break;
    }
  }
  return true;
}

// Shared by the Damage, Frequency and Accuracy elements, which carry the same five attributes.
std::vector<Field> UpgradeFields(UpgradeConfig& c) {
  return {FloatField("base", c.baseData), FloatField("upFactor", c.upFactor),
          FloatField("basePrice", c.basePrice), FloatField("upPriceFactor", c.upPriceFactor),
          IntAsFloatField("maxLevel", c.maxLevel)};
}

// Pre-order walk: every element in document order, whatever its depth.
bool Visit(const engine::XmlElement& element, const std::function<bool(const engine::XmlElement&)>& fn) {
  // The parent is handled before its children, which lets a weapon's nested elements find it
  // already registered. A false passes up through all levels, so nothing after it is visited.
  if (!fn(element)) return false;
  for (const auto& child : element.Children())
    if (!Visit(child, fn)) return false;
  return true;
}

}  // namespace

WeaponType GameConfig::WeaponTypeFromText(std::string_view text) {
  if (text == "Rifle") return WeaponType::AssaultRifle;
  if (text == "ShotGun") return WeaponType::ShotGun;
  if (text == "RPG") return WeaponType::RocketLauncher;
  if (text == "MachineGun") return WeaponType::MachineGun;
  if (text == "Laser") return WeaponType::LaserGun;
  if (text == "Sniper") return WeaponType::Sniper;
  if (text == "Saw") return WeaponType::Saw;
  return WeaponType::NoGun;
}

bool GameConfig::LoadFromXML(const std::string* path) {
  std::string text;
  if (!path) {
    // The registry is null until GameApp::LoadResource has found it, so that call has to come
    // first, as in GameApp::Init. The early returns here leave read_ false, and a later call can
    // try again.
    ResourceConfigScript* registry = Dunmarsh::GameApp::GetInstance()->GetResourceConfig();
    if (!registry || !registry->configXml) {
      engine::Debug::LogError("config: no resource registry with a configuration text");
      return false;
    }
    text = registry->configXml->text;
  } else {
    // The path is joined without a separator: "/conf" leads to "conf/config.xml" inside the data
    // folder.
    std::string folder = engine::Paths::DataFolder() + *path;
    if (!engine::Files::DirectoryExists(folder)) engine::Files::CreateDirectory(folder);
    std::string file = folder + "/config.xml";
    if (!engine::Files::ReadText(file, text, kFileLimit)) {
      engine::Debug::LogError("config: cannot read " + file);
      return false;
    }
  }
  return LoadFromText(text);
}

bool GameConfig::LoadFromText(std::string_view xml) {
  // Just these two records start over; the avatar, monster and weapon tables keep what they hold.
  globalConf_ = GlobalConfig{};
  playerConf_ = PlayerConfig{};
  // Set before the parse, so a document that fails still counts as read and GameApp::LoadConfig
  // does not read it again.
  read_ = true;
  loaded_ = false;

  engine::XmlDocument doc;
  std::string error;
  if (!doc.Parse(xml, &error)) {
    engine::Debug::LogError("config: not a readable document: " + error);
    return false;
  }

  // The weapon that later child elements are written to, null until the first one is read. Each
  // record is its own heap object, so the pointer stays valid while weapons_ grows.
  WeaponConfig* current = nullptr;
  bool ok = Visit(doc.Root(), [&](const engine::XmlElement& e) {
    const std::string name = e.Name();
    if (name == "Global") {
      return Fill(e, {IntField("startMoney", globalConf_.startMoney),
                      IntField("enemyLimit", globalConf_.enemyLimit),
                      FloatField("resolution", globalConf_.resolution)});
    }
    if (name == "Player") {
      return Fill(e, {FloatField("hp", playerConf_.hp),
                      FloatField("walkSpeed", playerConf_.walkSpeed),
                      IntField("armorPrice", playerConf_.upgradeArmorPrice),
                      FloatField("upPriceFactor", playerConf_.upPriceFactor),
                      IntField("maxArmorLevel", playerConf_.maxArmorLevel)});
    }
    if (name == "Avatar") {
      auto avatar = std::make_unique<AvatarConfig>();
      if (!Fill(e, {IntField("price", avatar->price)})) return false;
      // Added only after Fill succeeds, so a half-filled record never enters the list. The
      // position is the avatar's number: the first element becomes type 1.
      avatars_.push_back(std::move(avatar));
      return true;
    }
    if (name == "Monster") {
      auto monster = std::make_unique<MonsterConfig>();
      MonsterConfig& m = *monster;
      if (!Fill(e, {FloatField("damage", m.damage), FloatField("attackRate", m.attackRate),
                    FloatField("walkSpeed", m.walkSpeed), FloatField("hp", m.hp),
                    FloatField("rushRate", m.rushInterval), FloatField("rushDamage", m.rushDamage),
                    FloatField("rushSpeed", m.rushSpeed),
                    FloatField("rushAttack", m.rushAttackDamage), IntField("score", m.score),
                    IntField("lootCash", m.lootCash)}))
        return false;
      // The name is the map key and not a field of the record, so it is read apart from the Fill
      // list.
      auto key = e.Attribute("name");
      if (!key) {
        engine::Debug::LogError("config: <Monster> without a name; parse stopped");
        return false;
      }
      // emplace does not overwrite: on a repeated name the first record stays and the walk ends.
      if (!monsters_.emplace(*key, std::move(monster)).second) {
        engine::Debug::LogError("config: monster \"" + *key + "\" is listed twice; parse stopped");
        return false;
      }
      return true;
    }
    if (name == "Weapon") {
      auto weapon = std::make_unique<WeaponConfig>();
      WeaponConfig& w = *weapon;
      Field nameField{"name", [&w](const std::string& v) {
                        w.name = v;
                        return true;
                      }};
      Field typeField{"type", [&w](const std::string& v) {
                        // An unknown type word becomes NoGun and the parse goes on, unlike a
                        // number that does not parse.
                        w.wType = WeaponTypeFromText(v);
                        return true;
                      }};
      Field startField{"startEquip", [&w](const std::string& v) {
                         auto n = engine::ParseInt(v);
                         // Checked before the cast, so only 0, 1 and 2 become a WeaponExistState;
                         // "3" stops the parse.
                         if (!n || *n < 0 || *n > 2) return false;
                         w.startEquip = static_cast<WeaponExistState>(*n);
                         return true;
                       }};
      if (!Fill(e, {nameField, typeField, FloatField("moveSpeedDrag", w.moveSpeedDrag),
                    FloatField("range", w.range), IntField("price", w.price),
                    IntField("bulletPrice", w.bulletPrice), IntField("initBullet", w.initBullet),
                    IntField("bullet", w.bullet), FloatField("flySpeed", w.flySpeed),
                    startField}))
        return false;
      // The address survives the move below, which hands over the pointer and leaves the record in
      // place.
      current = &w;
      weapons_.push_back(std::move(weapon));
      return true;
    }
    if (name == "Damage" || name == "Frequency" || name == "Accuracy" || name == "Loot") {
      // The owner is the latest weapon in document order, whatever the nesting. With none yet, the
      // element is skipped and the walk continues.
      if (!current) {
        engine::Debug::LogWarning("config: <" + name + "> before any <Weapon> is ignored");
        return true;
      }
      if (name == "Loot") {
        // Filled as a local and copied at the end, so a bad value leaves the weapon's record
        // untouched. A second element of the same kind replaces the first.
        LootConfig loot;
        if (!Fill(e, {IntField("giveAtWave", loot.giveAtWave), IntField("fromWave", loot.fromWave),
                      IntField("toWave", loot.toWave), FloatField("lootRate", loot.rate),
                      FloatField("increaseRate", loot.increaseRate)}))
          return false;
        current->lootConf = loot;
        return true;
      }
      UpgradeConfig upgrade;
      if (!Fill(e, UpgradeFields(upgrade))) return false;
      if (name == "Damage") current->damageConf = upgrade;
      else if (name == "Frequency") current->attackRateConf = upgrade;
      else current->accuracyConf = upgrade;
      return true;
    }
    // Other elements, such as a root that just groups records, pass through, and their children
    // are still visited.
    return true;
  });
  loaded_ = ok;
  return ok;
}

const MonsterConfig* GameConfig::GetMonsterConfig(std::string_view name) const {
  auto it = monsters_.find(name);
  return it == monsters_.end() ? nullptr : it->second.get();
}

const WeaponConfig* GameConfig::GetWeaponConfig(std::string_view name) const {
  for (const auto& w : weapons_)
    if (w->name == name) return w.get();
  return nullptr;
}

const AvatarConfig* GameConfig::GetAvatarConfig(int type) const {
  // Types count from 1 and the list from 0: with seven avatars, type 1 reads index 0, type 7 reads
  // index 6, and 0 or 8 gives null.
  if (type < 1 || type > static_cast<int>(avatars_.size())) return nullptr;
  return avatars_[type - 1].get();
}

std::vector<const WeaponConfig*> GameConfig::GetWeapons() const {
  std::vector<const WeaponConfig*> out;
  out.reserve(weapons_.size());
  for (const auto& w : weapons_) out.push_back(w.get());
  return out;
}

const WeaponConfig* GameConfig::GetUnLockWeapon(int day) const {
  // A weapon without a Loot element has giveAtWave 0, so it can match day 0 but no day from 1 on.
  for (const auto& w : weapons_)
    if (w->lootConf.giveAtWave == day) return w.get();
  return nullptr;
}

std::vector<const WeaponConfig*> GameConfig::GetPossibleLootWeapons(int day) const {
  std::vector<const WeaponConfig*> out;
  // Both ends count: fromWave 3 and toWave 5 match days 3, 4 and 5. Without a Loot element the
  // range is 0 to 0, which leaves the weapon out from day 1 on.
  for (const auto& w : weapons_)
    if (w->lootConf.fromWave <= day && day <= w->lootConf.toWave) out.push_back(w.get());
  return out;
}
