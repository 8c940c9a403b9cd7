/*
 * Turns the configuration document into the SpawnConfig of one day. Load fetches the text, from a
 * file under the data folder or from the resource registry, and hands it to LoadFromText, which
 * parses it, gathers the Level elements and lets SelectLevelIndex choose one. ReadLevel then fills
 * the plan wave by wave, while the Required helpers log a bad attribute where it is met. Nothing
 * is kept between calls, and an error reaches the caller just as an empty or shorter plan, so the
 * log is the place to find its cause.
 */
#include "arena/core/GameParametersXML.h"

#include <algorithm>
#include <optional>

#include "arena/core/GameApp.h"
#include "arena/core/GameConfig.h"
#include "arena/core/ResourceConfigScript.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextForm.h"
#include "engine/core/Xml.h"

using Dunmarsh::EnemyType;

namespace {

// A missing and a malformed attribute both come back as nullopt, already logged, so the caller
// just stops.
std::optional<int> RequiredInt(const engine::XmlElement& e, const char* attribute) {
  auto text = e.Attribute(attribute);
  if (!text) {
    engine::Debug::LogError("spawn plan: <" + e.Name() + "> has no \"" + attribute + "\"");
    return std::nullopt;
  }
  auto value = engine::ParseInt(*text);
  if (!value)
    engine::Debug::LogError("spawn plan: <" + e.Name() + "> \"" + attribute + "\" is not an integer: \"" +
                            *text + "\"");
  return value;
}

std::optional<std::string> RequiredText(const engine::XmlElement& e, const char* attribute) {
  auto text = e.Attribute(attribute);
  if (!text) engine::Debug::LogError("spawn plan: <" + e.Name() + "> has no \"" + attribute + "\"");
  return text;
}

// The match is exact and case-sensitive: "tank" gives E_TANK, while "Tank" or an unknown word ends
// as E_ZOMBIE without a log entry.
EnemyType EnemyTypeFromText(const std::string& text) {
  if (text == "nurse") return EnemyType::E_NURSE;
  if (text == "tank") return EnemyType::E_TANK;
  if (text == "hunter") return EnemyType::E_HUNTER;
  if (text == "boomer") return EnemyType::E_BOOMER;
  if (text == "swat") return EnemyType::E_SWAT;
  return EnemyType::E_ZOMBIE;
}

// Fills `plan` from the chosen day; false at the first bad attribute.
bool ReadLevel(const engine::XmlElement& level, SpawnConfig& plan) {
  for (const auto& waveElement : level.Children("Wave")) {
    // Appended before its attributes are read, so a wave with a bad intermission stays in the plan
    // as the last entry, with a pause of 0 and no rounds. Rounds and enemies are added the same
    // way.
    plan.Waves.emplace_back();
    auto waveIntermission = RequiredInt(waveElement, "intermission");
    if (!waveIntermission) return false;
    plan.Waves.back().intermission = static_cast<float>(*waveIntermission);
    for (const auto& roundElement : waveElement.Children("Round")) {
      std::vector<Round>& rounds = plan.Waves.back().Rounds;
      rounds.emplace_back();
      auto roundIntermission = RequiredInt(roundElement, "intermission");
      if (!roundIntermission) return false;
      rounds.back().intermission = static_cast<float>(*roundIntermission);
      for (const auto& enemyElement : roundElement.Children("Enemy")) {
        std::vector<EnemyInfo>& infos = rounds.back().EnemyInfos;
        infos.emplace_back();
        EnemyInfo& info = infos.back();
        auto id = RequiredText(enemyElement, "id");
        if (!id) return false;
        info.EType = EnemyTypeFromText(*id);
        auto count = RequiredInt(enemyElement, "count");
        if (!count) return false;
        info.Count = *count;
        auto from = RequiredText(enemyElement, "from");
        if (!from) return false;
        info.From = *from == "door" ? SpawnFromType::Door : SpawnFromType::Grave;
      }
    }
  }
  return true;
}

}  // namespace

// With 30 levels, day 31 draws from RangeI(20, 30); with 4 levels, day 9 draws from RangeI(0, 4),
// since max keeps the start from going below 0.
int GameParametersXML::SelectLevelIndex(int levelCount, int day) {
  if (levelCount <= 0) return -1;
  // Past the last day, one of the last ten (fewer when the plan is shorter).
  if (levelCount < day) return engine::Random::RangeI(std::max(0, levelCount - 10), levelCount);
  // Days count from 1 and indices from 0: day 5 gives 4, and a day of 0 or less is treated as day
  // 1.
  return std::max(day, 1) - 1;
}

SpawnConfig GameParametersXML::Load(const std::string* path, int day) {
  engine::Debug::Log("Load");
  std::string text;
  if (path) {
    engine::Debug::Log("path not null");
    std::string folder = engine::Paths::DataFolder() + *path;
    if (!engine::Files::DirectoryExists(folder)) engine::Files::CreateDirectory(folder);
    std::string file = folder + "/config.xml";
    if (!engine::Files::ReadText(file, text, GameConfig::kFileLimit)) {
      engine::Debug::LogError("spawn plan: cannot read " + file);
      return {};
    }
  } else {
    ResourceConfigScript* registry = Dunmarsh::GameApp::GetInstance()->GetResourceConfig();
    if (!registry || !registry->configXml) {
      engine::Debug::LogError("spawn plan: no resource registry with a configuration text");
      return {};
    }
    text = registry->configXml->text;
  }
  return LoadFromText(text, day);
}

SpawnConfig GameParametersXML::LoadFromText(const std::string& xml, int day) {
  SpawnConfig plan;
  engine::XmlDocument doc;
  std::string error;
  if (!doc.Parse(xml, &error)) {
    engine::Debug::LogError("spawn plan: not a readable document: " + error);
    return plan;
  }
  std::vector<engine::XmlElement> levels;
  // The levels of all EnemySpawns blocks form one list, so two blocks of 3 and 4 levels make seven
  // days. Another root name leaves the list empty.
  if (doc.Root() && doc.Root().Name() == "Config")
    for (const auto& spawns : doc.Root().Children("EnemySpawns"))
      for (const auto& level : spawns.Children("Level")) levels.push_back(level);
  int index = SelectLevelIndex(static_cast<int>(levels.size()), day);
  if (index < 0) {
    engine::Debug::LogError("spawn plan: the document has no day");
    return plan;
  }
  engine::Debug::Log("levelNum" + std::to_string(index));
  // The result is not needed here: after a bad attribute the plan is returned with what was filled
  // in before it.
  ReadLevel(levels[index], plan);
  return plan;
}
