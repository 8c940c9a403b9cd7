// The configuration text: what a text loads as, the exact text Save writes back, and the
// malformed two-level array that stops a load.
#include <gtest/gtest.h>

#include <string>

#include "uikit/Configure.h"

namespace {

using Strings = std::vector<std::string>;

TEST(ConfigureTest, ReadsSectionsValuesAndCommentsAndWritesThemBackExactly) {
  const std::string text =
      "# fonts of the game\n"
      "[arial] # main font\n"
      "height = 20\n"
      "#\ttwo words\n"
      "name = Arial Bold   #x\n"
      "size = ( 8   20\t3 )\n"
      "chars = (   # glyphs\n"
      " (32 0 0 0 8 20)  # a row comment is dropped\n"
      "( )\n"
      ")\n"
      "\n"
      "[second]\n"
      "empty = ()\n"
      "none = (  )\n";
  Configure c;
  ASSERT_TRUE(c.Load(text));
  ASSERT_EQ(c.Sections().size(), 2u);
  EXPECT_EQ(c.Sections()[0].comment1, "fonts of the game");
  EXPECT_EQ(c.Sections()[0].comment2, "main font");
  EXPECT_EQ(c.GetSingle("arial", "height"), "20");
  EXPECT_EQ(c.GetSingle("arial", "name"), "Arial Bold");
  EXPECT_EQ(c.GetValue("arial", "name")->comment1, "two words");
  EXPECT_EQ(c.GetValue("arial", "name")->comment2, "x");
  EXPECT_EQ(c.CountArray("arial", "size"), 3);
  EXPECT_EQ(c.GetArray("arial", "size", 2), "3");
  EXPECT_EQ(c.CountArray2("arial", "chars"), 2);
  EXPECT_EQ(c.CountArray2("arial", "chars", 0), 6);
  EXPECT_EQ(c.CountArray2("arial", "chars", 1), 0);  // an empty row still counts
  EXPECT_EQ(c.GetArray2("arial", "chars", 0, 4), "8");
  EXPECT_EQ(c.GetSingle("second", "empty"), "()");  // too short to be an array
  EXPECT_EQ(c.CountArray("second", "none"), 0);

  const std::string saved =
      "#fonts of the game\n"
      "[arial]\t#main font\n"
      "height = 20\n"
      "#two words\n"
      "name = Arial Bold\n"  // a one-character trailing comment is not written
      "size = (8 20 3)\n"
      "chars = (\t#glyphs\n"
      "\t(32 0 0 0 8 20)\n"
      "\t( )\n"  // empty lists are written so that they read back as lists
      ")\n"
      "\n\n"
      "[second]\n"
      "empty = ()\n"
      "none = ( )\n"
      "\n\n";
  EXPECT_EQ(c.Save(), saved);

  // The written form reads back to itself, byte for byte.
  Configure again;
  ASSERT_TRUE(again.Load(saved));
  EXPECT_EQ(again.Save(), saved);
}

TEST(ConfigureTest, TheFormatsOwnExample) {
  Configure c;
  ASSERT_TRUE(c.Load("[arial] # main font\nheight = 20\nchars = (\n (32 0 0 0 8 20)\n)\n"));
  EXPECT_EQ(c.Save(), "[arial]\t#main font\nheight = 20\nchars = (\n\t(32 0 0 0 8 20)\n)\n\n\n");
}

TEST(ConfigureTest, RepeatsAndStrayLinesAreDropped) {
  Configure c;
  ASSERT_TRUE(c.Load("x = 0\n[a]\nx = 1\njunk line\n[a]\nx = 2\ny = 3\n[]\nz = 4\n"));
  ASSERT_EQ(c.Sections().size(), 1u);  // "[]" is no header, z goes into a
  EXPECT_EQ(c.GetSingle("a", "x"), "1");
  EXPECT_EQ(c.GetSingle("a", "y"), "3");
  EXPECT_EQ(c.GetSingle("a", "z"), "4");
  EXPECT_EQ(c.GetSingle("", "x"), std::nullopt);

  // Only the last comment line before an entry is kept; blank lines do not clear it.
  ASSERT_TRUE(c.Load("[b]\n#one\n#two\n\n\nk = v\n"));
  EXPECT_EQ(c.GetValue("b", "k")->comment1, "two");

  // Load adds to what is there.
  EXPECT_EQ(c.Sections().size(), 2u);
}

TEST(ConfigureTest, CrLfReadsLikeLf) {
  const std::string lf = "#c\n[s]\nk = (1 2)\nm = (\n(a b)\n)\nv = x\n";
  std::string crlf;
  for (char ch : lf) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  Configure a, b;
  ASSERT_TRUE(a.Load(lf));
  ASSERT_TRUE(b.Load(crlf));
  EXPECT_EQ(a.Save(), b.Save());
}

TEST(ConfigureTest, AMalformedRowStopsTheLoadAndKeepsWhatCameBefore) {
  Configure c;
  std::string error;
  EXPECT_FALSE(c.Load("[s]\na = 1\nk = (\n(1 2)\n()\n)\nb = 2\n", &error));
  EXPECT_EQ(error, "line 5: row of \"k\" is not \"(...)\": \"()\"");
  EXPECT_EQ(c.GetSingle("s", "a"), "1");
  EXPECT_EQ(c.CountArray2("s", "k"), -1);
  EXPECT_EQ(c.GetSingle("s", "b"), std::nullopt);

  // Without its closing line the rows run to the end.
  Configure open;
  ASSERT_TRUE(open.Load("[s]\nk = (\n(1)\n(2 3)"));
  EXPECT_EQ(open.CountArray2("s", "k"), 2);
}

TEST(ConfigureTest, QueriesOfTheWrongKindOrIndexFindNothing) {
  Configure c;
  ASSERT_TRUE(c.Load("[s]\none = x\nlist = (a b)\nrows = (\n(a)\n)\n"));
  EXPECT_EQ(c.CountArray("s", "one"), -1);
  EXPECT_EQ(c.GetArray("s", "list", 2), std::nullopt);
  EXPECT_EQ(c.GetArray("s", "list", -1), std::nullopt);
  EXPECT_EQ(c.GetSingle("s", "list"), std::nullopt);
  EXPECT_EQ(c.CountArray2("s", "list"), -1);
  EXPECT_EQ(c.CountArray2("s", "rows", 1), -1);
  EXPECT_EQ(c.GetArray2("s", "rows", 0, 1), std::nullopt);
  EXPECT_EQ(c.GetSingle("S", "one"), std::nullopt);  // exact names

  EXPECT_TRUE(c.SetSingle("s", "one", "y y"));
  EXPECT_FALSE(c.SetSingle("s", "list", "y"));
  EXPECT_FALSE(c.SetSingle("s", "new", "y"));  // nothing is created
  EXPECT_TRUE(c.SetArray("s", "list", Strings{"c"}));
  EXPECT_TRUE(c.SetArray2("s", "rows", {{"1", "2"}, {}}));
  EXPECT_FALSE(c.SetArray("t", "list", Strings{"c"}));
  EXPECT_EQ(c.Save(), "[s]\none = y y\nlist = (c)\nrows = (\n\t(1 2)\n\t( )\n)\n\n\n");
}

}  // namespace
