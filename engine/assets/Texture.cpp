/*
 * Stores CPU-side pixels in one row-major array and serves reads and writes on it. Each pixel call
 * first goes through CheckReadable, which guards the index arithmetic that follows. Writes outside
 * the texture are refused, while reads send their coordinates through Wrap; GetPixelBilinear
 * builds on GetPixel, so its four samples follow the same wrap mode.
 */
#include "engine/assets/Texture.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
  if (width < 1 || height < 1) {
    Debug::LogError("Texture.Create: size " + std::to_string(width) + " x " + std::to_string(height) +
                    " is not a texture");
    return nullptr;
  }
  auto t = std::make_shared<Texture>();
  t->name = std::move(name);
  t->width = width;
  t->height = height;
  // Both factors are widened before multiplying, so a large width and height cannot overflow int.
  t->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 0));
  return t;
}

// Width, height and pixels are public and can drift apart, so the array size is compared again on
// each call. A mismatch counts as not readable, because y * width + x could then run past the
// array.
bool Texture::CheckReadable(const char* op) const {
  if (isReadable() && pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height)) return true;
  Debug::LogError(std::string("Texture.") + op + ": texture " + name + " is not readable");
  return false;
}

// The % operator keeps the sign of its left operand, so negative results are shifted up: with size
// 4, i = -1 gives -1 and then 3, the last pixel. A size of 0 would divide by zero; CheckReadable
// has already turned away empty textures.
int Texture::Wrap(int i, int size) const {
  if (wrapMode == TextureWrapMode::Clamp) return i < 0 ? 0 : (i >= size ? size - 1 : i);
  int r = i % size;
  return r < 0 ? r + size : r;
}

void Texture::SetPixel(int x, int y, const Color& c) {
  if (!CheckReadable("SetPixel")) return;
  if (x < 0 || y < 0 || x >= width || y >= height) {
    Debug::LogError("Texture.SetPixel: (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside " + name);
    return;
  }
  pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = Color32(c);
}

Color Texture::GetPixel(int x, int y) const {
  if (!CheckReadable("GetPixel")) return Color::clear();
  x = Wrap(x, width);
  y = Wrap(y, height);
  return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

Color Texture::GetPixelBilinear(float u, float v) const {
  if (!CheckReadable("GetPixelBilinear")) return Color::clear();
  // NaN and infinity have no integer value to convert to, so they read the corner pixel instead.
  if (!std::isfinite(u) || !std::isfinite(v)) return GetPixel(0, 0);
  // The half-pixel shift puts whole numbers on pixel centres. With width 4, u = 0.125 gives fx =
  // 0, exactly pixel 0, and u = 0.5 gives fx = 1.5, an even mix of pixels 1 and 2.
  const float fx = u * static_cast<float>(width) - 0.5f;
  const float fy = v * static_cast<float>(height) - 0.5f;
  const float x0f = std::floor(fx), y0f = std::floor(fy);
  const float tx = fx - x0f, ty = fy - y0f;
  // Far outside the texture the integer coordinates would overflow; the pattern repeats anyway.
  auto index = [](float f) { return static_cast<int>(std::fmod(f, 1 << 24)); };
  const int x0 = index(x0f), y0 = index(y0f);
  Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Color::LerpUnclamped(bottom, top, ty);
}

void Texture::Apply() {
  if (!CheckReadable("Apply")) return;
  ++updateCount;
}

}  // namespace engine
