/*
 * Pins down the text forms in which arrays and vectors are kept in string preferences, and what
 * reading them back gives. Writers join the elements with a separator and readers split the text
 * at the same one: a bar for numbers, booleans and vectors, a line break for texts unless the
 * caller names another. Array reads return an optional, which separates an absent key (an empty or
 * default array) from a present but unreadable text (no value). A vector read has no such third
 * state and falls back to zeros.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "services/PlayerPrefsExtend.h"

using engine::Prefs;

class PlayerPrefsExtendTest : public ::testing::Test {
 protected:
  // Memory-only preferences touch no folder, so this fixture needs no TearDown.
  void SetUp() override { Prefs::UseMemoryOnly(); }
};

TEST_F(PlayerPrefsExtendTest, WritesEachKindsTextForm) {
  EXPECT_TRUE(PlayerPrefsExtend::SetIntArray("k", std::vector<int>(10, 0)));
  EXPECT_EQ(Prefs::GetString("k"), "0|0|0|0|0|0|0|0|0|0");
  // Ten digits and nine bars make 19 characters, so there is no separator after the last element.
  EXPECT_EQ(Prefs::GetString("k").size(), 19u);

  PlayerPrefsExtend::SetIntArray("k", {-5, 12, 2147483647});
  EXPECT_EQ(Prefs::GetString("k"), "-5|12|2147483647");
  PlayerPrefsExtend::SetFloatArray("k", {1.5f, 0.1f, -3.0f});
  // Floats take their short form: 0.1f is not written out to its full binary value, and -3.0f
  // loses its decimal point.
  EXPECT_EQ(Prefs::GetString("k"), "1.5|0.1|-3");
  PlayerPrefsExtend::SetBoolArray("k", {true, false});
  EXPECT_EQ(Prefs::GetString("k"), "True|False");
  PlayerPrefsExtend::SetVector3("k", engine::Vector3(1, 2.25f, -0.5f));
  EXPECT_EQ(Prefs::GetString("k"), "1|2.25|-0.5");
  PlayerPrefsExtend::SetStringArray("k", {"a b", "", "c"});
  EXPECT_EQ(Prefs::GetString("k"), "a b\n\nc");
  PlayerPrefsExtend::SetStringArray("k", '|', {"a|b", "c"});
  // A separator passed by the caller replaces the line break.
  EXPECT_EQ(Prefs::GetString("k"), "a|b|c");
}

TEST_F(PlayerPrefsExtendTest, ReadsBackWhatItWrote) {
  // The smallest int is written as a subtraction because 2147483648 does not fit a 32-bit int, so
  // negating that literal would not be an int expression.
  std::vector<int> ints = {0, -1, 42, -2147483647 - 1};
  PlayerPrefsExtend::SetIntArray("i", ints);
  EXPECT_EQ(PlayerPrefsExtend::GetIntArray("i"), ints);

  // The comparison is exact, so the text must carry enough digits to restore the same float. The
  // values include a very small one and the largest finite float.
  std::vector<float> floats = {0.1f, 1e-7f, 3.4028235e38f, -2.5f};
  PlayerPrefsExtend::SetFloatArray("f", floats);
  EXPECT_EQ(PlayerPrefsExtend::GetFloatArray("f"), floats);

  std::vector<bool> bools = {true, false, true};
  PlayerPrefsExtend::SetBoolArray("b", bools);
  EXPECT_EQ(PlayerPrefsExtend::GetBoolArray("b"), bools);

  PlayerPrefsExtend::SetVector3("v", engine::Vector3(1, 2, 3));
  engine::Vector3 v = PlayerPrefsExtend::GetVector3("v");
  EXPECT_EQ(v.x, 1);
  EXPECT_EQ(v.y, 2);
  EXPECT_EQ(v.z, 3);

  std::vector<std::string> texts = {"第 1 天", "", "x"};
  PlayerPrefsExtend::SetStringArray("s", texts);
  EXPECT_EQ(PlayerPrefsExtend::GetStringArray("s"), texts);
  // No escaping: a text holding the separator comes back split.
  PlayerPrefsExtend::SetStringArray("s", '|', {"a|b", "c"});
  EXPECT_EQ(PlayerPrefsExtend::GetStringArray("s", '|'), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(PlayerPrefsExtendTest, EmptyArraysAreRefusedAndKeepTheOldValue) {
  // This 7 has to survive the four refused writes below, whichever element type they use.
  PlayerPrefsExtend::SetIntArray("k", {7});
  EXPECT_FALSE(PlayerPrefsExtend::SetIntArray("k", {}));
  EXPECT_FALSE(PlayerPrefsExtend::SetFloatArray("k", {}));
  EXPECT_FALSE(PlayerPrefsExtend::SetBoolArray("k", {}));
  EXPECT_FALSE(PlayerPrefsExtend::SetStringArray("k", {}));
  EXPECT_EQ(Prefs::GetString("k"), "7");
}

TEST_F(PlayerPrefsExtendTest, AbsentKeysReadEmptyOrTheDefaultAndStoreNothing) {
  // An optional equals a plain vector only when it holds a value, so this also checks that an
  // absent key is not reported as a failed read.
  EXPECT_EQ(PlayerPrefsExtend::GetIntArray("none"), std::vector<int>{});
  EXPECT_EQ(PlayerPrefsExtend::GetIntArray("none", 0, 10), std::vector<int>(10, 0));
  // A negative count gives an empty array; converted straight to an unsigned size it would ask for
  // an enormous one.
  EXPECT_EQ(PlayerPrefsExtend::GetIntArray("none", 3, -1), std::vector<int>{});
  EXPECT_EQ(PlayerPrefsExtend::GetFloatArray("none", 0.5f, 2), (std::vector<float>{0.5f, 0.5f}));
  EXPECT_EQ(PlayerPrefsExtend::GetBoolArray("none", true, 1), std::vector<bool>{true});
  EXPECT_EQ(PlayerPrefsExtend::GetStringArray("none"), std::vector<std::string>{});
  EXPECT_EQ(PlayerPrefsExtend::GetStringArray("none", "x", 2), (std::vector<std::string>{"x", "x"}));
  EXPECT_EQ(PlayerPrefsExtend::GetStringArray("none", '|', "y", 1), std::vector<std::string>{"y"});
  EXPECT_FALSE(Prefs::HasKey("none"));
  // A present key wins over the default.
  Prefs::SetString("k", "4|5");
  EXPECT_EQ(PlayerPrefsExtend::GetIntArray("k", 0, 10), (std::vector<int>{4, 5}));
}

TEST_F(PlayerPrefsExtendTest, MalformedTextsFailTheRead) {
  // The flags tell which readers must return a value. One bad piece fails the whole read: "1|x"
  // does not give {1}. The number readers differ on "1.5|2", which is no int list but a valid
  // float list, and on 99999999999, which is above 2147483647 but within a float's range.
  struct Case {
    const char* text;
    bool intsRead, floatsRead, boolsRead;
  } cases[] = {
      {"", false, false, false},        // one empty piece
      {"1||2", false, false, false},    // an empty piece inside
      {"1|", false, false, false},      // a trailing separator
      {"1|x", false, false, false},
      {"1.5|2", false, true, false},    // not an int
      {"0x10", false, false, false},
      {"99999999999", false, true, false},  // beyond an int
      {"True|yes", false, false, false},
      {"true|FALSE", false, false, true},   // any letter case
      {"1,5", false, false, false},
      {"NaN", false, false, false},
  };
  for (const Case& c : cases) {
    Prefs::SetString("k", c.text);
    EXPECT_EQ(PlayerPrefsExtend::GetIntArray("k").has_value(), c.intsRead) << c.text;
    // The default covers only an absent key. The key exists here, so a bad text must still fail
    // instead of being hidden behind ten zeros.
    EXPECT_EQ(PlayerPrefsExtend::GetIntArray("k", 0, 10).has_value(), c.intsRead) << c.text;
    EXPECT_EQ(PlayerPrefsExtend::GetFloatArray("k").has_value(), c.floatsRead) << c.text;
    EXPECT_EQ(PlayerPrefsExtend::GetBoolArray("k").has_value(), c.boolsRead) << c.text;
    EXPECT_EQ(Prefs::GetString("k"), c.text) << "reads never write";
  }
  // A stored empty text is one empty element for texts.
  Prefs::SetString("k", "");
  EXPECT_EQ(PlayerPrefsExtend::GetStringArray("k"), std::vector<std::string>{""});
}

TEST_F(PlayerPrefsExtendTest, Vector3NeedsThreeReadableFloats) {
  // Failure is all or nothing: "1|x|3" gives (0, 0, 0), not (1, 0, 3).
  for (const char* text : {"1|2", "", "1|x|3", "a"}) {
    Prefs::SetString("v", text);
    engine::Vector3 v = PlayerPrefsExtend::GetVector3("v");
    EXPECT_EQ(v.x, 0) << text;
    EXPECT_EQ(v.y, 0) << text;
    EXPECT_EQ(v.z, 0) << text;
  }
  // Three pieces are the minimum, not the exact number: a fourth does not spoil the read, and z
  // still comes from the third.
  Prefs::SetString("v", "1|2|3|4");
  EXPECT_EQ(PlayerPrefsExtend::GetVector3("v").z, 3);
}
