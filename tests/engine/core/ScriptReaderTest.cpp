/*
 * Checks how a script text becomes numbered lines of words: splitting at blanks, quoting,
 * comments, and the errors for lines that cannot be read. Each case reads a text into a vector of
 * lines and compares words, the remaining text or the error message.
 */
#include "engine/core/ScriptReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> Words(const ScriptLine& line) {
  std::vector<std::string> words;
  for (const ScriptWord& w : line.words) words.push_back(w.text);
  return words;
}

TEST(ScriptReader, SplitsWordsQuotesAndComments) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
    std::string rest;  // Rest(1)
  } cases[] = {
      {"at  1\ttap 2 3", {"at", "1", "tap", "2", "3"}, "1\ttap 2 3"},
      {"click Canvas/A#B", {"click", "Canvas/A"}, "Canvas/A"},
      {"type \"a  # b\"  # the comment", {"type", "a  # b"}, "a  # b"},
      {"type \"say \\\"hi\\\" \\\\ \\n\"", {"type", "say \"hi\" \\ \\n"}, "say \"hi\" \\ \\n"},
      {"send \"\" x", {"send", "", "x"}, "\"\" x"},
      {"axis Mouse   X 1 # kept as written", {"axis", "Mouse", "X", "1"}, "Mouse   X 1"},
      {"one", {"one"}, ""},
  };
  for (const Case& c : cases) {
    std::vector<ScriptLine> lines;
    std::string error;
    ASSERT_TRUE(ScriptReader::Read(c.line, "s.txt", lines, error)) << c.line << ": " << error;
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_EQ(Words(lines[0]), c.words) << c.line;
    // Rest keeps the spacing as written, so "Mouse   X 1" holds its three blanks, but drops the
    // comment. A rest that is one quoted word comes back unquoted; with more words after it the
    // quotes stay.
    EXPECT_EQ(lines[0].Rest(1), c.rest) << c.line;
  }
}

TEST(ScriptReader, KeepsLineNumbersAndSkipsLinesWithoutWords) {
  std::vector<ScriptLine> lines;
  std::string error;
  ASSERT_TRUE(ScriptReader::Read("# head\n\n  \nfirst\r\n   # only a comment\nsecond", "s.txt", lines, error));
  ASSERT_EQ(lines.size(), 2u);
  // Numbers start at 1 and count blank and comment lines too.
  EXPECT_EQ(lines[0].number, 4);
  EXPECT_EQ(Words(lines[0]), std::vector<std::string>{"first"});
  EXPECT_EQ(lines[1].number, 6);
}

TEST(ScriptReader, AnUnreadableLineNamesFileAndLineAndLeavesTheLinesAlone) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"ok\ntype \"open", "s.txt:2: a quote is not closed"},
      {"type \"a\"b", "s.txt:1: expected a blank after the closing quote"},
      {"type \"ends with \\\"", "s.txt:1: a quote is not closed"},
  };
  for (const Case& c : cases) {
    // Three placeholder lines show that a failed read neither clears nor appends, even when a good
    // line came before the bad one.
    std::vector<ScriptLine> lines(3);
    std::string error;
    EXPECT_FALSE(ScriptReader::Read(c.text, "s.txt", lines, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(lines.size(), 3u) << c.text;
  }
}

}  // namespace
}  // namespace engine
