#pragma once
// The line reader of the program's scripts (the input script and the host script): a command a
// line, words separated by blanks, '#' starting a comment. A word in double quotes may hold
// blanks and '#'; inside it \" stands for a quote and \\ for a backslash. Errors read
// "FILE:LINE: what", as every script error does.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptWord {
  std::string text;  // without its quotes
  bool quoted = false;
  size_t begin = 0;  // offsets in the line, quotes included
  size_t end = 0;
};

struct ScriptLine {
  int number = 0;    // from 1
  std::string text;  // the line without its comment
  std::vector<ScriptWord> words;

  // What follows word `first - 1`, for an argument that may hold blanks unquoted (a path, a
  // name, a text): one word alone gives its text (unquoted), several give the line's text from
  // the first to the last as written. Empty when there is no such word.
  std::string Rest(size_t first) const;
};

class ScriptReader {
 public:
  // The lines of text that hold words, in order. False with error as "FILE:LINE: what" at the
  // first line that cannot be read (a quote left open); lines is then left untouched.
  static bool Read(std::string_view text, std::string_view fileName, std::vector<ScriptLine>& lines,
                   std::string& error);
  // A script file's text: a regular file of at most 16 MiB, read without blocking. A missing
  // file gives "FILE: cannot read", another that cannot be read "FILE: cannot read: why".
  static bool Load(const std::string& path, std::string& text, std::string& error);
  // "FILE:LINE: what".
  static std::string Error(std::string_view fileName, int line, std::string_view what);
};

}  // namespace engine
