#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "arena/core/SaveIo.h"
#include "tests/roads/RoadTest.h"

namespace fs = std::filesystem;

namespace {

// What the save file holds of one weapon and of the progress around it.
struct SavedWeapon {
  std::string name;
  double damage = 0;
  int damageLevel = 0;
  bool selected = false;
  int exist = 0;
};

struct SavedGame {
  int cash = 0, day = 0;
  std::vector<SavedWeapon> weapons;
  int slots[3] = {};
  int avatars[8] = {};
  int avatar = -1;
};

// Reads the fields of the save file in their order; false when it is short.
bool ReadSave(const fs::path& file, SavedGame& out) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Dunmarsh::SaveReader r(bytes);
  out.cash = r.ReadInt32().value_or(-1);
  r.ReadInt32();  // score
  out.day = r.ReadInt32().value_or(-1);
  int count = r.ReadInt32().value_or(0);
  for (int i = 0; i < count && !r.Failed(); ++i) {
    SavedWeapon w;
    r.ReadInt32();
    w.name = r.ReadString().value_or("");
    r.ReadInt32();
    w.damage = r.ReadDouble().value_or(0);
    r.ReadDouble();
    r.ReadDouble();
    w.damageLevel = r.ReadInt32().value_or(-1);
    r.ReadInt32();
    r.ReadInt32();
    w.selected = r.ReadBool().value_or(false);
    w.exist = r.ReadInt32().value_or(-1);
    out.weapons.push_back(w);
  }
  for (int& s : out.slots) s = r.ReadInt32().value_or(-2);
  for (int& a : out.avatars) a = r.ReadInt32().value_or(-1);
  out.avatar = r.ReadInt32().value_or(-1);
  return !r.Failed();
}

class ArenaHubRoadTest : public roads::RoadTest {
 protected:
  ArenaHubRoadTest() : RoadTest("arena-hub") {}
};

// A won day opens the hub; there the player buys the M4 with a video's help and raises its
// damage, puts it in the third battle slot, buys and chooses the Plumber the same way, and
// goes through the map to the next day's battle. The save file holds every change.
TEST_F(ArenaHubRoadTest, AfterAWonDayTheHubSpendsTheCashAndTheNextDayStarts) {
  const fs::path road = fs::path(TRIO_ROADS_DIR) / "arena_hub";
  fs::path trace = dir / "trace.jsonl";
  std::vector<std::string> lines =
      Trio({"--scene", "Dunmarsh_Arena", "--seconds", "72", "--screen", "1920x1080", "--platform", "linux",
            "--input", (road / "hub.input").string(), "--host", (road / "hub.host").string(), "--data",
            dir.string(), "--trace", trace.string(), "--date", "2026-12-26"},
           trace);
  ASSERT_FALSE(lines.empty());
  std::vector<std::string> scenes, videos;
  for (const std::string& line : lines) {
    EXPECT_FALSE(Has(line, R"("level":"error")")) << line;
    if (Has(line, R"("ev":"scene")")) scenes.push_back(line.substr(line.find(R"("name")")));
    if (Has(line, R"("method":"show_Inter_Video_Ad")")) videos.push_back(line.substr(line.find(R"("args")")));
  }
  const std::vector<std::string> expectedScenes = {
      R"("name":"Dunmarsh_Arena","index":6})", R"("name":"ArenaMenuUI","index":4})",
      R"("name":"MapUI","index":3})", R"("name":"Dunmarsh_Hospital","index":7})"};
  EXPECT_EQ(scenes, expectedScenes);
  // One video for the weapon, one for the avatar; each paid the price, and a second tap bought.
  EXPECT_EQ(videos, (std::vector<std::string>{R"("args":[5]})", R"("args":[6]})"}));
  EXPECT_FALSE(TimesOf(lines, R"("text":"upgrade")").empty());
  // The second day's battle runs.
  EXPECT_FALSE(TimesOf(lines, R"("ev":"battle")").empty());

  SavedGame save;
  ASSERT_TRUE(ReadSave(dir / "Documents" / "MySavedGame.game", save));
  EXPECT_EQ(save.day, 2);
  // 5,000 to start and 350 from the day; the videos paid 6,000 and 15,000, which the two
  // purchases took again; the damage level cost 1,200.
  EXPECT_EQ(save.cash, 5000 + 350 - 1200);
  ASSERT_EQ(save.weapons.size(), 13u);
  const SavedWeapon& m4 = save.weapons[1];
  EXPECT_EQ(m4.name, "M4");
  EXPECT_EQ(m4.exist, 2);
  EXPECT_EQ(m4.damageLevel, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(m4.damage), 8.8f);
  EXPECT_TRUE(m4.selected);
  EXPECT_EQ(save.slots[0], 0);
  EXPECT_EQ(save.slots[1], 8);
  EXPECT_EQ(save.slots[2], 1);
  EXPECT_EQ(save.avatars[1], 0);  // the Plumber is owned
  EXPECT_EQ(save.avatar, 1);      // and chosen
}

}  // namespace
