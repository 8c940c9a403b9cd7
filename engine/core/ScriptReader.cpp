/*
 * Turns a script's text into numbered lines of words. Load fetches the text; Read cuts it at
 * newlines and hands each line to Split, whose complaint Error prefixes with file and line. Words
 * keep their offsets so that Rest can later return an argument as it was written.
 */
#include "engine/core/ScriptReader.h"

#include "engine/core/FileIo.h"
#include "engine/core/Files.h"

namespace engine {
namespace {

// Counting '\r' as a blank keeps it off the last word of a line that ends in "\r\n".
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits one line into words up to its comment; false with what is wrong.
bool Split(std::string_view line, ScriptLine& out, std::string& what) {
  size_t i = 0;
  while (true) {
    while (i < line.size() && Blank(line[i])) ++i;
    if (i >= line.size() || line[i] == '#') break;
    ScriptWord word;
    word.begin = i;
    if (line[i] == '"') {
      word.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash before any other character stays as it is, so "a\b" keeps its backslash.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
        word.text += c;
      }
      if (!closed) {
        what = "a quote is not closed";
        return false;
      }
      if (i < line.size() && !Blank(line[i]) && line[i] != '#') {
        what = "expected a blank after the closing quote";
        return false;
      }
    } else {
      while (i < line.size() && !Blank(line[i]) && line[i] != '#') word.text += line[i++];
    }
    word.end = i;
    out.words.push_back(std::move(word));
  }
  // The cut is only at the end, so the words' offsets hold in this text too.
  out.text = std::string(line.substr(0, i));
  return true;
}

}  // namespace

std::string ScriptLine::Rest(size_t first) const {
  if (first >= words.size()) return {};
  if (first + 1 == words.size()) return words[first].text;
  // For the line: say "a b" c, Rest(1) gives "a b" c with its quotes; without the c it gives a b,
  // unquoted.
  return text.substr(words[first].begin, words.back().end - words[first].begin);
}

bool ScriptReader::Read(std::string_view text, std::string_view fileName, std::vector<ScriptLine>& lines,
                        std::string& error) {
  std::vector<ScriptLine> read;
  int number = 0;
  size_t pos = 0;
  // The <= lets the last line be read without a newline after it; pos then passes the size and
  // ends the loop.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    ++number;
    ScriptLine parsed;
    parsed.number = number;
    std::string what;
    if (!Split(line, parsed, what)) {
      error = Error(fileName, number, what);
      return false;
    }
    // Blank and comment lines are dropped only after being counted, so numbers match the file.
    if (!parsed.words.empty()) read.push_back(std::move(parsed));
  }
  lines = std::move(read);
  return true;
}

bool ScriptReader::Load(const std::string& path, std::string& text, std::string& error) {
  std::string why;
  if (!Files::ReadOutsideText(path, text, why, detail::kTextStoreLimit)) {
    error = path + ": cannot read" + (why.empty() ? "" : ": " + why);
    return false;
  }
  return true;
}

std::string ScriptReader::Error(std::string_view fileName, int line, std::string_view what) {
  return std::string(fileName) + ":" + std::to_string(line) + ": " + std::string(what);
}

}  // namespace engine
