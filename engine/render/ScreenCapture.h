#pragma once
// Reading the current frame and saving it as a PNG. Headless nothing is drawn, so the frame is
// a blank (opaque black) image of the screen's size; callers that save a photo still produce a
// real, readable file of the right size. While a display driver runs, it hands in the frame it
// last drew.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// A captured frame: pixels row by row from the bottom row up, as textures store them; `channels` bytes per pixel
// (4: RGBA, 3: RGB).
struct ScreenImage {
  int width = 0;
  int height = 0;
  int channels = 4;
  std::vector<uint8_t> rgba;
};

class ScreenCapture {
 public:
  // The whole screen (Screen::width() x Screen::height()); channels 3 or 4.
  static ScreenImage ReadScreen(int channels = 4);
  // The image as PNG file bytes; empty (with an error) for an image whose sizes and pixel
  // count disagree.
  static std::vector<uint8_t> EncodeToPNG(const ScreenImage& image);
  // Saves the frame as a PNG, `superSize` times the screen's size. A relative path is taken
  // inside the data folder; the file rules of engine::Files apply. False (logged) on failure.
  static bool CaptureScreenshot(std::string_view path, int superSize = 1);

  // Set by a display driver while it runs (empty to go back to the blank frame): reads the last
  // drawn frame with 3 or 4 channels.
  using FrameReader = std::function<ScreenImage(int channels)>;
  static void SetFrameReader(FrameReader reader);
};

}  // namespace engine
