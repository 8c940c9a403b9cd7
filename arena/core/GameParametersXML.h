#pragma once
// The spawn plan: which enemies each day sends, in which groups and after which pauses. It is
// read from the configuration document ("Config/EnemySpawns/Level", one element per day) at
// the start of every battle.
#include <string>
#include <vector>

#include "arena/core/ArenaTypes.h"

enum class SpawnFromType { Grave = 0, Door = 1 };

struct EnemyInfo {
  Dunmarsh::EnemyType EType = Dunmarsh::EnemyType::E_ZOMBIE;
  int Count = 0;
  SpawnFromType From = SpawnFromType::Grave;
};

struct Round {
  std::vector<EnemyInfo> EnemyInfos;
  float intermission = 0;  // seconds
};

struct Wave {
  std::vector<Round> Rounds;
  float intermission = 0;  // seconds
};

struct SpawnConfig {
  std::vector<Wave> Waves;
};

class GameParametersXML {
 public:
  // The plan of `day` (from 1). No path: the resource registry's configuration text; a path:
  // "config.xml" in DataFolder + path (the folder is created when missing). A day past the
  // last "Level" picks one of the last ten days at random, afresh at every call. A document
  // that cannot be read, or a required attribute that is missing or not an integer, gives
  // the plan read so far, with an error logged.
  static SpawnConfig Load(const std::string* path, int day);
  static SpawnConfig Load(const std::string& path, int day) { return Load(&path, day); }
  static SpawnConfig Load(int day) { return Load(nullptr, day); }
  // The same from a document held in memory.
  static SpawnConfig LoadFromText(const std::string& xml, int day);

  // The index of the "Level" element for `day` among `levelCount`; -1 when there is none.
  static int SelectLevelIndex(int levelCount, int day);
};
