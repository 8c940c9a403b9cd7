/*
 * Takes a frame, enlarges it if asked and encodes it with libpng's simplified API. Frame() asks
 * the process-wide reader when one is set and falls back to a blank image of the screen's size
 * when there is none or it returns an empty picture. CaptureScreenshot chains these steps; a
 * failed encode comes back as an empty vector and stops it before a file is written.
 */
#include "engine/render/ScreenCapture.h"

#include <png.h>

#include <filesystem>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
ScreenImage Blank(int width, int height, int channels) {
  ScreenImage image;
  image.width = width;
  image.height = height;
  image.channels = channels;
  image.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(channels), 0);
  // Alpha is byte 3 of each four-byte pixel; left at 0 the image would be fully transparent
  // instead of opaque black.
  if (channels == 4)
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

// The static lives inside the function, so it is constructed before its first use, whenever that
// comes.
ScreenCapture::FrameReader& Reader() {
  static ScreenCapture::FrameReader reader;
  return reader;
}

// The drawn frame when a display driver runs, else the blank one.
ScreenImage Frame(int channels) {
  if (Reader()) {
    ScreenImage image = Reader()(channels);
    if (image.width > 0 && image.height > 0) return image;
  }
  return Blank(Screen::width(), Screen::height(), channels);
}

ScreenImage Enlarged(const ScreenImage& image, int scale) {
  if (scale <= 1) return image;
  ScreenImage out;
  out.width = image.width * scale;
  out.height = image.height * scale;
  out.channels = image.channels;
  out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * static_cast<size_t>(out.channels));
  size_t px = static_cast<size_t>(image.channels);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      // Integer division repeats each source pixel in a scale x scale block: at scale 2, output
      // columns 4 and 5 both read source column 2.
      size_t from = (static_cast<size_t>(y / scale) * static_cast<size_t>(image.width) + static_cast<size_t>(x / scale)) * px;
      size_t to = (static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) * px;
      for (size_t c = 0; c < px; ++c) out.rgba[to + c] = image.rgba[from + c];
    }
  return out;
}
}  // namespace

void ScreenCapture::SetFrameReader(FrameReader reader) { Reader() = std::move(reader); }

ScreenImage ScreenCapture::ReadScreen(int channels) {
  // After an unsupported count the caller gets a four-channel request instead, so read the
  // result's own channels field rather than assuming the number passed in.
  if (channels != 3 && channels != 4) {
    Debug::LogError("ScreenCapture.ReadScreen: " + std::to_string(channels) + " channels; 3 or 4 are read");
    channels = 4;
  }
  return Frame(channels);
}

std::vector<uint8_t> ScreenCapture::EncodeToPNG(const ScreenImage& image) {
  // Negative sizes count as 0 here, since casting them to size_t would give huge values.
  size_t expected = static_cast<size_t>(image.width > 0 ? image.width : 0) *
                    static_cast<size_t>(image.height > 0 ? image.height : 0) *
                    static_cast<size_t>(image.channels > 0 ? image.channels : 0);
  if (image.width <= 0 || image.height <= 0 || (image.channels != 3 && image.channels != 4) ||
      image.rgba.size() != expected) {
    Debug::LogError("EncodeToPNG: the image is " + std::to_string(image.width) + "x" +
                    std::to_string(image.height) + "x" + std::to_string(image.channels) + " with " +
                    std::to_string(image.rgba.size()) + " bytes");
    return {};
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = image.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // A negative stride walks the rows from the last one: the image's top row.
  png_int_32 stride = -static_cast<png_int_32>(image.width * image.channels);
  png_alloc_size_t size = 0;
  // With a null buffer libpng only reports the bytes needed in size. The second call must describe
  // the same image and options for that size to fit.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), stride, nullptr)) {
    Debug::LogError(std::string("EncodeToPNG: ") + png.message);
    png_image_free(&png);
    return {};
  }
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), stride, nullptr)) {
    Debug::LogError(std::string("EncodeToPNG: ") + png.message);
    png_image_free(&png);
    return {};
  }
  // The write call stores the number of bytes really written in size, so the vector is cut to it.
  out.resize(size);
  png_image_free(&png);
  return out;
}

bool ScreenCapture::CaptureScreenshot(std::string_view path, int superSize) {
  if (path.empty()) {
    Debug::LogError("CaptureScreenshot: no file name");
    return false;
  }
  int scale = superSize > 1 ? superSize : 1;
  std::filesystem::path target(path);
  if (target.is_relative()) target = std::filesystem::path(Paths::DataFolder()) / target;
  // Without a reader the blank image is made at its final size, because enlarging a uniform
  // picture would only produce the same pixels.
  auto bytes = EncodeToPNG(Reader() ? Enlarged(Frame(4), scale) : Blank(Screen::width() * scale, Screen::height() * scale, 4));
  if (bytes.empty()) return false;
  return Files::WriteBytes(target.string(), bytes);
}

}  // namespace engine
