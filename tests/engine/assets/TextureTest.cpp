/*
 * Checks how a texture stores and samples pixels: SetPixel keeps each colour in eight bits a
 * channel, GetPixel reads one pixel back and GetPixelBilinear blends neighbours. wrapMode decides
 * what a read off the grid returns, while a write off the grid is refused with an error. A texture
 * built from just a name and a size has no readable pixels, so its reads give clear and its writes
 * and Apply do nothing.
 */
#include "engine/assets/Texture.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

void ExpectNear(const Color& got, const Color& want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 1e-5f) << what;
  EXPECT_NEAR(got.g, want.g, 1e-5f) << what;
  EXPECT_NEAR(got.b, want.b, 1e-5f) << what;
  EXPECT_NEAR(got.a, want.a, 1e-5f) << what;
}

TEST(TexturePixels, SetAndGetInEightBitsWithEdgesByWrapMode) {
  auto t = Texture::Create(2, 2, "Grid");
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->isReadable());
  EXPECT_EQ(t->GetPixel(1, 1), Color::clear());
  t->SetPixel(0, 0, Color(1, 0, 0, 1));
  t->SetPixel(1, 0, Color(0.5f, 0.5f, 0.5f, 1));  // 127.5 rounds to even: 128
  t->SetPixel(0, 1, Color(0, 0, 1, 1));
  t->SetPixel(1, 1, Color(0, 2, 0, -1));           // clamped to 0..1
  // 0.5 is stored as 128, so it reads back as 128/255, about 0.502, and an exact comparison must
  // go through Color32.
  EXPECT_EQ(t->GetPixel(1, 0), Color(Color32(128, 128, 128, 255)));
  EXPECT_EQ(t->GetPixel(1, 1), Color(0, 1, 0, 0));

  struct Case {
    TextureWrapMode wrap;
    int x, y;
    Color want;
  };
  // On a 2x2 grid Repeat takes x = -1 to 1 and y = 3 to 1, while Clamp takes (5, -3) to (1, 0).
  const Case cases[] = {
      {TextureWrapMode::Repeat, 2, 0, Color::red()},   {TextureWrapMode::Repeat, -1, 0, Color(Color32(128, 128, 128, 255))},
      {TextureWrapMode::Repeat, 0, 3, Color::blue()},  {TextureWrapMode::Clamp, 5, -3, Color(Color32(128, 128, 128, 255))},
      {TextureWrapMode::Clamp, -1, 9, Color::blue()},
  };
  for (const Case& c : cases) {
    t->wrapMode = c.wrap;
    EXPECT_EQ(t->GetPixel(c.x, c.y), c.want) << c.x << "," << c.y;
  }

  LogCapture log;
  t->SetPixel(2, 0, Color::white());
  EXPECT_TRUE(log.Contains("outside Grid", LogLevel::Error));
  EXPECT_EQ(t->GetPixel(0, 0), Color::red());
  EXPECT_EQ(Texture::Create(0, 4), nullptr);
}

TEST(TexturePixels, BilinearBlendsTheFourNearestPixelCentres) {
  auto t = Texture::Create(2, 2);
  t->SetPixel(0, 0, Color::black());
  t->SetPixel(1, 0, Color::white());
  t->SetPixel(0, 1, Color(0, 0, 0, 0));
  t->SetPixel(1, 1, Color(1, 1, 1, 0));
  t->wrapMode = TextureWrapMode::Clamp;
  struct Case {
    float u, v;
    Color want;
  };
  // Centres lie at 0.25 and 0.75 for two pixels. u = 0.375 gives 0.375 * 2 - 0.5 = 0.25, a quarter
  // of the way from pixel 0 to pixel 1.
  const Case clamped[] = {
      {0.25f, 0.25f, Color::black()},            // a pixel centre
      {0.5f, 0.25f, Color(0.5f, 0.5f, 0.5f, 1)},  // between two centres
      {0.375f, 0.25f, Color(0.25f, 0.25f, 0.25f, 1)},
      {0.5f, 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f)},
      {0, 0, Color::black()},                    // clamped to the edge pixel
      {1, 0.25f, Color::white()},
  };
  for (const Case& c : clamped) ExpectNear(t->GetPixelBilinear(c.u, c.v), c.want, "clamp");
  // Repeat blends across the edge with the far side.
  t->wrapMode = TextureWrapMode::Repeat;
  // u = 0 falls half a pixel before the first centre, midway between black pixel 0 and white pixel
  // 1 wrapped round from the far side.
  ExpectNear(t->GetPixelBilinear(0, 0.25f), Color(0.5f, 0.5f, 0.5f, 1), "repeat at 0");
  ExpectNear(t->GetPixelBilinear(1.25f, 0.25f), Color::black(), "repeat past 1");
}

// The day cycle's colour ramps: a row of colours sampled at (t, 0).
TEST(TexturePixels, AGradientRowSampledAlongU) {
  auto sky = Texture::Create(3, 1);
  sky->wrapMode = TextureWrapMode::Clamp;
  sky->SetPixel(0, 0, Color(0, 0, 0, 1));
  sky->SetPixel(1, 0, Color(1, 1, 1, 1));
  sky->SetPixel(2, 0, Color(0, 0, 1, 1));
  ExpectNear(sky->GetPixelBilinear(0.5f, 0), Color::white(), "noon");
  // u = 2/3 lies halfway between the centres of pixels 1 (1/2) and 2 (5/6).
  ExpectNear(sky->GetPixelBilinear(2.0f / 3, 0), Color(0.5f, 0.5f, 1, 1), "evening");
  // 0.95 * 3 - 0.5 = 2.35 is past the last centre, so under Clamp both neighbours are pixel 2.
  ExpectNear(sky->GetPixelBilinear(0.95f, 0), Color::blue(), "night");
}

TEST(TexturePixels, ATextureOfOnlyASizeIsNotReadable) {
  Texture t{"Atlas", 1024, 1024};
  LogCapture log;
  EXPECT_FALSE(t.isReadable());
  EXPECT_EQ(t.GetPixel(0, 0), Color::clear());
  EXPECT_EQ(t.GetPixelBilinear(0.5f, 0.5f), Color::clear());
  t.SetPixel(0, 0, Color::white());
  t.Apply();
  EXPECT_EQ(t.updateCount, 0);
  // One error each from GetPixel, GetPixelBilinear, SetPixel and Apply; isReadable logs nothing.
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
  EXPECT_TRUE(log.Contains("Atlas is not readable"));
  auto made = Texture::Create(1, 1);
  made->Apply();
  EXPECT_EQ(made->updateCount, 1);
}

}  // namespace
}  // namespace engine
