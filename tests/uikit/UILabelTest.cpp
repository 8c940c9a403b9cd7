// Glyph-table fonts read from a configuration text, and the label's layout in them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UikitTestSupport.h"
#include "uikit/UILabel.h"

namespace {

using engine::LogLevel;
using engine::Rect;
using engine::Vector2;

// The asset's name matters as well as its text: the malformed-table message checked further down
// quotes "fonts/small".
std::shared_ptr<engine::TextAsset> Table(const std::string& text) {
  auto asset = std::make_shared<engine::TextAsset>();
  asset->name = "fonts/small";
  asset->text = text;
  return asset;
}

// 'A' 9 wide, 'B' 8 wide, line height 16.
std::shared_ptr<UIFontInfo> SmallFont() {
  // The [other] section comes first with height 99, so a reader that ignored the section name
  // would not report 16. A row holds the code, a number these tests leave at 0, then x, y, width
  // and height. The fractional widths of 'C' and 'D' are there for the text width check.
  return std::make_shared<UIFontInfo>(
      "small", uikit_test::MakeMaterial("small"),
      Table("[other]\nheight = 99\n[small]\nheight = 16\nchars = (\n(65 0 0 0 9 16)\n"
            "(66 0 9 0 8 16)\n(67 0 17 0 9.6 16)\n(68 0 27 0 8.6 16)\n)\n"));
}

TEST(UIFontInfoTest, ReadsTheGlyphsOfItsSection) {
  auto font = SmallFont();
  EXPECT_EQ(font->GetHeight(), 16);
  EXPECT_EQ(font->GetUVRect('B'), Rect(9, 0, 8, 16));
  EXPECT_EQ(font->GetWidth('A'), 9);
  EXPECT_EQ(font->GetWidth('z'), 0);  // no row: slot 0
  EXPECT_EQ(font->GetWidth(0x4E2D), 0);  // beyond the slots: slot 0
  // Cutting each width gives 9 + 8 = 17; cutting only the sum 18.2 would give 18, and rounding
  // each would give 19.
  EXPECT_EQ(font->GetTextWidth("CD"), 17);  // 9 + 8, each cut to a whole number
  EXPECT_EQ(font->GetTextWidth(""), 0);
}

TEST(UIFontInfoTest, AFaultyTableIsReportedAndKeepsWhatItCould) {
  engine::LogCapture log;
  // Three rows fail in different ways: a code above 511, five numbers instead of six, and a code
  // that is no number. The good row comes last, so reading has to go on past the bad ones.
  UIFontInfo rows("f", nullptr,
                  Table("[f]\nheight = 12\nchars = (\n(600 0 1 1 1 1)\n(65 0 1 2 3)\n"
                        "(x 0 1 1 1 1)\n(66 0 1 2 3 4)\n)\n"));
  EXPECT_EQ(rows.GetHeight(), 12);
  EXPECT_EQ(rows.GetUVRect('B'), Rect(1, 2, 3, 4));
  EXPECT_EQ(rows.GetWidth('A'), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 3);  // one per bad row
  EXPECT_TRUE(log.Contains("UIFontInfo \"f\": glyph row 0 is not a code 0 to 511"));

  log.Clear();
  // The bare 65 breaks the list itself, not just one row. The height survives, but even the
  // well-formed 'A' row before it is lost.
  UIFontInfo broken("f", nullptr, Table("[f]\nheight = 12\nchars = (\n(65 0 0 0 9 16)\n65\n)\n"));
  EXPECT_EQ(broken.GetHeight(), 12);
  EXPECT_EQ(broken.GetWidth('A'), 0);
  EXPECT_TRUE(log.Contains("glyph table \"fonts/small\" is malformed (line 5", LogLevel::Error));

  log.Clear();
  UIFontInfo none("f", nullptr, nullptr);
  // The table has only section [g], whose height must not be borrowed for font "f".
  UIFontInfo noHeight("f", nullptr, Table("[g]\nheight = 3\n"));
  EXPECT_EQ(noHeight.GetHeight(), 0);
  EXPECT_TRUE(log.Contains("UIFontInfo \"f\": no glyph table", LogLevel::Error));
  EXPECT_TRUE(log.Contains("no whole-number \"height\" in section [f]", LogLevel::Error));
}

class UILabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent.Add(&label);
    label.SetFont(SmallFont());
  }
  // Reads the laid-out text back from the texture rectangles: 'A' starts at x 0 in the table and
  // anything else counts as 'B', so it suits only texts made of these two letters.
  std::string Shown() const {
    std::string out;
    for (int i = 0; i < label.SpriteCount(); ++i)
      out += label.GetSprite(i)->TextureRect().x == 0 ? 'A' : 'B';
    return out;
  }
  uikit_test::RecordingContainer parent;
  UILabel label;
};

TEST_F(UILabelTest, LaysGlyphsOutUntilTheTextLeavesTheRectangle) {
  label.SetCharacterSpacing(1);
  // The first case sets this same text again, so its quads must be right although only the
  // rectangle and line spacing have changed since.
  label.SetText("AB");
  struct Case {
    Rect rect;
    const char* text;
    const char* shown;
  };
  // With character spacing 1, "AB" needs 9 + 1 + 8 = 18. In "ABA\nB" the second-line 'B' would fit
  // into 17 by itself, yet it stays out because layout ended at the first overflow.
  const Case cases[] = {
      {Rect(0, 0, 18, 16), "AB", "AB"},  // 9 + 1 + 8 does not exceed 18
      {Rect(0, 0, 17, 16), "AB", "A"},
      {Rect(0, 0, 17, 16), "ABA\nB", "A"},  // stops for good, later lines too
      {Rect(0, 0, 100, 15), "A", ""},  // lower than a line
      {Rect(0, 0, 100, 36), "A\nB", "AB"},  // exactly 2h + line spacing 4
      {Rect(0, 0, 100, 35), "A\nB", "A"},
  };
  label.SetLineSpacing(4);
  for (const Case& c : cases) {
    label.SetRect(c.rect);
    label.SetText(c.text);
    EXPECT_EQ(Shown(), c.shown) << c.text << " in " << c.rect.width << "x" << c.rect.height;
  }
}

// Positions are quad centres: 'A' sits at x 100 + 9 / 2 = 104.5 and y 200 + 16 / 2 = 208. Lines
// are 16 + 2 = 18 apart, and a line break makes no quad of its own.
TEST_F(UILabelTest, QuadsSitOnTheirLinesFromTheBottomUp) {
  label.SetRect(Rect(100, 200, 100, 100));
  label.SetLineSpacing(2);
  label.SetCharacterSpacing(1);
  label.SetText("AB\r\nA");
  ASSERT_EQ(label.SpriteCount(), 3);
  const UISprite* a = label.GetSprite(0);
  EXPECT_EQ(a->Position(), Vector2(104.5f, 208));
  EXPECT_EQ(a->Size(), Vector2(9, 16));
  EXPECT_EQ(a->TextureRect(), Rect(0, 0, 9, 16));
  EXPECT_EQ(label.GetSprite(1)->Position(), Vector2(114, 208));  // 9 + 1 further, 8 wide
  // CR and LF each start a line: the third glyph is two lines up.
  EXPECT_EQ(label.GetSprite(2)->Position(), Vector2(104.5f, 208 + 2 * 18));

  label.Draw();
  EXPECT_EQ(parent.sprites.size(), 3u);
}

TEST_F(UILabelTest, ColourClipAndMissingParts) {
  label.SetRect(Rect(0, 0, 100, 20));
  // Clip set before the text: the quads that SetText lays out have to take it over.
  label.SetClip(Rect(0, 0, 5, 20));
  label.SetText("AB");
  EXPECT_TRUE(label.GetSprite(1)->Clip());
  EXPECT_EQ(label.GetSprite(0)->Color(), engine::Color::white());
  label.SetColor(engine::Color(1, 0, 0, 1));
  EXPECT_EQ(label.GetSprite(1)->Color(), engine::Color(1, 0, 0, 1));
  // New text must keep the label's colour, not fall back to white.
  label.SetText("A");
  EXPECT_EQ(label.GetSprite(0)->Color(), engine::Color(1, 0, 0, 1));

  EXPECT_EQ(label.GetTextWidth("AB"), 17);
  // Taking the font away drops the quads at once, and measuring and drawing must still work
  // without one.
  label.SetFont(nullptr);
  EXPECT_EQ(label.SpriteCount(), 0);
  EXPECT_EQ(label.GetTextWidth("AB"), 0);
  label.Draw();
  EXPECT_TRUE(parent.sprites.empty());
}

}  // namespace
