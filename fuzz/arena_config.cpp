// The arena's configuration: any text loads or is refused without a fault, and the spawn plan
// of any day can be read from it.
#include <cstdint>
#include <string>

#include "arena/core/GameConfig.h"
#include "arena/core/GameParametersXML.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  std::string xml(fuzz::Text(data, size));
  GameConfig config;
  config.LoadFromText(xml);
  for (int type = -1; type < 12; ++type) (void)config.GetAvatarConfig(type);
  for (int day : {-1, 0, 3, 100}) {
    (void)config.GetUnLockWeapon(day);
    (void)config.GetPossibleLootWeapons(day);
  }
  for (int day : {0, 1, 7, 1000}) (void)GameParametersXML::LoadFromText(xml, day);
  return 0;
}
