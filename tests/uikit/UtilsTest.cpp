// The document folder's text files and photos, with names that try to leave the folder refused;
// text resources, photo keys, and the shared atlas tables.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "UikitTestSupport.h"
#include "engine/core/Calendar.h"
#include "engine/core/Files.h"
#include "uikit/ButtonsTexturePosition.h"
#include "uikit/DialogTexturePosition.h"
#include "uikit/Utils.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::Rect;
using engine::Vector2;

// Reads the raw bytes with no line-end conversion. A file that cannot be opened gives an empty
// string, not a failure.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// DATA is root/data, so the document folder is root/Documents.
class UtilsTest : public ::testing::Test {
 protected:
  // Every test gets a folder of its own. Only the root is made here; the document folder's path is
  // worked out, but the folder itself is left for Utils to create.
  void SetUp() override {
    uikit_test::ResetToolkit();
    // mkdtemp overwrites the six X's in place, so this must be a writable array and root can be
    // taken from it only after the call.
    char tmpl[] = "/tmp/trio-uikit-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root = fs::path(tmpl);
    engine::Paths::SetDataFolder((root / "data").string());
    docs = root / "Documents";
  }
  void TearDown() override {
    engine::Calendar::SetNowForTests({});
    engine::Resources::ClearForTests();
    fs::remove_all(root);
  }
  fs::path root, docs;
};

TEST_F(UtilsTest, TextFilesRoundTripInsideTheDocumentFolder) {
  EXPECT_EQ(fs::path(Utils::SavePath()), docs);
  EXPECT_TRUE(fs::is_directory(docs));

  const std::string text = "volume 0.5\nname Jos\xc3\xa9\n";
  Utils::FileSaveString("Options.dat", text);
  EXPECT_EQ(Slurp(docs / "Options.dat"), text);
  std::string back = "old";
  Utils::FileGetString("Options.dat", back);
  EXPECT_EQ(back, text);

  // back still holds the long text, so the read has to replace it with nothing; an empty file
  // differs from a missing one, which leaves the string alone.
  Utils::FileSaveString("Options.dat", "");  // overwritten, now empty
  Utils::FileGetString("Options.dat", back);
  EXPECT_EQ(back, "");

  // A missing file leaves the caller's text and logs nothing.
  LogCapture log;
  std::string kept = "kept";
  Utils::FileGetString("Missing.dat", kept);
  EXPECT_EQ(kept, "kept");
  EXPECT_TRUE(log.Lines().empty());

  // A file in a subfolder needs the folder.
  Utils::FileSaveString("Avatar/list.txt", "x");
  EXPECT_TRUE(log.Contains("Save" + Utils::SavePath() + "/Avatar/list.txt error", LogLevel::Error));
  EXPECT_FALSE(fs::exists(docs / "Avatar"));
  EXPECT_TRUE(Utils::CreateDocumentSubDir("Avatar"));
  EXPECT_FALSE(Utils::CreateDocumentSubDir("Avatar"));  // exists already
  Utils::FileSaveString("Avatar/list.txt", "x");
  Utils::FileGetString("Avatar/list.txt", kept);
  EXPECT_EQ(kept, "x");

  // A folder is no file: nothing is read.
  log.Clear();
  Utils::FileGetString("Avatar", kept);
  EXPECT_EQ(kept, "x");

  Utils::DeleteDocumentDir("Avatar");
  EXPECT_FALSE(fs::exists(docs / "Avatar"));
  Utils::DeleteDocumentDir("Avatar");  // gone already: nothing happens
  EXPECT_TRUE(fs::exists(docs / "Options.dat"));
}

TEST_F(UtilsTest, NamesThatLeaveTheDocumentFolderAreRefused) {
  ASSERT_EQ(fs::path(Utils::SavePath()), docs);  // made on first use
  fs::create_directories(root / "outside");
  // The link lies inside the document folder but leads out of it, so "link/in.txt" can be told
  // apart only by resolving the path, not by reading the name.
  fs::create_directory_symlink(root / "outside", docs / "link");
  std::ofstream(root / "data" / "prefs.json") << "{}";
  std::ofstream(docs / "MySavedGame.game") << "save";

  // Empty and "." mean the folder itself, which a delete would wipe. "a/../../escape.txt" steps
  // into a, back, then up once more, ending at root/escape.txt.
  const std::vector<std::string> names = {
      "",       ".",           "..",          "../escape.txt", "a/../../escape.txt",
      "/tmp/x", "link/in.txt", "link/../../escape.txt",        "../data/prefs.json",
  };
  for (const std::string& name : names) {
    LogCapture log;
    Utils::FileSaveString(name, "evil");
    std::string content = "untouched";
    Utils::FileGetString(name, content);
    EXPECT_EQ(content, "untouched") << name;
    EXPECT_FALSE(Utils::CreateDocumentSubDir(name)) << name;
    Utils::DeleteDocumentDir(name);
    // Photos go one level down, into Avatar, so it takes two steps up to get out of the document
    // folder.
    Utils::AvataTakePhotoWin32("../../" + name);
    // Five calls are made per name and at least four errors must be logged, so one of them may
    // refuse quietly.
    EXPECT_GE(log.Count(LogLevel::Error), 4) << name;
    EXPECT_TRUE(log.Contains("refused", LogLevel::Error)) << name;
  }
  EXPECT_FALSE(fs::exists(root / "escape.txt"));
  EXPECT_FALSE(fs::exists(root / "outside" / "in.txt"));
  EXPECT_EQ(Slurp(root / "data" / "prefs.json"), "{}");
  EXPECT_EQ(Slurp(docs / "MySavedGame.game"), "save");  // the folder survived every delete
  EXPECT_TRUE(fs::exists(root / "outside"));
  EXPECT_TRUE(fs::exists(root / "data"));
}

TEST_F(UtilsTest, PhotosOfTheScreen) {
  engine::Screen::SetSize(96, 64);
  LogCapture log;
  Utils::AvataTakePhoto("k1");  // no "Avatar" folder yet
  EXPECT_TRUE(log.Contains("AvataTakePhotoWin32 error", LogLevel::Error));
  EXPECT_FALSE(fs::exists(docs / "Avatar"));

  ASSERT_TRUE(Utils::CreateDocumentSubDir("Avatar"));
  log.Clear();
  Utils::AvataTakePhoto("k1");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  const std::string png = Slurp(docs / "Avatar" / "k1_photo.png");
  // A PNG opens with an 8-byte signature and a 25-byte IHDR chunk, 33 bytes together, so every
  // index read below is in range.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // PNG numbers are big-endian. The casts keep a byte above 127 from turning negative before the
  // shift. The width starts at 16: 8 bytes of signature, 4 of chunk length, 4 of chunk type.
  auto be32 = [&](size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) |
           (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_EQ(be32(16), 96u);  // IHDR width, height, 8-bit RGB
  EXPECT_EQ(be32(20), 64u);
  EXPECT_EQ(png[24], 8);
  EXPECT_EQ(png[25], 2);

  Utils::AvataTakeTempPhoto();
  EXPECT_TRUE(fs::exists(root / "data" / "TempPhoto.png"));
}

TEST_F(UtilsTest, PhotoKeyIsTheLocalTimeAndARandomNumber) {
  // A fixed clock makes the first 17 characters known: 4 for the year, 2 each for month, day,
  // hour, minute and second, 3 for milliseconds, all zero-padded.
  engine::Calendar::SetNowForTests(
      [] { return engine::DateTime::Make(2026, 3, 4, 5, 6, 7, 8); });
  for (int i = 0; i < 50; ++i) {
    std::string key = Utils::PhotoKey();
    ASSERT_GE(key.size(), 18u);
    ASSERT_LE(key.size(), 21u);
    EXPECT_EQ(key.substr(0, 17), "20260304050607008");
    std::string random = key.substr(17);
    EXPECT_NE(random[0], '0');
    int n = std::stoi(random);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 9999);
  }
}

TEST_F(UtilsTest, TextResourcesAndNonAsciiTest) {
  auto asset = std::make_shared<engine::TextAsset>();
  asset->name = "uikit/test_screen";
  asset->text = "<UI/>";
  engine::Resources::Register(asset);
  EXPECT_EQ(Utils::GetTextAsset("uikit/test_screen"), "<UI/>");
  {
    LogCapture quiet;
    EXPECT_EQ(Utils::GetTextAsset("uikit/no_such_text"), "");
  }

  struct Case {
    std::string text;
    bool nonAscii;
  };
  // Despite the function's name, bytes above 0x7f are what count, so the accented Latin letter is
  // true as well; 0x7f itself is still ASCII.
  const Case cases[] = {{"", false}, {"abc", false}, {"caf\xc3\xa9", true},
                        {"\xe4\xb8\xad", true}, {"~\x7f", false}};
  for (const Case& c : cases) EXPECT_EQ(Utils::IsChineseLetter(c.text), c.nonAscii) << c.text;

  EXPECT_EQ(Utils::ShowMessageBox1("t", "m", "b"), 0);
  EXPECT_EQ(Utils::ShowMessageBox2("t", "m", "a", "b"), 0);
}

// Has no fixture, so it resets the shared tables itself, before each size and at the end.
TEST(AtlasTablesTest, ScaledOnceAtFirstUse) {
  struct Case {
    int width;
    Rect buttonPressed, dialog, bullets1, bullets6;
    Vector2 middle;
  };
  // The second row is the first halved. Bullet cells are 44 wide, so the sixth starts at 44 * 5 =
  // 220, or 110 at half scale.
  const Case cases[] = {
      {960, Rect(0, 116, 356, 116), Rect(0, 0, 574, 306), Rect(0, 308, 44, 52),
       Rect(220, 308, 44, 52), Vector2(356, 90)},
      {480, Rect(0, 58, 178, 58), Rect(0, 0, 287, 153), Rect(0, 154, 22, 26),
       Rect(110, 154, 22, 26), Vector2(178, 45)},
  };
  for (const Case& c : cases) {
    uikit_test::ResetToolkit();
    // Must follow the reset, which puts the screen back to 960 x 640. The heights come to 640 and
    // 320.
    engine::Screen::SetSize(c.width, c.width * 2 / 3);
    EXPECT_EQ(ButtonsTexturePosition::ButtonPressed(), c.buttonPressed) << c.width;
    EXPECT_EQ(ButtonsTexturePosition::MiddleSizeButton(), c.middle) << c.width;
    EXPECT_EQ(DialogTexturePosition::Dialog(), c.dialog) << c.width;
    EXPECT_EQ(ButtonsTexturePosition::GetBulletsLogoRect(1), c.bullets1) << c.width;
    EXPECT_EQ(ButtonsTexturePosition::GetBulletsLogoRect(6), c.bullets6) << c.width;
    EXPECT_EQ(ButtonsTexturePosition::GetBulletsLogoRect(7), Rect(0, 0, 0, 0)) << c.width;
  }
  // The table stays as first computed; the bullet cells follow the screen of each call.
  engine::Screen::SetSize(960, 640);
  // The last round filled the table at width 480, so half-size values remain although the screen
  // is now 960 wide.
  EXPECT_EQ(ButtonsTexturePosition::ButtonPressed(), Rect(0, 58, 178, 58));
  EXPECT_EQ(ButtonsTexturePosition::GetBulletsLogoRect(1), Rect(0, 308, 44, 52));
  uikit_test::ResetToolkit();
}

}  // namespace
