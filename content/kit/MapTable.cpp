/*
 * Parses an XML map into a tree of entries, checks it and answers queries on it. Load() fetches
 * the text and hands it to Parse(), which fills the tree through Read() and then runs Check() over
 * the whole of it. Faults do not stop the work: they are logged and gathered in one list that the
 * table and its entries share, and the faulty value falls back to a default. The typed getters run
 * through one template, so they report missing and malformed values alike. Queries return pointers
 * into the tree, which stay good only while the table lives and its entries are not moved.
 */
#include "content/kit/MapTable.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "engine/core/Xml.h"
#include "engine/physics/LayerMask.h"

namespace content::kit {
namespace {

// The parts of a list split by spaces, runs of whitespace counting as one.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> out;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      // The move leaves word in an unspecified state, so the clear() below is what makes the next
      // word start empty.
      if (!word.empty()) out.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) out.push_back(std::move(word));
  return out;
}

// Reads minCount to 3 numbers and fills the rest with 0: "3 4" with a minCount of 2 gives (3, 4,
// 0). One word that is not a number rejects the whole text.
std::optional<engine::Vector3> ParseVector(std::string_view text, size_t minCount) {
  std::vector<std::string> words = Words(text);
  // The upper limit also keeps the loop below inside v.
  if (words.size() < minCount || words.size() > 3) return std::nullopt;
  float v[3] = {0, 0, 0};
  for (size_t i = 0; i < words.size(); ++i) {
    std::optional<float> f = engine::ParseFloat(words[i]);
    if (!f) return std::nullopt;
    v[i] = *f;
  }
  return engine::Vector3(v[0], v[1], v[2]);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

// ---- MapEntry ------------------------------------------------------------------------------

const std::string* MapEntry::Find(std::string_view attribute) const {
  for (const auto& [key, value] : attributes)
    if (key == attribute) return &value;
  return nullptr;
}

bool MapEntry::Has(std::string_view attribute) const { return Find(attribute) != nullptr; }

std::string MapEntry::Where() const {
  std::string where = "map " + Quoted(file_) + ", <" + element;
  if (!name.empty()) where += " name=" + Quoted(name);
  return where + ">";
}

void MapEntry::Error(std::string_view message) const {
  std::string line = Where() + ": " + std::string(message);
  engine::Debug::LogError(line);
  // The list is reached through a shared pointer, so a const entry can still add to it. An entry
  // made outside a table has no list and only logs.
  if (errors_) errors_->push_back(std::move(line));
}

namespace {

// Common path of the typed getters. A missing attribute gives def and is an error only when
// required; one that is present but unparsable is an error either way, so a typo in an optional
// value still shows up in errors().
template <class T, class ParseFn>
T Read(const MapEntry& entry, std::string_view attribute, const T& def, bool required, const char* what,
       ParseFn parse) {
  if (!entry.Has(attribute)) {
    if (required) entry.Error("missing attribute " + Quoted(attribute));
    return def;
  }
  const std::string value = entry.TextOr(attribute, "");
  std::optional<T> parsed = parse(value);
  if (!parsed) {
    entry.Error("attribute " + Quoted(attribute) + " is " + Quoted(value) + ", not " + what);
    return def;
  }
  return *parsed;
}

auto ParseFloatFn = [](const std::string& s) { return engine::ParseFloat(s); };
auto ParseIntFn = [](const std::string& s) { return engine::ParseInt(s); };
auto ParseBoolFn = [](const std::string& s) { return engine::ParseBool(s); };
auto ParseVec3Fn = [](const std::string& s) { return ParseVector(s, 2); };

}  // namespace

std::string MapEntry::Text(std::string_view attribute) const {
  if (const std::string* value = Find(attribute)) return *value;
  Error("missing attribute " + Quoted(attribute));
  return {};
}
std::string MapEntry::TextOr(std::string_view attribute, std::string_view def) const {
  const std::string* value = Find(attribute);
  return value ? *value : std::string(def);
}
float MapEntry::Float(std::string_view attribute) const {
  return Read<float>(*this, attribute, 0.0f, true, "a number", ParseFloatFn);
}
float MapEntry::FloatOr(std::string_view attribute, float def) const {
  return Read<float>(*this, attribute, def, false, "a number", ParseFloatFn);
}
int MapEntry::Int(std::string_view attribute) const {
  return Read<int>(*this, attribute, 0, true, "a whole number", ParseIntFn);
}
int MapEntry::IntOr(std::string_view attribute, int def) const {
  return Read<int>(*this, attribute, def, false, "a whole number", ParseIntFn);
}
bool MapEntry::Bool(std::string_view attribute) const {
  return Read<bool>(*this, attribute, false, true, "true or false", ParseBoolFn);
}
bool MapEntry::BoolOr(std::string_view attribute, bool def) const {
  return Read<bool>(*this, attribute, def, false, "true or false", ParseBoolFn);
}
engine::Vector3 MapEntry::Vec3(std::string_view attribute) const {
  return Read<engine::Vector3>(*this, attribute, engine::Vector3(), true, "2 or 3 numbers", ParseVec3Fn);
}
engine::Vector3 MapEntry::Vec3Or(std::string_view attribute, const engine::Vector3& def) const {
  return Read<engine::Vector3>(*this, attribute, def, false, "2 or 3 numbers", ParseVec3Fn);
}

// ---- MapTable ------------------------------------------------------------------------------

MapTable::MapTable() : errors_(std::make_shared<std::vector<std::string>>()) { root_.errors_ = errors_; }

MapTable MapTable::Load(std::string_view asset) {
  std::shared_ptr<engine::TextAsset> text = engine::Resources::LoadText(asset);
  // A missing asset yields a table with one error and an empty root. Callers can carry on with it:
  // All() returns nothing and the optional getters return their defaults.
  if (!text) {
    MapTable table;
    table.root_.file_ = std::string(asset);
    std::string line = "map " + Quoted(asset) + " is missing";
    engine::Debug::LogError(line);
    table.errors_->push_back(std::move(line));
    return table;
  }
  return Parse(text->text, std::string(asset));
}

MapTable MapTable::Parse(std::string_view text, std::string file) {
  MapTable table;
  // Set before reading, because Read() copies the root's file name into each entry.
  table.root_.file_ = file;
  engine::XmlDocument doc;
  std::string error;
  if (!doc.Parse(text, &error)) {
    std::string line = "map " + Quoted(file) + " does not parse: " + error;
    engine::Debug::LogError(line);
    table.errors_->push_back(std::move(line));
    return table;
  }
  table.Read(doc.Root(), table.root_);
  // Runs on the finished tree, since All() hands out pointers into child lists that must not grow
  // any more.
  table.Check();
  return table;
}

void MapTable::Read(const engine::XmlElement& element, MapEntry& entry) {
  entry.element = element.Name();
  entry.attributes = element.Attributes();
  entry.file_ = root_.file_;
  entry.errors_ = errors_;
  // The getters search attributes and report through file_ and errors_, so those three are filled
  // before the first getter is called.
  entry.kind = entry.TextOr("kind", "");
  entry.name = entry.TextOr("name", "");
  entry.tag = entry.TextOr("tag", "Untagged");
  if (entry.Has("layer")) {
    std::string layer = entry.TextOr("layer", "");
    std::optional<int> index = engine::ParseInt(layer);
    // Text that is not a number is looked up as a layer name, so names have to be registered
    // before the table loads. The range check below covers both routes.
    if (!index) index = engine::LayerMask::NameToLayer(engine::Trim(layer));
    if (*index < 0 || *index > 31)
      entry.Error("attribute \"layer\" is " + Quoted(layer) + ", not a layer from 0 to 31 or a layer name");
    else
      entry.layer = *index;
  }
  entry.position = entry.Vec3Or("pos", engine::Vector3());
  entry.size = entry.Vec3Or("size", engine::Vector3(1, 1, 1));
  if (entry.Has("rot")) {
    std::string rot = entry.TextOr("rot", "");
    std::optional<engine::Vector3> r = ParseVector(rot, 1);
    // One number is a turn about z and three are full angles, but two are refused: "90" gives (0,
    // 0, 90), "0 90 0" is taken as it stands, and "0 90" is an error.
    if (r && Words(rot).size() == 2) r.reset();
    if (!r)
      entry.Error("attribute \"rot\" is " + Quoted(rot) + ", not 3 numbers or 1");
    else
      entry.rotation = Words(rot).size() == 1 ? engine::Vector3(0, 0, r->x) : *r;
  }
  entry.trigger = entry.BoolOr("trigger", false);
  entry.walkable = entry.BoolOr("walkable", false);
  entry.obstacle = entry.BoolOr("obstacle", false);
  entry.links = Words(entry.TextOr("links", ""));
  for (const engine::XmlElement& child : element.Children()) {
    // The reference from back() stays valid during the recursion, which grows the child's own list
    // and not this one.
    entry.children.emplace_back();
    Read(child, entry.children.back());
  }
}

void MapTable::Check() {
  for (const MapEntry* object : All("Object")) {
    if (!object->Has("kind")) object->Error("missing attribute \"kind\"");
    if (!object->Has("name")) object->Error("missing attribute \"name\"");
  }
  std::vector<const MapEntry*> wayPoints = All("WayPoint");
  std::unordered_set<std::string> names;
  for (const MapEntry* point : wayPoints) {
    if (!point->Has("name")) point->Error("missing attribute \"name\"");
    if (!point->Has("pos")) point->Error("missing attribute \"pos\"");
    // insert() returns false in second for a name already held. A point without a name stays out
    // of the set, so it is not reported as a duplicate as well.
    if (point->Has("name") && !names.insert(point->name).second) point->Error("way point name used twice");
  }
  // A second pass, once all names are known, lets a point link to one that comes later in the map.
  for (const MapEntry* point : wayPoints)
    for (const std::string& link : point->links)
      if (!names.count(link)) point->Error("links to unknown way point " + Quoted(link));
}

std::vector<const MapEntry*> MapTable::All(std::string_view element) const {
  std::vector<const MapEntry*> out;
  // A lambda cannot refer to itself by name, so walk receives itself as a parameter. The root is
  // not tested, and the children of a match are searched too.
  auto walk = [&](const MapEntry& entry, auto& self) -> void {
    for (const MapEntry& child : entry.children) {
      if (child.element == element) out.push_back(&child);
      self(child, self);
    }
  };
  walk(root_, walk);
  return out;
}

const MapEntry* MapTable::Find(std::string_view element, std::string_view name) const {
  // An entry without a name attribute has an empty name, so searching for "" finds the first
  // nameless one.
  for (const MapEntry* entry : All(element))
    if (entry->name == name) return entry;
  return nullptr;
}

std::vector<WayPointDef> MapTable::WayPoints() const {
  std::vector<WayPointDef> out;
  for (const MapEntry* point : All("WayPoint")) out.push_back({point->name, point->position, point->links});
  return out;
}

}  // namespace content::kit
