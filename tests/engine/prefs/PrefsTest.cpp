#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/trio-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    Prefs::UseMemoryOnly();
  }
  void TearDown() override {
    Prefs::UseMemoryOnly();
    fs::remove_all(dir_);
  }
  fs::path File() const { return dir_ / "prefs.json"; }

  fs::path dir_;
};

TEST_F(PrefsTest, TypesAndDefaults) {
  EXPECT_EQ(Prefs::GetInt("Coin"), 0);
  EXPECT_EQ(Prefs::GetInt("Coin", 7), 7);
  EXPECT_EQ(Prefs::GetString("Lname", "none"), "none");
  EXPECT_FALSE(Prefs::HasKey("Coin"));

  Prefs::SetInt("Coin", 5);
  Prefs::SetFloat("Speed", 1.5f);
  Prefs::SetString("Lname", "Main Camera");
  EXPECT_EQ(Prefs::GetInt("Coin", 7), 5);
  EXPECT_EQ(Prefs::GetFloat("Speed"), 1.5f);
  EXPECT_EQ(Prefs::GetString("Lname"), "Main Camera");

  // Another type reads the caller's default, with no conversion.
  EXPECT_EQ(Prefs::GetFloat("Coin", -1.0f), -1.0f);
  EXPECT_EQ(Prefs::GetString("Coin", "d"), "d");
  EXPECT_EQ(Prefs::GetInt("Speed", 9), 9);
  EXPECT_EQ(Prefs::GetInt("Lname", 9), 9);
  EXPECT_EQ(Prefs::Keys(), (std::vector<std::string>{"Coin", "Lname", "Speed"}));
}

TEST_F(PrefsTest, SetReplacesValueAndType) {
  Prefs::SetInt("Level", 3);
  Prefs::SetString("Level", "3");
  EXPECT_EQ(Prefs::GetInt("Level", -1), -1);
  EXPECT_EQ(Prefs::GetString("Level"), "3");
  Prefs::SetFloat("Level", 2.0f);
  EXPECT_EQ(Prefs::GetString("Level", "gone"), "gone");
  EXPECT_EQ(Prefs::GetFloat("Level"), 2.0f);

  Prefs::DeleteKey("Level");
  EXPECT_FALSE(Prefs::HasKey("Level"));
  Prefs::SetInt("A", 1);
  Prefs::SetInt("B", 2);
  Prefs::DeleteAll();
  EXPECT_TRUE(Prefs::Keys().empty());
}

TEST_F(PrefsTest, ExactFileFormat) {
  ASSERT_TRUE(Prefs::Open(dir_.string()));
  Prefs::SetString("Lname", "Main Camera");
  Prefs::SetInt("Coin", 5);
  Prefs::SetFloat("Speed", 1.5f);
  Prefs::Save();
  EXPECT_EQ(Slurp(File()),
            R"({"Coin": ["int", 5], "Lname": ["text", "Main Camera"], "Speed": ["float", 1.5]})");
  EXPECT_EQ(fs::directory_iterator(dir_)->path().filename(), "prefs.json");  // no temporary left
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  Prefs::DeleteAll();
  Prefs::SetFloat("F", 0.1f);
  Prefs::SetString("Quote", "say \"hi\"\n");
  Prefs::Save();
  EXPECT_EQ(Slurp(File()), R"({"F": ["float", 0.1], "Quote": ["text", "say \"hi\"\n"]})");
}

TEST_F(PrefsTest, SurvivesARestart) {
  const float floats[] = {0.1f, 1.0f / 3.0f, -0.0f, 3.0f, 1e-7f, 3.4028235e38f, 1e30f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity()};
  ASSERT_TRUE(Prefs::Open(dir_.string()));
  Prefs::SetInt("Min", std::numeric_limits<int>::min());
  Prefs::SetInt("Max", std::numeric_limits<int>::max());
  Prefs::SetString("Text", "Ünïcode \t tab");
  Prefs::SetString("Empty", "");
  Prefs::SetFloat("Nan", std::numeric_limits<float>::quiet_NaN());
  for (size_t i = 0; i < std::size(floats); ++i) {
    Prefs::SetFloat("F" + std::to_string(i), floats[i]);
  }
  Prefs::Save();

  Prefs::UseMemoryOnly();
  ASSERT_TRUE(Prefs::Open(dir_.string()));
  EXPECT_EQ(Prefs::GetInt("Min"), std::numeric_limits<int>::min());
  EXPECT_EQ(Prefs::GetInt("Max"), std::numeric_limits<int>::max());
  EXPECT_EQ(Prefs::GetString("Text"), "Ünïcode \t tab");
  EXPECT_TRUE(Prefs::HasKey("Empty"));
  EXPECT_EQ(Prefs::GetString("Empty", "d"), "");
  EXPECT_TRUE(std::isnan(Prefs::GetFloat("Nan")));
  for (size_t i = 0; i < std::size(floats); ++i) {
    float back = Prefs::GetFloat("F" + std::to_string(i), 42.0f);
    EXPECT_EQ(back, floats[i]) << i;
    EXPECT_EQ(std::signbit(back), std::signbit(floats[i])) << i;
  }
}

TEST_F(PrefsTest, MissingFileStartsEmptyAndMemoryOnlyNeverWrites) {
  Prefs::SetInt("Stale", 1);
  ASSERT_TRUE(Prefs::Open((dir_ / "new").string()));
  EXPECT_TRUE(Prefs::Keys().empty());
  EXPECT_TRUE(Prefs::IsOpen());

  Prefs::UseMemoryOnly();
  Prefs::SetInt("Coin", 1);
  Prefs::Save();
  EXPECT_FALSE(fs::exists(dir_ / "new" / "prefs.json"));
}

TEST_F(PrefsTest, UnreadableFilesAreMovedAsideNeverOverwritten) {
  const std::string bad[] = {
      "{not json",
      "[1, 2]",
      R"({"Coin": 5})",
      R"({"Coin": ["int"]})",
      R"({"Coin": ["int", 1.5]})",
      R"({"Coin": ["int", 3000000000]})",
      R"({"Coin": ["long", 5]})",
      R"({"Name": ["text", 5]})",
      R"({"Speed": ["float", "fast"]})",
      R"({"Ok": ["int", 1], "Coin": ["int", 5, 6]})",
  };
  for (const std::string& text : bad) {
    SCOPED_TRACE(text);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Write(File(), text);
    LogCapture log;
    EXPECT_FALSE(Prefs::Open(dir_.string()));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(Prefs::Keys().empty());
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(Slurp(dir_ / "prefs.json.corrupt"), text);

    Prefs::SetInt("Coin", 9);
    Prefs::Save();
    EXPECT_EQ(Slurp(dir_ / "prefs.json.corrupt"), text);
    EXPECT_EQ(Slurp(File()), R"({"Coin": ["int", 9]})");
  }

  // A second bad file does not replace the first one set aside.
  Write(File(), "again bad");
  LogCapture log;
  EXPECT_FALSE(Prefs::Open(dir_.string()));
  EXPECT_EQ(Slurp(dir_ / "prefs.json.corrupt"), bad[std::size(bad) - 1]);
  EXPECT_EQ(Slurp(dir_ / "prefs.json.corrupt.1"), "again bad");
}

TEST_F(PrefsTest, WellFormedFileLoads) {
  Write(File(), R"({ "Coin": ["int", -5], "Lname": ["text", "Main Camera"],
                     "Speed": ["float", 2], "Tiny": ["float", 1E-07] })");
  ASSERT_TRUE(Prefs::Open(dir_.string()));
  EXPECT_EQ(Prefs::GetInt("Coin"), -5);
  EXPECT_EQ(Prefs::GetString("Lname"), "Main Camera");
  EXPECT_EQ(Prefs::GetFloat("Speed"), 2.0f);
  EXPECT_EQ(Prefs::GetFloat("Tiny"), 1e-7f);
}

}  // namespace
}  // namespace engine
