/*
 * Exercises a process-wide store of typed preferences, both in memory and through its JSON file.
 * The fixture gives each test a fresh temporary folder and detaches the store from any file before
 * and after, because the store outlives a single test. Most of the file tests follow one path:
 * open a folder, change entries, save, then compare the raw bytes or open again and read the
 * values back. The others put damaged, oversized, linked or leftover files in the folder first and
 * check what opening and saving do to them. Errors are observed through a log capture created just
 * before the call under test.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string, so comparing with non-empty text also shows that the file exists.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary that closes at the end of the statement, so the text is flushed before
// the caller's next step. Existing content is replaced.
void Write(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/trio-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    Prefs::UseMemoryOnly();
  }
  void TearDown() override {
    // Detach first, so the store is no longer tied to a folder that is about to be deleted.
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
  // Keys come back sorted, not in the order they were set: Speed was set before Lname.
  EXPECT_EQ(Prefs::Keys(), (std::vector<std::string>{"Coin", "Lname", "Speed"}));
}

TEST_F(PrefsTest, SetReplacesValueAndType) {
  Prefs::SetInt("Level", 3);
  Prefs::SetString("Level", "3");
  // A key holds one value of one type. The text "3" is not parsed, so the int read falls back to
  // -1.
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
  // Entries are written in key order, so Coin leads although Lname was set first. Each value
  // carries its type name, which is what keeps 5 an int on the next load.
  EXPECT_EQ(Slurp(File()),
            R"({"Coin": ["int", 5], "Lname": ["text", "Main Camera"], "Speed": ["float", 1.5]})");
  EXPECT_EQ(fs::directory_iterator(dir_)->path().filename(), "prefs.json");  // no temporary left
  // Exactly one entry makes the check above conclusive, since a directory iterator promises no
  // order.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  Prefs::DeleteAll();
  Prefs::SetFloat("F", 0.1f);
  Prefs::SetString("Quote", "say \"hi\"\n");
  Prefs::Save();
  // In a raw string \" and \n are two characters each, so this expects the escaped forms in the
  // file. 0.1f is written in its short form, not as 0.100000001.
  EXPECT_EQ(Slurp(File()), R"({"F": ["float", 0.1], "Quote": ["text", "say \"hi\"\n"]})");
}

TEST_F(PrefsTest, SurvivesARestart) {
  // Values that a careless text form would lose: a third needs all its digits, zero has a sign,
  // and the largest finite and smallest subnormal floats sit at the ends of the range. Infinity,
  // like the NaN below, has no JSON number at all.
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

  // Leaving the file and opening it again stands in for a restart, so the values below have to
  // come from disk.
  Prefs::UseMemoryOnly();
  ASSERT_TRUE(Prefs::Open(dir_.string()));
  EXPECT_EQ(Prefs::GetInt("Min"), std::numeric_limits<int>::min());
  EXPECT_EQ(Prefs::GetInt("Max"), std::numeric_limits<int>::max());
  EXPECT_EQ(Prefs::GetString("Text"), "Ünïcode \t tab");
  EXPECT_TRUE(Prefs::HasKey("Empty"));
  // A stored empty string is a value, so the default "d" must not take its place.
  EXPECT_EQ(Prefs::GetString("Empty", "d"), "");
  EXPECT_TRUE(std::isnan(Prefs::GetFloat("Nan")));
  for (size_t i = 0; i < std::size(floats); ++i) {
    // 42 is not among the stored values, so a lost key cannot pass as a match.
    float back = Prefs::GetFloat("F" + std::to_string(i), 42.0f);
    EXPECT_EQ(back, floats[i]) << i;
    // -0.0f equals 0.0f under ==, so the sign needs its own check.
    EXPECT_EQ(std::signbit(back), std::signbit(floats[i])) << i;
  }
}

TEST_F(PrefsTest, MissingFileStartsEmptyAndMemoryOnlyNeverWrites) {
  Prefs::SetInt("Stale", 1);
  // Opening replaces what memory held: Stale is gone even though there was no file to load.
  ASSERT_TRUE(Prefs::Open((dir_ / "new").string()));
  EXPECT_TRUE(Prefs::Keys().empty());
  EXPECT_TRUE(Prefs::IsOpen());

  Prefs::UseMemoryOnly();
  Prefs::SetInt("Coin", 1);
  Prefs::Save();
  EXPECT_FALSE(fs::exists(dir_ / "new" / "prefs.json"));
}

TEST_F(PrefsTest, UnreadableFilesAreMovedAsideKeepingTheEntriesThatRead) {
  // kept lists the keys that survive, in sorted order, and badEntries the keys the log must name.
  // Both are empty when the text as a whole is not a JSON object, because then there is no entry
  // to name.
  struct Case {
    std::string text;
    std::vector<std::string> kept;
    std::vector<std::string> badEntries;
  };
  // An entry must be a pair of a known type name and a value that fits it. 1.5 is no int,
  // 3000000000 is above the int maximum of 2147483647, and a third element spoils the pair. One
  // bad entry does not take its good neighbours with it.
  const Case cases[] = {
      {"{not json", {}, {}},
      {"[1, 2]", {}, {}},
      {R"({"Coin": 5})", {}, {"Coin"}},
      {R"({"Coin": ["int"]})", {}, {"Coin"}},
      {R"({"Coin": ["int", 1.5]})", {}, {"Coin"}},
      {R"({"Coin": ["int", 3000000000]})", {}, {"Coin"}},
      {R"({"Coin": ["long", 5]})", {}, {"Coin"}},
      {R"({"Name": ["text", 5]})", {}, {"Name"}},
      {R"({"Speed": ["float", "fast"]})", {}, {"Speed"}},
      {R"({"Ok": ["int", 1], "Coin": ["int", 5, 6]})", {"Ok"}, {"Coin"}},
      {R"({"Gold": ["int", "x"], "Lname": ["text", "Main Camera"], "Level": ["int", 7],
           "Map": ["text"]})",
       {"Level", "Lname"},
       {"Gold", "Map"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh folder for each case keeps the plain .corrupt name free. With an older one present
    // the file would get a numbered name instead, as the end of this test shows.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Write(File(), c.text);
    LogCapture log;
    // False reports the damage, yet the store is attached to the folder: the save further down
    // does write a file.
    EXPECT_FALSE(Prefs::Open(dir_.string()));
    EXPECT_EQ(Prefs::Keys(), c.kept);
    for (const std::string& key : c.badEntries)
      EXPECT_TRUE(log.Contains("entry \"" + key + "\"", LogLevel::Error)) << key;
    EXPECT_TRUE(log.Contains("moved to", LogLevel::Error));
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(Slurp(dir_ / "prefs.json.corrupt"), c.text);

    // The next save writes what was kept and leaves the file set aside alone.
    Prefs::SetInt("Coin", 9);
    Prefs::Save();
    EXPECT_EQ(Slurp(dir_ / "prefs.json.corrupt"), c.text);
    ASSERT_TRUE(Prefs::Open(dir_.string()));
    std::vector<std::string> expected = c.kept;
    expected.push_back("Coin");
    // Keys are returned sorted, so Coin has to move ahead of Level and Lname in the last case.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Prefs::Keys(), expected);
    EXPECT_EQ(Prefs::GetInt("Coin"), 9);
  }
  // The store still holds the last case here, so this checks the values of its kept entries and
  // not just their keys.
  EXPECT_EQ(Prefs::GetInt("Level"), 7);
  EXPECT_EQ(Prefs::GetString("Lname"), "Main Camera");

  // A second bad file does not replace the first one set aside.
  Write(File(), "again bad");
  LogCapture log;
  EXPECT_FALSE(Prefs::Open(dir_.string()));
  EXPECT_EQ(Slurp(dir_ / "prefs.json.corrupt"), cases[std::size(cases) - 1].text);
  EXPECT_EQ(Slurp(dir_ / "prefs.json.corrupt.1"), "again bad");
}

TEST_F(PrefsTest, ManyBadEntriesAreNamedUpToTenThenCounted) {
  std::string text = "{";
  // K0 to K24 hold a bare 1 instead of a pair, so all 25 are bad. Ten are named and 25 - 10 = 15
  // are left for the count.
  for (int i = 0; i < 25; ++i) text += "\"K" + std::to_string(i) + "\": 1, ";
  text += "\"Good\": [\"int\", 1]}";
  Write(File(), text);
  LogCapture log;
  EXPECT_FALSE(Prefs::Open(dir_.string()));
  EXPECT_EQ(Prefs::Keys(), std::vector<std::string>{"Good"});
  // Ten names and the count make eleven lines, which leaves room for one more about the file
  // itself.
  EXPECT_LE(log.Count(LogLevel::Error), 12);
  EXPECT_TRUE(log.Contains("15 more entries skipped", LogLevel::Error));
}

// What cannot be a preference file is refused at once and left where it is; the store stays in
// memory so that no save replaces it.
TEST_F(PrefsTest, OnlyARegularFileOfBoundedSizeIsRead) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;
  };
  // Reading the first would never end, and a plain open of the pipe for reading would wait for a
  // writer, so the kind of file has to be known before its content is read.
  const Case cases[] = {
      {"endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "not a regular file"},
      {"named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "not a regular file"},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder"},
      {"oversized file",
       [](const fs::path& p) {
         Write(p, "{}");
         // One byte over the limit, the smallest size that must be refused.
         fs::resize_file(p, Prefs::kFileLimit + 1);
       },
       "larger than 4 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.make(File());
    // Set before the failed open, so the empty key list below shows that a refusal also clears the
    // old entries.
    Prefs::SetInt("Coin", 3);
    LogCapture log;
    EXPECT_FALSE(Prefs::Open(dir_.string()));
    EXPECT_TRUE(log.Contains(c.reason, LogLevel::Error)) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_TRUE(Prefs::Keys().empty());
    Prefs::SetInt("Coin", 4);
    Prefs::Save();
    // symlink_status looks at the link itself and does not follow it to the device.
    EXPECT_TRUE(fs::exists(fs::symlink_status(File())));
    EXPECT_FALSE(fs::exists(dir_ / "prefs.json.corrupt"));
  }
  // The last case leaves its file behind, and its unchanged size shows that the save did not touch
  // it.
  EXPECT_EQ(fs::file_size(File()), Prefs::kFileLimit + 1);
}

// What a save writes, the next run reads: a store grown past the file's limit keeps the last
// file that can be read back instead of writing one that cannot.
TEST_F(PrefsTest, ASaveLargerThanTheFileMayHoldKeepsTheLastFile) {
  ASSERT_TRUE(Prefs::Open(dir_.string()));
  Prefs::SetInt("Gold", 7);
  Prefs::Save();
  const std::string saved = Slurp(File());
  // The value alone fills the limit, so the key, type name and quotes around it push the file
  // over.
  Prefs::SetString("Big", std::string(Prefs::kFileLimit, 'x'));
  LogCapture log;
  Prefs::Save();
  EXPECT_TRUE(log.Contains("save refused", LogLevel::Error));
  EXPECT_EQ(Slurp(File()), saved);
  // A refused save is not final: once the large entry is gone, saving works again with the
  // remaining ones.
  Prefs::DeleteKey("Big");
  Prefs::Save();
  ASSERT_TRUE(Prefs::Open(dir_.string()));
  EXPECT_EQ(Prefs::GetInt("Gold"), 7);
}

// A link planted at prefs.json is read through once, then replaced by the saved file: the file
// it pointed at keeps its bytes.
TEST_F(PrefsTest, SavesReplaceALinkAtTheFileInsteadOfWritingThroughIt) {
  const fs::path other = dir_ / "MySavedGame.game";
  Write(other, "{\"Gold\": [\"int\", 1]}");
  // The relative target resolves against the link's own folder, so it names the file written
  // above.
  fs::create_symlink("MySavedGame.game", File());
  ASSERT_TRUE(Prefs::Open(dir_.string()));
  Prefs::SetInt("Gold", 2);
  Prefs::Save();
  EXPECT_FALSE(fs::is_symlink(File()));
  EXPECT_EQ(Slurp(other), "{\"Gold\": [\"int\", 1]}");
  ASSERT_TRUE(Prefs::Open(dir_.string()));
  EXPECT_EQ(Prefs::GetInt("Gold"), 2);
}

// Sums are clamped instead of wrapping. INT32_MAX - 10 plus 10000 would pass the maximum by 9990
// and stops at INT32_MAX. An absent key, or one holding another type, counts as def: 1 added to a
// default of 1 gives 2.
TEST_F(PrefsTest, AddIntStopsAtTheEndsOfTheIntRange) {
  struct Case {
    const char* what;
    std::function<void()> before;
    int amount, def, expect;
  } cases[] = {
      {"absent key starts at the default", [] {}, 5, 0, 5},
      {"absent key with its own default", [] {}, 1, 1, 2},
      {"one coin at the maximum", [] { Prefs::SetInt("Gold", INT32_MAX); }, 2, 0, INT32_MAX},
      {"a big grant near the maximum", [] { Prefs::SetInt("Gold", INT32_MAX - 10); }, 10000, 0, INT32_MAX},
      {"a loss at the minimum", [] { Prefs::SetInt("Gold", INT32_MIN); }, -1, 0, INT32_MIN},
      {"a float under the key counts as the default", [] { Prefs::SetFloat("Gold", 3.5f); }, 1, 0, 1},
  };
  for (const Case& c : cases) {
    Prefs::DeleteAll();
    c.before();
    EXPECT_EQ(Prefs::AddInt("Gold", c.amount, c.def), c.expect) << c.what;
    // The returned sum must also be the stored one. The -1 default would reveal a key that was
    // left missing or still held a float.
    EXPECT_EQ(Prefs::GetInt("Gold", -1), c.expect) << c.what;
  }
}

// A pid that has just exited and been reaped: a writer killed before its rename.
pid_t DeadPid() {
  pid_t child = ::fork();
  // _exit skips the exit handlers and stream flushing that the child inherited from the test
  // process. The wait that follows matters too: until it is reaped, an exited child still occupies
  // its pid.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(PrefsTest, TemporariesOfKilledSavesAreSweptOnOpenAndSave) {
  // Builds the name of a save's temporary, such as .prefs.json.tmp.123.0 for pid 123 and number 0.
  auto temp = [&](const std::string& file, long pid, int n) {
    return dir_ / ("." + file + ".tmp." + std::to_string(pid) + "." + std::to_string(n));
  };
  pid_t dead = DeadPid();
  // A temporary is stale when its process is gone. One with this process's own pid is stale too if
  // no save is using it, and none is running here.
  const fs::path stale[] = {temp("prefs.json", dead, 0), temp("prefs.json", dead, 17),
                            temp("prefs.json", ::getpid(), 999999)};
  // Pid 1 exists for as long as the system runs. The other three do not fit the pattern: another
  // file's name, a pid that is not a number, and no leading dot or pid.
  const fs::path kept[] = {temp("prefs.json", 1, 0),  // a live process may be writing it
                           temp("save.dat", dead, 0), dir_ / ".prefs.json.tmp.x.0",
                           dir_ / "prefs.json.tmp"};
  for (const fs::path& p : stale) Write(p, "{}");
  for (const fs::path& p : kept) Write(p, "{}");
  ASSERT_TRUE(Prefs::Open(dir_.string()));
  for (const fs::path& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
  for (const fs::path& p : kept) EXPECT_TRUE(fs::exists(p)) << p;

  // The store is already open, so only the save can sweep this one.
  Write(stale[0], "{}");
  Prefs::SetInt("Coin", 1);
  Prefs::Save();
  EXPECT_FALSE(fs::exists(stale[0]));
  for (const fs::path& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
  EXPECT_EQ(Slurp(File()), R"({"Coin": ["int", 1]})");
}

TEST_F(PrefsTest, ConcurrentSavesLeaveTheLastSnapshotOnDisk) {
  ASSERT_TRUE(Prefs::Open(dir_.string()));
  for (int round = 0; round < 200; ++round) {
    // Each round stores two different numbers, 6 and 7 in round 3, so the file shows whose
    // snapshot it holds. Either thread may set last, but a slower save must not put an older
    // snapshot over a newer one. After both joins the file has to match memory.
    std::thread a([round] {
      Prefs::SetInt("Gen", 2 * round);
      Prefs::Save();
    });
    std::thread b([round] {
      Prefs::SetInt("Gen", 2 * round + 1);
      Prefs::Save();
    });
    a.join();
    b.join();
    ASSERT_EQ(Slurp(File()), "{\"Gen\": [\"int\", " + std::to_string(Prefs::GetInt("Gen")) + "]}")
        << "round " << round;
  }
}

TEST_F(PrefsTest, WellFormedFileLoads) {
  // Accepts more than a save writes: extra spaces and line breaks, a float given as the whole
  // number 2, and an exponent with a capital E and a leading zero.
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
