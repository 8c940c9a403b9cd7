// Cell bitmap fonts (loading, advances) and text layout (wrap, alignment, scale, clipping).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UikitTestSupport.h"
#include "uikit/Font.h"
#include "uikit/UIText.h"
#include "uikit/mgrFont.h"

namespace {

using engine::Rect;
using engine::Vector2;
using uikit_test::MakeMaterial;
using uikit_test::RecordingContainer;

// Registers a font pair under the names the font manager loads.
void RegisterFont(const std::string& name, const std::string& cfg) {
  // The manager looks for the material as the name plus "_M" and for the text in its own folder as
  // the name plus "_cfg". Both must be registered under exactly these names, or getFont gives
  // null.
  auto material = MakeMaterial(name + "_M", 200, 300);
  engine::Resources::Register(material);
  auto text = std::make_shared<engine::TextAsset>();
  text->name = std::string(mgrFont::kTextFolder) + name + "_cfg";
  text->text = cfg;
  engine::Resources::Register(text);
}

// Cells 20 x 30 on a 200-pixel-wide texture (10 columns), x offset 1: every glyph is 8 wide
// (advance 10 at R = 1) except the blank, 6 wide (advance 8).
std::string TestCfg() {
  std::string widths = "6";
  // The blank's width comes first and the loop adds 94 more, which makes the 95 entries for codes
  // 32 to 126. Exactly one space separates them, since a double space makes the file invalid.
  for (int code = 33; code < 127; ++code) widths += " 8";
  return "200 300 20 30 1 0\n" + widths + "\n";
}

// Starts each test from a reset toolkit and resources that hold just the "tf" font. Clean-up runs
// on both sides because fonts, resources and ResolutionConstant::R are shared between tests, and
// some tests leave R at 0.5.
class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uikit_test::ResetToolkit();
    engine::Resources::ClearForTests();
    RegisterFont("tf", TestCfg());
  }
  void TearDown() override {
    uikit_test::ResetToolkit();
    engine::Resources::ClearForTests();
  }

  std::vector<UISprite*> Quads() {
    // The parent collects the quads drawn into it, so the list is emptied first or a second call
    // would return the earlier quads too. SetUpParent must have run before this.
    parent.sprites.clear();
    text.Draw();
    return parent.sprites;
  }
  // Distinct centre heights of the quads, top line first.
  std::vector<float> LineHeights() {
    std::vector<float> ys;
    // Comparing with the last height alone is enough, because the quads of one line are drawn one
    // after another.
    for (UISprite* q : Quads())
      if (ys.empty() || ys.back() != q->Position().y) ys.push_back(q->Position().y);
    return ys;
  }

  // Declared before the text and so destroyed after it: the parent outlives the control that was
  // added to it.
  RecordingContainer parent;
  UIText text;

  void SetUpParent() { parent.Add(&text); }
};

TEST_F(TextTest, FontsOfTheContentLoad) {
  engine::Resources::ClearForTests();  // the real content folder only
  struct Case {
    const char* name;
    int cellW, cellH;
  };
  for (const Case& c : {Case{"font1", 32, 32}, Case{"font2", 16, 24}, Case{"font3", 48, 64}}) {
    auto font = mgrFont::Instance().getFont(c.name);
    ASSERT_TRUE(font) << c.name;
    EXPECT_EQ(font->CellWidth(), c.cellW) << c.name;
    EXPECT_EQ(font->CellHeight(), c.cellH) << c.name;
    EXPECT_EQ(font->Widths().size(), 95u) << c.name;  // codes 32 to 126
    ASSERT_TRUE(font->getTexture()) << c.name;
    // The image may be wider than the font file states but not narrower, or cells would lie
    // outside it.
    EXPECT_GE(font->getTexture()->mainTexture->width, font->TextureWidth()) << c.name;
    EXPECT_EQ(mgrFont::Instance().getFont(c.name), font) << "kept for the process";
  }
}

TEST_F(TextTest, FailedLoadsAreLoggedAndTriedAgain) {
  engine::LogCapture log;
  EXPECT_FALSE(mgrFont::Instance().getFont("ghost"));
  EXPECT_FALSE(mgrFont::Instance().getFont("ghost"));
  int lines = 0;
  // Lines are counted, not just searched for, because only a second line proves that the failure
  // was not remembered and the load was tried again.
  for (auto& l : log.Lines()) lines += l.text == "Cannot find text_matertial : ghost";
  EXPECT_EQ(lines, 2);
  RegisterFont("ghost", TestCfg());
  EXPECT_TRUE(mgrFont::Instance().getFont("ghost"));

  // With the material present and the text absent, the other message appears. The material is
  // looked up first, which is why "ghost", lacking both, was reported for its material.
  engine::Resources::Register(MakeMaterial("quiet_M"));
  EXPECT_FALSE(mgrFont::Instance().getFont("quiet"));
  EXPECT_TRUE(log.Contains("Cannot find font text file : quiet"));

  struct Case {
    const char* name;
    const char* cfg;
    bool loads;
  };
  // "short" has three header numbers instead of six, "gap" has an empty field between two spaces,
  // and "nocell" has a cell width of 0, which would leave no way to count columns. Carriage
  // returns and fractional widths are accepted.
  const Case cases[] = {
      {"empty", "", false},
      {"short", "200 300 20\n8 8\n", false},
      {"gap", "200 300 20 30 1 0\n8  8\n", false},
      {"word", "200 300 20 30 1 0\n8 x\n", false},
      {"nowidths", "200 300 20 30 1 0\n", false},
      {"nocell", "200 300 0 30 1 0\n8 8\n", false},
      {"crlf", "200 300 20 30 1 0\r\n8 8.5\r\n", true},
  };
  for (const Case& c : cases) {
    RegisterFont(c.name, c.cfg);
    EXPECT_EQ(mgrFont::Instance().getFont(c.name) != nullptr, c.loads) << c.name;
  }
  // An empty text is reported like a missing one; a text with content that cannot be read gets the
  // "Bad font" message.
  EXPECT_TRUE(log.Contains("Cannot find font text file : empty"));
  EXPECT_TRUE(log.Contains("Bad font text file : gap"));
  EXPECT_EQ(mgrFont::Instance().getFont("crlf")->Widths()[1], 8.5f);
}

TEST_F(TextTest, AdvancesIncludePaddingAndScale) {
  auto font = mgrFont::Instance().getFont("tf");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->getCharWidth('A'), 10);
  EXPECT_EQ(font->getCharWidth(' '), 8);
  EXPECT_EQ(font->GetTextWidth("AB", 2), 22);  // spacing between characters only
  EXPECT_EQ(font->GetTextWidth("A", 2), 10);
  EXPECT_EQ(font->GetTextWidth("", 2), 0);
  ResolutionConstant::R = 0.5f;
  EXPECT_EQ(font->getCharWidth('A'), 5);
  EXPECT_EQ(font->GetTextWidth("AB", 2), 12);  // the spacing does not scale

  // Cells run row by row from the upper-left; a texture narrower than a cell has one row.
  EXPECT_EQ(font->CellRect(font->GlyphIndex('A')), Rect(60, 90, 20, 30));  // glyph 33
  Font narrow;
  // 10 / 20 gives no whole column, and dividing the glyph index by that count would fail. All
  // glyphs then sit in row 0, so glyph 3 is at x = 60.
  narrow.SetTextureWidth(10);
  narrow.SetCellWidth(20);
  narrow.SetCellHeight(30);
  EXPECT_EQ(narrow.CellRect(3), Rect(60, 0, 20, 30));
}

TEST_F(TextTest, NothingToShowWithoutAFontOrText) {
  SetUpParent();
  // A wholly empty text gives no quads at all, although an empty paragraph inside a longer text
  // still gets a blank.
  text.Set("tf", "", engine::Color::white());
  EXPECT_TRUE(Quads().empty());
  engine::LogCapture log;
  text.Set("nosuchfont", "AB", engine::Color::white());
  EXPECT_TRUE(Quads().empty());
  EXPECT_TRUE(log.Contains("Cannot find text_matertial : nosuchfont"));
}

TEST_F(TextTest, QuadsAtScaleOneAndOneHalf) {
  SetUpParent();
  struct Case {
    float R;
    float size_w, size_h, x0, x1, y, pitch;
  };
  // Rectangle (0, 0, 200, 100), spacing 1, line spacing 1, "AB" wrapped into "AB ".
  const Case cases[] = {
      {1.0f, 20, 30, 10, 21, 100 - 31 + 15, 31},
      {0.5f, 10, 15, 5, 11, 100 - 15.25f + 7.5f, 15.25f},  // (30 + 1 x 0.5) x 0.5
  };
  // Positions are quad centres. At R = 1 the first cell spans 0 to 20, so x is 10, and the next is
  // 10 + 1 further on. At R = 0.5 the advance halves but the spacing does not: 5 + 5 + 1 = 11. The
  // line spacing, in contrast, is scaled twice, once by itself and once with the cell height.
  for (const Case& c : cases) {
    ResolutionConstant::R = c.R;
    text.SetCharacterSpacing(1);
    text.SetRect(Rect(0, 0, 200, 100));
    text.Set("tf", "AB\nA", engine::Color::red());
    auto q = Quads();
    // Wrapping puts a blank after each word, so quads 0 to 2 are the first line and quad 3 opens
    // the second.
    ASSERT_EQ(q.size(), 5u) << c.R;  // "AB " and "A "
    EXPECT_EQ(q[0]->Size(), Vector2(c.size_w, c.size_h));
    EXPECT_FLOAT_EQ(q[0]->Position().x, c.x0);
    EXPECT_FLOAT_EQ(q[1]->Position().x, c.x1);
    EXPECT_FLOAT_EQ(q[0]->Position().y, c.y);
    EXPECT_FLOAT_EQ(q[3]->Position().y, c.y - c.pitch);
    EXPECT_EQ(q[0]->TextureRect(), Rect(60, 90, 20, 30));
    EXPECT_EQ(q[2]->TextureRect(), Rect(0, 0, 20, 30));  // the blank after the word
    EXPECT_EQ(q[0]->Color(), engine::Color::red());
    EXPECT_EQ(q[0]->Material()->name, "tf_M");
  }
}

TEST_F(TextTest, LineSpacingIsScaledOnEveryLayout) {
  SetUpParent();
  ResolutionConstant::R = 0.5f;
  text.SetRect(Rect(0, 0, 400, 200));
  text.SetLineSpacing(4);
  text.SetFont("tf");
  // Several texts in a row show that the spacing of 4 is never overwritten by its scaled value. If
  // it were, the second layout would start from 2 and give (30 + 1) x 0.5 = 15.5.
  for (const char* s : {"A\nB", "C\nD", "E\nF"}) {
    text.SetText(s);
    auto ys = LineHeights();
    ASSERT_EQ(ys.size(), 2u);
    EXPECT_FLOAT_EQ(ys[0] - ys[1], 16);  // (30 + 4 x 0.5) x 0.5
  }
  EXPECT_EQ(text.LineSpacing(), 4);
}

TEST_F(TextTest, WordWrapAtNinetyFivePercent) {
  SetUpParent();
  struct Case {
    const char* what;
    const char* text;
    std::vector<int> lineLengths;  // quads per line
  };
  // Width 100: the limit is 95. Words of four characters are 40 wide, the blank 8.
  const Case cases[] = {
      {"two words fit, the third wraps", "AAAA BBBB CCCC", {10, 5}},
      {"an empty paragraph keeps its height", "A\n\nB", {2, 1, 2}},
      {"a leading blank is balanced by the trailing one", " PAUSE", {7}},
      {"a long word stands alone", "AAAAAAAAAAAA B", {13, 2}},
      {"double blanks give empty words", "A  B", {5}},
  };
  // The blank after the last word does not count towards the limit: 40 + 8 + 40 = 88 fits into 95,
  // although the finished line is 96 wide. In "A  B" the empty word adds only its blank, which
  // makes 2 + 1 + 2 = 5 quads.
  for (const Case& c : cases) {
    text.SetRect(Rect(0, 0, 100, 200));
    text.SetCharacterSpacing(0);
    text.Set("tf", c.text, engine::Color::black());
    auto q = Quads();
    std::vector<int> lengths;
    float y = 0;
    for (UISprite* s : q) {
      // The test for an empty list is needed because y starts at 0, which could also be the height
      // of a real line.
      if (lengths.empty() || s->Position().y != y) lengths.push_back(0);
      y = s->Position().y;
      ++lengths.back();
    }
    EXPECT_EQ(lengths, c.lineLengths) << c.what;
  }

  // Without wrapping no blank is added at the end, so the quads match the characters: 4 + 1 + 4 +
  // 1 + 4 = 14.
  text.SetAutoLine(false);
  text.SetText("AAAA BBBB CCCC");
  EXPECT_EQ(Quads().size(), 14u);  // one line, as written
}

TEST_F(TextTest, LongWordIsCutAtTheRectangleEdge) {
  SetUpParent();
  text.SetCharacterSpacing(0);
  text.SetRect(Rect(0, 0, 100, 200));
  text.Set("tf", "AAAAAAAAAAAA", engine::Color::black());
  auto q = Quads();
  // All 12 letters and the trailing blank get quads; overflow is hidden by the clip, not left out.
  // Cells are 20 wide but advance by 10, so quad i spans 10i to 10i + 20 and neighbours overlap.
  ASSERT_EQ(q.size(), 13u);
  EXPECT_TRUE(q[0]->Clip());
  EXPECT_EQ(q[9]->Vertices()[1].x, 100);   // 90..110 cut at 100
  EXPECT_EQ(q[10]->Vertices()[0].x, 100);  // 100..120 cut to nothing
  EXPECT_EQ(q[10]->Vertices()[1].x, 100);
  EXPECT_EQ(q[11]->Vertices()[0], engine::Vector3(-1, -1, 0));  // wholly outside
}

TEST_F(TextTest, AlignmentMovesWholeLines) {
  SetUpParent();
  text.SetCharacterSpacing(1);
  text.SetRect(Rect(0, 0, 200, 100));
  text.Set("tf", "AB", engine::Color::black());  // the line "AB ": 10 + 10 + 8 + 2 = 30 wide
  float leftX = Quads()[0]->Position().x, leftY = Quads()[0]->Position().y;

  text.SetAlignStyle(UIText::center);
  EXPECT_EQ(Quads()[0]->Position().x, leftX);  // nothing moves until the next layout
  // Setting the same text again is enough to bring about a new layout, and so is setting the
  // colour further down.
  text.SetText("AB");
  EXPECT_FLOAT_EQ(Quads()[0]->Position().x, leftX + 85);  // (200 - 30) / 2
  EXPECT_FLOAT_EQ(Quads()[0]->Position().y, leftY - 30);  // (0.9 x 100 - 30) / 2
  text.SetAlignStyle(UIText::right);
  text.SetColor(engine::Color::black());
  // The trailing blank counts as part of the line, so the shift is 200 - 30 = 170. Only the centre
  // style also moves the line vertically; right puts it back at the top.
  EXPECT_FLOAT_EQ(Quads()[0]->Position().x, leftX + 170);
  EXPECT_FLOAT_EQ(Quads()[0]->Position().y, leftY);
}

TEST_F(TextTest, CharactersOutsideTheFontAreBlanks) {
  SetUpParent();
  engine::LogCapture log;
  text.SetAutoLine(false);
  text.SetRect(Rect(0, 0, 200, 100));
  // A tab is code 9, below the font's range, and the last byte lies above it and is negative where
  // char is signed. Each still takes up one quad, showing the blank's cell.
  text.Set("tf", "A\tB\t\xe4", engine::Color::black());
  auto q = Quads();
  ASSERT_EQ(q.size(), 5u);
  EXPECT_EQ(q[1]->TextureRect(), Rect(0, 0, 20, 30));
  EXPECT_EQ(q[4]->TextureRect(), Rect(0, 0, 20, 30));
  int warnings = 0;
  // The comma ends the number, so codes that merely begin with 9 are not counted.
  for (auto& l : log.Lines()) warnings += l.text.find("character code 9,") != std::string::npos;
  EXPECT_EQ(warnings, 1);  // logged once per character
}

}  // namespace
