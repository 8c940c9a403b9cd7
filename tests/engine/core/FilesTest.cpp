#include "engine/core/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A scratch tree: ROOT/data is the data folder, ROOT/Documents the document folder beside it,
// ROOT/outside a folder game code must never reach.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/trio-files-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    data_ = (root_ / "data").string();
    Paths::SetDataFolder(data_ + "/");
    fs::create_directories(root_ / "outside");
    std::ofstream(root_ / "outside" / "secret.txt") << "secret";
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
  std::string data_;
};

TEST_F(FilesTest, FoldersAreAbsoluteAndCreated) {
  EXPECT_EQ(Paths::DataFolder(), data_);  // no trailing slash
  EXPECT_TRUE(fs::is_directory(data_));
  EXPECT_EQ(Paths::DocumentFolder(), (root_ / "Documents").string());
  EXPECT_TRUE(fs::is_directory(root_ / "Documents"));
}

TEST_F(FilesTest, WritesAndReadsInBothRoots) {
  std::string save = data_ + "/../Documents/slot1/save.txt";
  ASSERT_TRUE(Files::WriteText(save, "level=3\n"));
  std::string text;
  ASSERT_TRUE(Files::ReadText(save, text, 64));
  EXPECT_EQ(text, "level=3\n");
  EXPECT_TRUE(Files::Exists(save));
  EXPECT_TRUE(Files::DirectoryExists(Paths::DocumentFolder() + "/slot1"));

  const std::vector<uint8_t> bytes = {0, 1, 255, 10, 0};
  ASSERT_TRUE(Files::WriteBytes(data_ + "/a/b/blob.bin", bytes));
  std::vector<uint8_t> back;
  ASSERT_TRUE(Files::ReadBytes(data_ + "/a/b/blob.bin", back, 64));
  EXPECT_EQ(back, bytes);

  EXPECT_FALSE(Files::ReadText(data_ + "/missing.txt", text, 64));
  EXPECT_EQ(text, "level=3\n");  // untouched on failure
  EXPECT_FALSE(Files::Exists(data_ + "/a"));  // a folder is not a file
}

TEST_F(FilesTest, AppendTextAddsAtTheEndAndRefusesOutside) {
  std::string log = data_ + "/logs/NetworkBPS_2026.12.29.03.00.log";
  EXPECT_TRUE(Files::AppendText(log, "00000001: Full: 0\n"));  // file and folder made
  EXPECT_TRUE(Files::AppendText(log, "00000002: Full: 8\n"));
  EXPECT_EQ(Slurp(log), "00000001: Full: 0\n00000002: Full: 8\n");
  LogCapture capture;
  EXPECT_FALSE(Files::AppendText((root_ / "outside" / "secret.txt").string(), "x"));
  EXPECT_FALSE(Files::AppendText("NetworkBPS.log", "x")) << "the working folder is not the data folder";
  EXPECT_FALSE(Files::AppendText(data_ + "/logs", "x")) << "a folder";
  EXPECT_EQ(Slurp(root_ / "outside" / "secret.txt"), "secret");
  EXPECT_EQ(capture.Count(LogLevel::Error), 3);
}

TEST_F(FilesTest, AtomicWriteLeavesOnlyTheFile) {
  std::string path = data_ + "/config.txt";
  ASSERT_TRUE(Files::WriteText(path, "old"));
  ASSERT_TRUE(Files::WriteText(path, "new"));
  EXPECT_EQ(Slurp(path), "new");
  EXPECT_EQ(Files::List(data_), std::vector<std::string>{"config.txt"});

  // A write that cannot land (a folder is in the way) keeps the folder and leaves no temporary.
  ASSERT_TRUE(Files::CreateDirectory(data_ + "/busy"));
  ASSERT_TRUE(Files::WriteText(data_ + "/busy/inner.txt", "x"));
  LogCapture log;
  EXPECT_FALSE(Files::WriteText(data_ + "/busy", "text"));
  EXPECT_TRUE(fs::is_directory(data_ + "/busy"));
  EXPECT_EQ(Files::List(data_), (std::vector<std::string>{"busy", "config.txt"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(FilesTest, RefusesPathsOutsideTheRoots) {
  fs::create_directory_symlink(root_ / "outside", fs::path(data_) / "link");
  fs::create_symlink(root_ / "outside" / "secret.txt", fs::path(data_) / "filelink.txt");
  fs::create_directories(root_ / "data2");
  const std::string refused[] = {
      data_ + "/../outside/secret.txt",
      data_ + "/sub/../../outside/secret.txt",
      (root_ / "outside" / "secret.txt").string(),
      data_ + "2/x.txt",  // shares the data folder's name as a prefix
      data_ + "/link/secret.txt",
      data_ + "/link/new.txt",
      "/etc/hostname",
      "secret.txt",  // relative: taken from the working directory
      "",
  };
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Files::IsAllowed(path));
    LogCapture log;
    std::string text;
    EXPECT_FALSE(Files::ReadText(path, text, 64));
    EXPECT_FALSE(Files::WriteText(path, "pwned"));
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_FALSE(Files::Rename(data_ + "/nothing", path));
    EXPECT_TRUE(Files::List(path).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    EXPECT_TRUE(log.Contains(path, LogLevel::Error));
  }
  EXPECT_EQ(Slurp(root_ / "outside" / "secret.txt"), "secret");
  EXPECT_FALSE(fs::exists(root_ / "outside" / "new.txt"));
  EXPECT_TRUE(fs::is_empty(root_ / "data2"));

  // A link to outside is never read through; its target stays out of reach.
  {
    std::string text;
    LogCapture log;
    EXPECT_FALSE(Files::ReadText(data_ + "/filelink.txt", text, 64));
    EXPECT_FALSE(Files::Exists(data_ + "/filelink.txt"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
  }
  // The link itself lives inside: deleting it removes the link, not what it points at.
  EXPECT_TRUE(Files::Delete(data_ + "/filelink.txt"));
  EXPECT_TRUE(fs::exists(root_ / "outside" / "secret.txt"));
  EXPECT_TRUE(Files::DeleteRecursive(data_ + "/link"));
  EXPECT_TRUE(fs::exists(root_ / "outside" / "secret.txt"));
}

// A write changes only the file it names: a link planted at that name (to a file of the other
// root, or to one outside) is replaced by a whole write and refused by an append.
TEST_F(FilesTest, WritesReplaceALinkAtTheirNameAndNeverWriteThroughIt) {
  fs::create_directories(root_ / "Documents");
  std::ofstream(fs::path(data_) / "prefs.json") << "prefs";
  struct Target {
    const char* name;
    fs::path file;
  } targets[] = {{"inside", fs::path(data_) / "prefs.json"}, {"outside", root_ / "outside" / "secret.txt"}};
  struct Writer {
    const char* name;
    std::function<bool(const std::string&)> write;
    bool replaces;
  } writers[] = {
      {"WriteText", [](const std::string& p) { return Files::WriteText(p, "save"); }, true},
      {"WriteBytes",
       [](const std::string& p) {
         const std::vector<uint8_t> b = {'s', 'a', 'v', 'e'};
         return Files::WriteBytes(p, b);
       },
       true},
      {"AppendText", [](const std::string& p) { return Files::AppendText(p, "save"); }, false},
  };
  const fs::path at = root_ / "Documents" / "MySavedGame.game";
  for (const Target& t : targets) {
    for (const Writer& w : writers) {
      SCOPED_TRACE(std::string(w.name) + " through a link " + t.name);
      fs::remove(at);
      fs::create_symlink(t.file, at);
      const std::string before = Slurp(t.file);
      LogCapture log;
      EXPECT_EQ(w.write(at.string()), w.replaces);
      EXPECT_EQ(Slurp(t.file), before);
      EXPECT_EQ(fs::is_symlink(at), !w.replaces);
      if (w.replaces) {
        EXPECT_EQ(Slurp(at), "save");
      }
    }
  }
}

// A read states the most its format holds: one byte more is refused before anything is read
// (a huge sparse file costs nothing), and the output keeps what it held.
TEST_F(FilesTest, ReadsRefuseMoreThanTheirLimitBeforeReading) {
  const fs::path file = fs::path(data_) / "save.game";
  std::ofstream(file) << "12345678";
  std::string text = "kept";
  std::vector<uint8_t> bytes = {9};
  EXPECT_TRUE(Files::ReadText(file.string(), text, 8));
  EXPECT_EQ(text, "12345678");
  EXPECT_TRUE(Files::ReadBytes(file.string(), bytes, 8));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{'1', '2', '3', '4', '5', '6', '7', '8'}));
  text = "kept";
  bytes = {9};
  LogCapture log;
  EXPECT_FALSE(Files::ReadText(file.string(), text, 7));
  EXPECT_FALSE(Files::ReadBytes(file.string(), bytes, 7));
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(bytes, std::vector<uint8_t>{9});
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("larger than 7 bytes", LogLevel::Error));
  fs::resize_file(file, size_t{1} << 40);
  EXPECT_FALSE(Files::ReadBytes(file.string(), bytes, size_t{1} << 20));
  EXPECT_TRUE(log.Contains("larger than 1 MiB", LogLevel::Error));
}

// A damaged file goes aside under a name no earlier one holds; a link is moved as the link.
TEST_F(FilesTest, SetAsideNeverReplacesAnEarlierFile) {
  const std::string save = data_ + "/save.game";
  for (const char* bytes : {"first", "second", "third"}) {
    std::ofstream(save) << bytes;
    ASSERT_TRUE(Files::SetAside(save));
    EXPECT_FALSE(fs::exists(save));
  }
  EXPECT_EQ(Slurp(save + ".corrupt"), "first");
  EXPECT_EQ(Slurp(save + ".corrupt.1"), "second");
  EXPECT_EQ(Slurp(save + ".corrupt.2"), "third");

  fs::create_symlink(root_ / "outside" / "secret.txt", data_ + "/link.game");
  auto aside = Files::SetAside(data_ + "/link.game");
  ASSERT_TRUE(aside);
  EXPECT_TRUE(fs::is_symlink(*aside));
  EXPECT_EQ(Slurp(root_ / "outside" / "secret.txt"), "secret");

  LogCapture log;
  EXPECT_FALSE(Files::SetAside(data_ + "/missing.game"));
  EXPECT_FALSE(Files::SetAside((root_ / "outside" / "secret.txt").string()));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(fs::exists(root_ / "outside" / "secret.txt"));
}

TEST_F(FilesTest, NormalisedPathsInsideAreAllowed) {
  EXPECT_TRUE(Files::IsAllowed(data_));
  EXPECT_TRUE(Files::IsAllowed(data_ + "/x/../y.txt"));
  EXPECT_TRUE(Files::IsAllowed(data_ + "//deep/./er/file"));
  EXPECT_TRUE(Files::IsAllowed(data_ + "/../Documents/a.txt"));
  // A link from the documents into the data folder stays inside.
  fs::create_directories(root_ / "Documents");
  fs::create_directory_symlink(data_, root_ / "Documents" / "toData");
  EXPECT_TRUE(Files::WriteText(Paths::DocumentFolder() + "/toData/via.txt", "ok"));
  EXPECT_EQ(Slurp(fs::path(data_) / "via.txt"), "ok");
}

TEST_F(FilesTest, DeleteRenameAndList) {
  ASSERT_TRUE(Files::WriteText(data_ + "/b.txt", "b"));
  ASSERT_TRUE(Files::WriteText(data_ + "/a.txt", "a"));
  ASSERT_TRUE(Files::CreateDirectory(data_ + "/c/d"));
  EXPECT_EQ(Files::List(data_), (std::vector<std::string>{"a.txt", "b.txt", "c"}));

  ASSERT_TRUE(Files::Rename(data_ + "/a.txt", data_ + "/../Documents/moved/a.txt"));
  EXPECT_FALSE(Files::Exists(data_ + "/a.txt"));
  EXPECT_EQ(Slurp(root_ / "Documents" / "moved" / "a.txt"), "a");
  ASSERT_TRUE(Files::Rename(data_ + "/b.txt", Paths::DocumentFolder() + "/moved/a.txt"));
  EXPECT_EQ(Slurp(root_ / "Documents" / "moved" / "a.txt"), "b");  // replaced

  LogCapture log;
  EXPECT_FALSE(Files::Delete(data_ + "/c"));  // not empty
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(Files::DeleteRecursive(data_ + "/c"));
  EXPECT_FALSE(Files::DirectoryExists(data_ + "/c"));
  EXPECT_FALSE(Files::Delete(data_ + "/c"));  // nothing left to remove
  EXPECT_TRUE(Files::List(data_ + "/missing").empty());

  log.Clear();
  EXPECT_FALSE(Files::DeleteRecursive(data_));
  EXPECT_FALSE(Files::DeleteRecursive(data_ + "/../Documents"));
  EXPECT_TRUE(fs::exists(root_ / "Documents" / "moved" / "a.txt"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(FilesTest, ReadOutsideTextHasNoRootCheck) {
  std::string text;
  ASSERT_TRUE(Files::ReadOutsideText((root_ / "outside" / "secret.txt").string(), text));
  EXPECT_EQ(text, "secret");
  EXPECT_FALSE(Files::ReadOutsideText((root_ / "outside" / "none.txt").string(), text));
}


TEST_F(FilesTest, ScriptReadsTakeOnlyBoundedRegularFilesAndSayWhy) {
  const fs::path dir = root_ / "outside";
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "endless");
  std::ofstream(dir / "big") << "12345678";
  struct Case {
    const char* name;
    const char* why;
  } cases[] = {{"pipe", "not a regular file"}, {"endless", "not a regular file"}, {".", "is a folder"},
               {"big", "larger than 4 bytes"}, {"none", ""}};
  for (const Case& c : cases) {
    std::string text = "kept", why;
    LogCapture log;
    EXPECT_FALSE(Files::ReadOutsideText((dir / c.name).string(), text, why, 4)) << c.name;
    EXPECT_EQ(why, c.why) << c.name;
    EXPECT_EQ(text, "kept") << c.name;
    EXPECT_TRUE(log.Lines().empty()) << c.name;
  }
  std::string text, why;
  EXPECT_TRUE(Files::ReadOutsideText((dir / "big").string(), text, why, 8));
  EXPECT_EQ(text, "12345678");
}

// A save killed between its write and its rename leaves a temporary file; the next save of the
// same file removes it, and those of other files and of live writers stay.
TEST_F(FilesTest, AWriteSweepsTheStaleTemporariesOfItsFile) {
  pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const fs::path folder(data_);
  const fs::path stale = folder / (".save.game.tmp." + std::to_string(child) + ".3");
  const fs::path other = folder / (".other.game.tmp." + std::to_string(child) + ".3");
  const fs::path live = folder / ".save.game.tmp.1.0";
  for (const fs::path& p : {stale, other, live}) std::ofstream(p) << "partial";
  ASSERT_TRUE(Files::WriteText(data_ + "/save.game", "whole"));
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(other));
  EXPECT_TRUE(fs::exists(live));
  EXPECT_EQ(Slurp(folder / "save.game"), "whole");
}

}  // namespace
}  // namespace engine
