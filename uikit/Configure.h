#pragma once
// An in-memory document of named sections of keyed values, read from and written back to a
// line-oriented text with "#" comments:
//
//   #leading comment of the section
//   [arial]	#trailing comment
//   height = 20                    a Single value (one text, blanks allowed)
//   size = (8 20)                  an Array (one line of words)
//   chars = (                      an Array2 (rows of words, one row per line)
//   	(32 0 0 0 8 20)
//   )
//
// Load adds what it reads to what the document holds; Save writes the whole document in its
// own exact form (comments after "#" without a blank, one-character trailing comments dropped,
// an empty list or row as "( )"), which Load reads back to the same document.
// Lookups compare exactly. Nothing throws: every call answers with a result.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Configure {
 public:
  enum ValueType { Single = 0, Array = 1, Array2 = 2 };

  struct Value {
    std::string key;
    ValueType type = Single;
    std::string val_single;
    std::vector<std::string> val_array;
    std::vector<std::vector<std::string>> val_array2;
    std::string comment1;  // leading: the comment line above
    std::string comment2;  // trailing: behind the value on its line
  };

  struct Section {
    std::string section;
    std::string comment1;
    std::string comment2;
    std::vector<Value> values;
  };

  Configure() = default;

  // False when a row of a two-level array is malformed: reading stops there, keeping every
  // section and value before it but not that array. `error`, when given, then says which line.
  bool Load(std::string_view text, std::string* error = nullptr);
  std::string Save() const;

  std::optional<std::string> GetSingle(std::string_view section, std::string_view key) const;
  // -1 when the value is missing or of another type.
  int CountArray(std::string_view section, std::string_view key) const;
  std::optional<std::string> GetArray(std::string_view section, std::string_view key, int i) const;
  int CountArray2(std::string_view section, std::string_view key) const;
  int CountArray2(std::string_view section, std::string_view key, int i) const;
  std::optional<std::string> GetArray2(std::string_view section, std::string_view key, int i,
                                       int j) const;

  // Replace the content of an existing value of that type; false (nothing created) otherwise.
  bool SetSingle(std::string_view section, std::string_view key, const std::string& text);
  bool SetArray(std::string_view section, std::string_view key,
                const std::vector<std::string>& items);
  bool SetArray2(std::string_view section, std::string_view key,
                 const std::vector<std::vector<std::string>>& rows);

  const std::vector<Section>& Sections() const { return m_configure; }

  // The steps of Load and of the lookups.
  bool AddSection(const std::string& name, const std::string& comment1,
                  const std::string& comment2);
  bool AddValueSingle(std::string_view section, const std::string& key, const std::string& value,
                      const std::string& comment1, const std::string& comment2);
  bool AddValueArray(std::string_view section, const std::string& key, std::string_view line,
                     const std::string& comment1, const std::string& comment2);
  bool AddValueArray2(std::string_view section, const std::string& key,
                      const std::vector<std::string>& lines, const std::string& comment1,
                      const std::string& comment2);
  const Section* GetSection(std::string_view name) const;
  const Value* GetValue(std::string_view section, std::string_view key) const;

  // The words of a line: tabs count as blanks, runs of blanks separate, ends are ignored.
  static std::vector<std::string> SplitWords(std::string_view line);

 private:
  Section* FindSection(std::string_view name);
  Value* FindValue(std::string_view section, std::string_view key);
  // A new value of the section, or null when the section is missing or has the key.
  Value* NewValue(std::string_view section, const std::string& key);

  std::vector<Section> m_configure;
};
