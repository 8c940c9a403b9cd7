// The control tween: values frame by frame for each end behaviour.
#include <gtest/gtest.h>

#include <vector>

#include "uikit/UIAnimations.h"

namespace {

struct Flags {
  bool restore, loop, reverse;
};

// 40 pixels along x over 2 seconds, read the way the screen reads it: Update, then the getter.
std::vector<float> Tween(Flags f, float frame, int frames, UIAnimations* out = nullptr) {
  UIAnimations a;
  a.translate_have = true;
  a.translate_time = 2;
  a.translate_offset = {40, 0};
  a.translate_restore = f.restore;
  a.translate_loop = f.loop;
  a.translate_reverse = f.reverse;
  a.Reset();
  a.Start();
  std::vector<float> xs;
  for (int i = 0; i < frames && a.IsTranslating(); ++i) {
    a.Update(frame);
    xs.push_back(a.GetTranslate().x);
  }
  if (out) *out = a;
  return xs;
}

void ExpectValues(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << what << " #" << i;
}

TEST(UIAnimationsTest, TranslationOverTimeForEachEndBehaviour) {
  struct Case {
    const char* what;
    Flags flags;
    std::vector<float> values;  // until the channel is idle, or the first 12 frames
  };
  const Case cases[] = {
      {"stop at the end", {false, false, false}, {12, 24, 36, 40, 40}},
      {"restore jumps back", {true, false, false}, {12, 24, 36, 40, 0}},
      {"restore and reverse play back once", {true, false, true},
       {12, 24, 36, 40, 40, 28, 16, 4, 0, 0}},
      {"loop and reverse swing", {false, true, true},
       {12, 24, 36, 40, 40, 28, 16, 4, 0, 0, 12, 24}},
      {"loop restarts from the start", {false, true, false},
       {12, 24, 36, 40, 40, 12, 24, 36, 40, 40, 12, 24}},
      {"loop wins over restore", {true, true, false},
       {12, 24, 36, 40, 40, 12, 24, 36, 40, 40, 12, 24}},
  };
  for (const Case& c : cases) ExpectValues(Tween(c.flags, 0.6f, 12), c.values, c.what);

  UIAnimations after;
  Tween({true, false, true}, 0.6f, 12, &after);
  EXPECT_EQ(after.translate_state, UIAnimations::none);
  EXPECT_EQ(after.translate_offset.x, 40);  // back to the values of the first pass
  EXPECT_EQ(after.translate_start.x, 0);
}

TEST(UIAnimationsTest, TheEndNeedsElapsedBeyondTheDuration) {
  ExpectValues(Tween({false, false, false}, 0.5f, 12), {10, 20, 30, 40, 40, 40}, "frames of 0.5 s");
}

TEST(UIAnimationsTest, ZeroDurationReachesTheEndAtOnce) {
  UIAnimations a;
  a.rotate_have = true;
  a.rotate_angle = 1.5f;
  a.Start();
  a.Update(0.016f);
  EXPECT_FLOAT_EQ(a.GetRotate(), 1.5f);
  a.Update(0.016f);
  EXPECT_FLOAT_EQ(a.GetRotate(), 1.5f);
  EXPECT_FALSE(a.IsRuning());
}

TEST(UIAnimationsTest, StopHaltsOnlyTheTranslation) {
  UIAnimations a;
  a.translate_have = a.rotate_have = true;
  a.translate_time = a.rotate_time = 1;
  a.translate_offset = {10, 10};
  a.rotate_angle = 1;
  a.Start();
  a.Update(0.25f);
  a.Stop();
  EXPECT_FALSE(a.IsTranslating());
  EXPECT_TRUE(a.IsRuning());
  a.Update(0.25f);
  EXPECT_FLOAT_EQ(a.GetRotate(), 0.5f);
  EXPECT_FLOAT_EQ(a.translate_current.x, 2.5f);  // left where it stopped

  // Start resumes from the elapsed time; Reset puts the channel back to zero first.
  a.Start();
  a.Update(0.25f);
  EXPECT_FLOAT_EQ(a.GetTranslate().x, 5);
  a.Reset();
  EXPECT_FALSE(a.IsRuning());
  EXPECT_EQ(a.translate_current.x, 0);
  EXPECT_EQ(a.rotate_current, 0);
}

}  // namespace
