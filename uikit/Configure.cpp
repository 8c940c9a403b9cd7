/*
 * Parses line-oriented text into sections of keyed values, answers typed lookups and writes the
 * document back. Load first cuts the text into entries with their comments attached, then
 * recognises section headers, single texts, word lists and row arrays and stores them through
 * AddSection and the AddValue methods. Those refuse duplicates, so the first section or value of a
 * name wins. Getters and setters find a value by section and key and check its type before
 * touching it, because Save writes just the member that the type selects.
 */
#include "uikit/Configure.h"

#include "engine/core/TextForm.h"

namespace {

// One line that holds content, with the comments attached to it.
struct Entry {
  // The trimmed text before any '#'. It is never empty, which is why Load may call front() on it
  // without a check.
  std::string content;
  std::string comment1;
  std::string comment2;
  int line;  // 1-based, for messages
};

// Blank lines and comment lines yield no entry of their own, so Load sees content only and the
// line number has to travel with each entry.
std::vector<Entry> Entries(std::string_view text) {
  std::vector<Entry> entries;
  std::string pending;
  int lineNo = 1;
  size_t i = 0;
  while (i < text.size()) {
    // A run of CR and LF is one break; count the lines it ends for messages.
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\n' || i + 1 >= text.size() || text[i + 1] != '\n') ++lineNo;
      ++i;
      continue;
    }
    size_t end = text.find_first_of("\r\n", i);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(i, end - i);
    // This stops on the break, not behind it, so that the next pass counts the line.
    i = end;
    // The first '#' starts the comment wherever it stands, even inside a value. With none, npos
    // makes substr take the whole line.
    size_t hash = line.find('#');
    std::string content = engine::Trim(line.substr(0, hash));
    std::string comment = hash == std::string_view::npos ? std::string()
                                                         : std::string(line.substr(hash + 1));
    if (content.empty()) {
      // Only the last comment line before an entry is kept.
      if (!comment.empty()) pending = comment;
      continue;
    }
    entries.push_back({std::move(content), engine::Trim(pending), engine::Trim(comment), lineNo});
    // A leading comment belongs to one entry; without this it would be repeated on the following
    // ones.
    pending.clear();
  }
  return entries;
}

// "(" + inner + ")" of at least three characters.
bool Parenthesised(const std::string& s) {
  return s.size() >= 3 && s.front() == '(' && s.back() == ')';
}

// An empty list is written "( )": "()" would read back as a text or a malformed row.
std::string Join(const std::vector<std::string>& items) {
  if (items.empty()) return " ";
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ' ';
    out += items[i];
  }
  return out;
}

// Callers add the line break after this call, so the comment stays on the line of its value.
void TrailingComment(std::string& out, const std::string& comment) {
  if (comment.size() >= 2) out += "\t#" + comment;
}

}  // namespace

// A word is stored when a blank follows it, and the last one after the loop: "8\t 20" gives "8"
// and "20". An empty or blank line gives no words.
std::vector<std::string> Configure::SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : engine::Trim(line)) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      // Needed after the move too, which leaves the string in an unspecified state.
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

bool Configure::Load(std::string_view text, std::string* error) {
  std::vector<Entry> entries = Entries(text);
  // Values ahead of the first header carry this empty name. "[]" is too short to be a header, so
  // they are dropped unless AddSection was called with an empty name.
  std::string current;
  for (size_t n = 0; n < entries.size(); ++n) {
    const Entry& e = entries[n];
    const std::string& c = e.content;
    if (c.size() >= 3 && c.front() == '[' && c.back() == ']') {
      // Set even when AddSection refuses a repeated name: values under a second "[arial]" join the
      // first one, whose comments stay as they were.
      current = c.substr(1, c.size() - 2);
      AddSection(current, e.comment1, e.comment2);
      continue;
    }
    // Only the first '=' splits, so "a = b = c" is key "a" with value "b = c". An entry without
    // '=' is skipped silently.
    size_t eq = c.find('=');
    if (eq == std::string::npos) continue;
    std::string key = engine::Trim(std::string_view(c).substr(0, eq));
    std::string value = engine::Trim(std::string_view(c).substr(eq + 1));
    // A lone "(" opens the row form, while "(8 20)" on one line is an Array and anything else a
    // Single.
    if (value == "(") {
      std::vector<std::string> rows;
      size_t r = n + 1;
      // Rows run to the first entry that starts with ')', or to the end of the text when none
      // does.
      for (; r < entries.size() && entries[r].content.front() != ')'; ++r) {
        const std::string& row = entries[r].content;
        if (!Parenthesised(row)) {
          if (error)
            *error = "line " + std::to_string(entries[r].line) + ": row of \"" + key +
                     "\" is not \"(...)\": \"" + row + "\"";
          return false;
        }
        rows.push_back(row.substr(1, row.size() - 2));
      }
      // Stored only after every row has passed the check, so a malformed row leaves no partial
      // array. Comments on the rows and on the closing line are not kept.
      AddValueArray2(current, key, rows, e.comment1, e.comment2);
      n = r;  // the closing entry, or the end
    } else if (Parenthesised(value)) {
      AddValueArray(current, key, std::string_view(value).substr(1, value.size() - 2), e.comment1,
                    e.comment2);
    } else {
      AddValueSingle(current, key, value, e.comment1, e.comment2);
    }
  }
  return true;
}

// Sections and values come out in the order they were added. Leading comments go on a line above,
// where Entries picks them up again as pending.
std::string Configure::Save() const {
  std::string out;
  for (const Section& s : m_configure) {
    if (!s.comment1.empty()) out += "#" + s.comment1 + "\n";
    out += "[" + s.section + "]";
    TrailingComment(out, s.comment2);
    out += "\n";
    for (const Value& v : s.values) {
      if (!v.comment1.empty()) out += "#" + v.comment1 + "\n";
      switch (v.type) {
        case Single:
          out += v.key + " = " + v.val_single;
          TrailingComment(out, v.comment2);
          out += "\n";
          break;
        case Array:
          // The items "8" and "20" under the key "size" give "size = (8 20)".
          out += v.key + " = (" + Join(v.val_array) + ")";
          TrailingComment(out, v.comment2);
          out += "\n";
          break;
        case Array2:
          out += v.key + " = (";
          // Goes behind the opening parenthesis, since Load takes the array's comments from that
          // entry.
          TrailingComment(out, v.comment2);
          out += "\n";
          for (const auto& row : v.val_array2) out += "\t(" + Join(row) + ")\n";
          out += ")\n";
          break;
      }
    }
    out += "\n\n";
  }
  return out;
}

// False for a name that exists already; the comments given are then ignored.
bool Configure::AddSection(const std::string& name, const std::string& comment1,
                           const std::string& comment2) {
  if (FindSection(name)) return false;
  m_configure.push_back({name, comment1, comment2, {}});
  return true;
}

// The pointer is good only until another value is added to the section, as the vector may move its
// elements. Callers therefore fill it at once.
Configure::Value* Configure::NewValue(std::string_view section, const std::string& key) {
  Section* s = FindSection(section);
  if (!s) return nullptr;
  for (const Value& v : s->values)
    if (v.key == key) return nullptr;
  s->values.emplace_back();
  s->values.back().key = key;
  return &s->values.back();
}

bool Configure::AddValueSingle(std::string_view section, const std::string& key,
                               const std::string& value, const std::string& comment1,
                               const std::string& comment2) {
  Value* v = NewValue(section, key);
  if (!v) return false;
  v->type = Single;
  v->val_single = value;
  v->comment1 = comment1;
  v->comment2 = comment2;
  return true;
}

// The line comes without its parentheses; a blank one, as from "( )", makes an empty list.
bool Configure::AddValueArray(std::string_view section, const std::string& key,
                              std::string_view line, const std::string& comment1,
                              const std::string& comment2) {
  Value* v = NewValue(section, key);
  if (!v) return false;
  v->type = Array;
  v->val_array = SplitWords(line);
  v->comment1 = comment1;
  v->comment2 = comment2;
  return true;
}

// Each string is one row without its parentheses, and rows may differ in length.
bool Configure::AddValueArray2(std::string_view section, const std::string& key,
                               const std::vector<std::string>& lines,
                               const std::string& comment1, const std::string& comment2) {
  Value* v = NewValue(section, key);
  if (!v) return false;
  v->type = Array2;
  for (const std::string& line : lines) v->val_array2.push_back(SplitWords(line));
  v->comment1 = comment1;
  v->comment2 = comment2;
  return true;
}

// A linear search. The pointer must not be kept across AddSection, which may move the sections.
Configure::Section* Configure::FindSection(std::string_view name) {
  for (Section& s : m_configure)
    if (s.section == name) return &s;
  return nullptr;
}

Configure::Value* Configure::FindValue(std::string_view section, std::string_view key) {
  Section* s = FindSection(section);
  if (!s) return nullptr;
  for (Value& v : s->values)
    if (v.key == key) return &v;
  return nullptr;
}

// The cast only shares the search with the non-const version: FindSection changes nothing, and the
// result is const again.
const Configure::Section* Configure::GetSection(std::string_view name) const {
  return const_cast<Configure*>(this)->FindSection(name);
}

const Configure::Value* Configure::GetValue(std::string_view section, std::string_view key) const {
  return const_cast<Configure*>(this)->FindValue(section, key);
}

// An existing but empty text is returned as an empty string, distinct from nullopt for a missing
// value or another type.
std::optional<std::string> Configure::GetSingle(std::string_view section,
                                                std::string_view key) const {
  const Value* v = GetValue(section, key);
  if (!v || v->type != Single) return std::nullopt;
  return v->val_single;
}

// An empty list counts 0, so -1 stays free to mean that there is no such list.
int Configure::CountArray(std::string_view section, std::string_view key) const {
  const Value* v = GetValue(section, key);
  if (!v || v->type != Array) return -1;
  return static_cast<int>(v->val_array.size());
}

std::optional<std::string> Configure::GetArray(std::string_view section, std::string_view key,
                                               int i) const {
  const Value* v = GetValue(section, key);
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
  if (!v || v->type != Array || i < 0 || i >= static_cast<int>(v->val_array.size()))
    return std::nullopt;
  return v->val_array[static_cast<size_t>(i)];
}

// Counts the rows; the overload with an index counts the words in one row.
int Configure::CountArray2(std::string_view section, std::string_view key) const {
  const Value* v = GetValue(section, key);
  if (!v || v->type != Array2) return -1;
  return static_cast<int>(v->val_array2.size());
}

int Configure::CountArray2(std::string_view section, std::string_view key, int i) const {
  const Value* v = GetValue(section, key);
  if (!v || v->type != Array2 || i < 0 || i >= static_cast<int>(v->val_array2.size())) return -1;
  return static_cast<int>(v->val_array2[static_cast<size_t>(i)].size());
}

// The column is checked against its own row, because rows need not be equally long.
std::optional<std::string> Configure::GetArray2(std::string_view section, std::string_view key,
                                                int i, int j) const {
  const Value* v = GetValue(section, key);
  if (!v || v->type != Array2 || i < 0 || i >= static_cast<int>(v->val_array2.size()))
    return std::nullopt;
  const auto& row = v->val_array2[static_cast<size_t>(i)];
  if (j < 0 || j >= static_cast<int>(row.size())) return std::nullopt;
  return row[static_cast<size_t>(j)];
}

// Key and comments stay, so a later Save writes the new text with the old comments.
bool Configure::SetSingle(std::string_view section, std::string_view key, const std::string& text) {
  Value* v = FindValue(section, key);
  if (!v || v->type != Single) return false;
  v->val_single = text;
  return true;
}

bool Configure::SetArray(std::string_view section, std::string_view key,
                         const std::vector<std::string>& items) {
  Value* v = FindValue(section, key);
  if (!v || v->type != Array) return false;
  v->val_array = items;
  return true;
}

bool Configure::SetArray2(std::string_view section, std::string_view key,
                          const std::vector<std::vector<std::string>>& rows) {
  Value* v = FindValue(section, key);
  if (!v || v->type != Array2) return false;
  v->val_array2 = rows;
  return true;
}
