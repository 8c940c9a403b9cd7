#pragma once
// A texture: its size and, when it is readable, its pixels.
//
// Most textures are only a size (nothing is drawn headless). A readable texture also holds
// width x height RGBA pixels of 8 bits a channel, row by row from the lower-left corner: made by
// Create, or declared with its pixels in a resource manifest. Pixel calls on a texture that is
// not readable are logged and do nothing (reads give transparent black).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// How coordinates outside the texture are read: repeated, or clamped to the edge pixels.
enum class TextureWrapMode { Repeat, Clamp };

struct Texture {
  std::string name = {};
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels = {};  // empty: not readable
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  int updateCount = 0;  // raised by every Apply

  // A readable texture of that size, every pixel transparent black; null (with an error) for a
  // size below 1.
  static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});

  bool isReadable() const { return !pixels.empty(); }
  // Writes one pixel (quantised to 8 bits); coordinates outside the texture are logged and
  // ignored. Takes effect for readers at once.
  void SetPixel(int x, int y, const Color& c);
  // Coordinates outside the texture are wrapped or clamped by wrapMode.
  Color GetPixel(int x, int y) const;
  // The colour at normalised coordinates (0..1 across the texture, pixel centres at
  // (i + 0.5) / width), blending the four nearest pixels; wrapped or clamped by wrapMode.
  Color GetPixelBilinear(float u, float v) const;
  // Hands the written pixels to the renderer. Headless it only counts the call.
  void Apply();

 private:
  bool CheckReadable(const char* op) const;
  int Wrap(int i, int size) const;
};

}  // namespace engine
