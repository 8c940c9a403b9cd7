/*
 * Runs the whole program in-process through app::Run with parsed command lines, and judges it by
 * its exit code, its error text and the files it leaves. Two tests play a small probe scene, one
 * in a window and one headless with screenshots; the others expect a refusal with exit code 2
 * before anything is written. The probe reports through a static field, which outlives the run, so
 * each test that reads it sets it back to -1 first. Files go into a temporary folder named after
 * the running test.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "app/CommandLine.h"
#include "app/Runner.h"
#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Runtime.h"

namespace fs = std::filesystem;

namespace displaytest {
namespace {

// Clears what an aborted earlier run left under the same name, then removes the folder when it
// goes out of scope. It must be made inside a running test, since current_test_info() is null
// elsewhere.
struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() /
           ("trio-display-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

// A file that can't be opened reads as an empty string, so a search in it fails the test.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// EXPECT is used because ASSERT needs a function returning void; after a parse error the caller
// still gets the options as far as they were filled.
app::Options Parse(std::vector<std::string> args) {
  app::Options o;
  std::string error;
  EXPECT_TRUE(app::ParseCommandLine(args, o, error)) << error;
  return o;
}

// The probe scene: a red cube before a camera; it sets a preference, reads the screen the way
// game code does, and (in a window) asks the window to close after a few frames.
struct Probe : engine::Behaviour {
  // -1 means that no pixel was read, which fails the tests' check for more than 200.
  static inline int redSeen = -1;
  int frames = 0;
  void Start() override { engine::Prefs::SetInt("Probe", 7); }
  void Update() override {
    ++frames;
    if (frames == 20) {
      engine::ScreenImage image = engine::ScreenCapture::ReadScreen(4);
      // Offset of the middle pixel's red byte, at 4 bytes a pixel: for 320 x 200 it is (100 * 320
      // + 160) * 4 = 128640.
      size_t centre = (static_cast<size_t>(image.height / 2) * static_cast<size_t>(image.width) +
                       static_cast<size_t>(image.width / 2)) * 4;
      // An empty or short image gives -1 instead of a read past its end.
      redSeen = image.rgba.size() > centre ? image.rgba[centre] : -1;
    }
    if (frames >= 25) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
    if (frames == 600) engine::Application::Quit();  // the window did not close: fail, don't hang
  }
};

void ProbeScene(engine::Runtime& rt) {
  rt.RegisterScene("Probe", [] {
    // The camera at z = -5 faces the cube at the origin, so the middle of the picture is red and
    // the corners stay black.
    BlackCamera({0, 0, -5})->gameObject()->tag = "MainCamera";
    Shape("Cube", Cube(), engine::Color::red(), {0, 0, 0}, {3, 3, 3});
    engine::GameObject::Create("Probe")->AddComponent<Probe>();
  });
}

// Returns false when the file is missing or isn't a readable PNG. The format is set before the
// buffer is sized, because PNG_IMAGE_SIZE depends on it: RGBA at 320 x 200 takes 256000 bytes.
bool ReadPng(const fs::path& file, png_image& image, std::vector<uint8_t>& pixels) {
  image = {};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
  image.format = PNG_FORMAT_RGBA;
  pixels.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
}

TEST(WindowProgram, ClosingTheWindowEndsTheRunAndSavesThePreferences) {
  TempDir dir;
  Probe::redSeen = -1;
  std::ostringstream err;
  int rc = app::Run(Parse({"--window", "--mute", "--scene", "Probe", "--screen", "320x200", "--data",
                           (dir.path / "data").string()}),
                    err, ProbeScene);
  EXPECT_EQ(rc, 0) << err.str();
  EXPECT_NE(err.str().find("the window was closed"), std::string::npos) << err.str();
  // The preferences land in a "data" folder inside the one given with --data, which is itself
  // named data here.
  EXPECT_NE(ReadAll(dir.path / "data" / "data" / "prefs.json").find("\"Probe\""), std::string::npos);
  EXPECT_GT(Probe::redSeen, 200) << "game code reads the frame the window drew";
}

TEST(WindowProgram, ScreenshotsOfAHeadlessRunAreTheDrawnFrames) {
  TempDir dir;
  Probe::redSeen = -1;
  auto early = dir.path / "early.png", late = dir.path / "late.png";
  std::ostringstream err;
  // The shots are listed out of time order on purpose of the check: 0.1 s comes before 0 s, and 5
  // s lies past the end of the 0.5 s run. That last one is reported in the error text, yet the
  // exit code stays 0.
  int rc = app::Run(Parse({"--scene", "Probe", "--seconds", "0.5", "--screen", "320x200", "--data",
                           (dir.path / "data").string(), "--screenshot", "0.1", late.string(), "--screenshot", "0",
                           early.string(), "--screenshot", "5", (dir.path / "never.png").string()}),
                    err, ProbeScene);
  EXPECT_EQ(rc, 0) << err.str();
  for (const auto& file : {early, late}) {
    SCOPED_TRACE(file.string());
    png_image image;
    std::vector<uint8_t> pixels;
    ASSERT_TRUE(ReadPng(file, image, pixels));
    EXPECT_EQ(image.width, 320u);
    EXPECT_EQ(image.height, 200u);
    size_t centre = (100u * 320u + 160u) * 4u, corner = 0;
    EXPECT_GT(pixels[centre], 200);
    EXPECT_LT(pixels[corner], 20);
  }
  EXPECT_GT(Probe::redSeen, 200) << "game code reads the frame, drawn for it when no screenshot was due";
  EXPECT_FALSE(fs::exists(dir.path / "never.png"));
  EXPECT_NE(err.str().find("never.png at 5s: the run ended first"), std::string::npos) << err.str();
}

// Without a display the window options are refused in one line, and nothing is written.
TEST(WindowProgram, WithoutADisplayTheWindowOptionsAreAOneLineErrorExit2) {
  // Copied into a string before unsetenv, which may invalidate the pointer getenv returned.
  std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  unsetenv("DISPLAY");
  for (std::vector<std::string> args : {std::vector<std::string>{"--window"}, {"--screenshot", "1", "shot.png"}}) {
    // Made anew in each round, so the second option starts with an empty folder too.
    TempDir dir;
    auto data = dir.path / "data";
    args.insert(args.end(), {"--data", data.string()});
    std::ostringstream err;
    EXPECT_EQ(app::Run(Parse(args), err), 2);
    std::string said = err.str();
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // Even the data folder is absent, which shows that the refusal comes before the run sets up
    // its storage.
    EXPECT_FALSE(fs::exists(data));
  }
  setenv("DISPLAY", display.c_str(), 1);
}

TEST(WindowProgram, AScreenshotIntoAMissingFolderIsRefusedBeforeTheRun) {
  TempDir dir;
  std::ostringstream err;
  // The "missing" folder is not created by the test, so the screenshot's path has no parent to be
  // written into.
  EXPECT_EQ(app::Run(Parse({"--data", (dir.path / "data").string(), "--screenshot", "1",
                            (dir.path / "missing" / "shot.png").string()}),
                     err),
            2);
  EXPECT_NE(err.str().find("--screenshot"), std::string::npos) << err.str();
  EXPECT_FALSE(fs::exists(dir.path / "data"));
}

}  // namespace
}  // namespace displaytest
