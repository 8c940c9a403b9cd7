/*
 * Turns asset names into shared objects through two layers kept in one process-wide state: a
 * catalog of what the content folder declares, and a cache per asset kind of what has been made. A
 * load asks its cache first; on a miss it scans the folder if that has not been done, finds the
 * declaration and builds the asset from it. Registered assets sit in the same caches, so they are
 * found before any declaration of that name. Changing the root empties the catalog and drops the
 * loaded assets, which makes the next uncached load scan again.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kManifestSuffix = ".assets.json";
// Extensions of text assets, the first preferred when two files share a name.
constexpr std::string_view kTextExtensions[] = {".txt", ".xml", ".json", ".cfg"};

// The material as declared, its textures named but not loaded until the material is.
struct MaterialDef {
  Material proto;
  // Applied in order when the material is loaded, so if a property is listed twice the later
  // texture stays. This happens when a manifest gives both "texture" and a "_MainTex" property.
  std::vector<std::pair<std::string, std::string>> textures;  // property -> texture name
};

// What the content folder offers, read once per scan.
struct Catalog {
  // Also true after a scan that found no folder, so the warning is not repeated by each load.
  bool scanned = false;
  // The rank is the index in kTextExtensions; the lower one wins a shared name.
  std::map<std::string, std::pair<std::string, int>, std::less<>> textFiles;  // name -> path, rank
  std::map<std::string, Texture, std::less<>> textures;  // as declared, copied at each load
  std::map<std::string, MaterialDef, std::less<>> materials;
  std::map<std::string, float, std::less<>> clips;
  std::map<std::string, int, std::less<>> fonts;
};

// Assets of one kind by name. Each name in registered also has an entry in loaded; the set only
// marks which entries the two Drop methods must leave alone.
template <class T>
struct Cache {
  std::map<std::string, std::shared_ptr<T>, std::less<>> loaded;
  std::set<std::string, std::less<>> registered;

  void DropLoaded() {
    std::erase_if(loaded, [&](const auto& entry) { return !registered.contains(entry.first); });
  }
  void DropUnused() {
    std::erase_if(loaded, [&](const auto& entry) {
      // A count of 1 means that this map holds the last shared pointer to the asset.
      return !registered.contains(entry.first) && entry.second.use_count() == 1;
    });
  }
  void Clear() {
    loaded.clear();
    registered.clear();
  }
};

struct ResourceState {
  // Empty until a root is set or first asked for, so the environment is not read before it is
  // needed.
  std::optional<std::string> root;
  Catalog catalog;
  Cache<TextAsset> texts;
  Cache<Texture> textures;
  Cache<Material> materials;
  Cache<AudioClip> clips;
  Cache<FontAsset> fonts;
};

// The local static is built on first use, so assets can be registered even while other globals are
// being initialised.
ResourceState& State() {
  static ResourceState state;
  return state;
}

std::string DefaultRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("TRIO_CONTENT"); env && *env) return env;
  std::error_code ec;
  // On Linux this link names the running program: /opt/game/run gives /opt/game/content. Where it
  // cannot be read, the result is relative to the working directory.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "content";
  return (exe.parent_path() / "content").string();
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// --- Manifests ---

void ManifestError(const std::string& file, const std::string& what) {
  Debug::LogError("Resources: manifest " + file + ": " + what);
}

// Stores a declaration, replacing an earlier one of that name. The warning concerns names repeated
// across manifests: within one JSON object the parser has already kept just one of two equal keys.
template <class Map, class Value>
void Put(Map& map, const std::string& kind, const std::string& name, Value value,
         const std::string& file) {
  auto [it, added] = map.insert_or_assign(name, std::move(value));
  if (!added)
    Debug::LogWarning("Resources: manifest " + file + " declares " + kind + " " + Quoted(name) +
                      " again; the later one is used");
}

std::optional<Color> ReadColor(const json& j) {
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return std::nullopt;
  // Alpha keeps its 1 when only three numbers are given: [0.5, 0.7, 1] becomes (0.5, 0.7, 1, 1).
  // Values are not clamped.
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return std::nullopt;
    c[i] = j[i].get<float>();
  }
  return Color(c[0], c[1], c[2], c[3]);
}

std::optional<Vector2> ReadVector2(const json& j) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return std::nullopt;
  return Vector2(j[0].get<float>(), j[1].get<float>());
}

// Compares as long long before narrowing to int, so a value such as 3000000000 is refused instead
// of wrapping. Zero is accepted; 1024.0 is not, because JSON stores it as a float.
std::optional<std::pair<int, int>> ReadSize(const json& v) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer() ||
      v[0].get<long long>() < 0 || v[1].get<long long>() < 0 || v[0].get<long long>() > INT32_MAX ||
      v[1].get<long long>() > INT32_MAX)
    return std::nullopt;
  return std::pair(v[0].get<int>(), v[1].get<int>());
}

// A texture is its size, or an object with its size and optionally all its pixels (rows from
// the bottom) and its wrap mode.
std::optional<Texture> ReadTexture(const json& v) {
  Texture t;
  if (v.is_array()) {
    auto size = ReadSize(v);
    if (!size) return std::nullopt;
    std::tie(t.width, t.height) = *size;
    return t;
  }
  if (!v.is_object() || !v.contains("size")) return std::nullopt;
  auto size = ReadSize(v["size"]);
  if (!size) return std::nullopt;
  std::tie(t.width, t.height) = *size;
  if (v.contains("pixels")) {
    const json& pixels = v["pixels"];
    // The sides are widened before they are multiplied, as 65536 x 65536 would overflow an int. A
    // size of [3, 1] needs exactly 3 pixels, and a texture with a zero side cannot list any.
    if (!pixels.is_array() || t.width < 1 || t.height < 1 ||
        pixels.size() != static_cast<size_t>(t.width) * static_cast<size_t>(t.height))
      return std::nullopt;
    for (const json& p : pixels) {
      auto c = ReadColor(p);
      if (!c) return std::nullopt;
      t.pixels.emplace_back(*c);
    }
  }
  if (v.contains("wrap")) {
    if (v["wrap"] == "repeat")
      t.wrapMode = TextureWrapMode::Repeat;
    else if (v["wrap"] == "clamp")
      t.wrapMode = TextureWrapMode::Clamp;
    else
      return std::nullopt;
  }
  return t;
}

// A property's kind follows its JSON form: a colour is [r, g, b(, a)], a float a number, a
// texture its name or {"texture": name, "offset": [x, y], "scale": [x, y]}.
bool ReadProperties(const json& props, MaterialDef& def) {
  // On false, def may already hold some of the properties, so the caller has to discard it.
  if (!props.is_object()) return false;
  for (const auto& [prop, value] : props.items()) {
    if (value.is_number()) {
      def.proto.SetFloat(prop, value.get<float>());
    } else if (value.is_array()) {
      auto color = ReadColor(value);
      if (!color) return false;
      def.proto.SetColor(prop, *color);
    } else if (value.is_string()) {
      def.proto.SetTexture(prop, nullptr);
      def.textures.emplace_back(prop, value.get<std::string>());
    } else if (value.is_object()) {
      // Declares the property even if the object names no texture; an offset alone is enough.
      def.proto.SetTexture(prop, nullptr);
      if (value.contains("texture")) {
        if (!value["texture"].is_string()) return false;
        def.textures.emplace_back(prop, value["texture"].get<std::string>());
      }
      if (value.contains("offset")) {
        auto offset = ReadVector2(value["offset"]);
        if (!offset) return false;
        def.proto.SetTextureOffset(prop, *offset);
      }
      if (value.contains("scale")) {
        auto scale = ReadVector2(value["scale"]);
        if (!scale) return false;
        def.proto.SetTextureScale(prop, *scale);
      }
    } else {
      return false;
    }
  }
  return true;
}

// Merges one manifest into the catalog. A file that cannot be read or parsed adds nothing, while a
// bad section or entry is reported and skipped and the rest still counts. Types are checked before
// each get, because a mismatch would throw outside the try block.
void ReadManifest(const std::string& file, Catalog& catalog) {
  std::string text;
  if (!Files::ReadOutsideText(file, text)) {
    ManifestError(file, "cannot read");
    return;
  }
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    ManifestError(file, std::string("does not parse: ") + e.what());
    return;
  }
  if (!doc.is_object()) {
    ManifestError(file, "is not a JSON object");
    return;
  }
  for (const auto& [section, entries] : doc.items()) {
    if (section != "textures" && section != "materials" && section != "clips" &&
        section != "fonts") {
      Debug::LogWarning("Resources: manifest " + file + ": unknown section " + Quoted(section));
      continue;
    }
    if (!entries.is_object()) {
      ManifestError(file, "section " + Quoted(section) + " is not an object");
      continue;
    }
    for (const auto& [name, v] : entries.items()) {
      auto bad = [&, where = section + " " + Quoted(name)](const char* expected) {
        ManifestError(file, where + ": expected " + expected);
      };
      if (section == "textures") {
        std::optional<Texture> def = ReadTexture(v);
        if (!def) {
          bad("[width, height] or {\"size\": [width, height], \"pixels\": [[r, g, b, a], ...], "
              "\"wrap\": \"repeat\" | \"clamp\"}");
          continue;
        }
        Put(catalog.textures, "texture", name, std::move(*def), file);
      } else if (section == "materials") {
        if (!v.is_object()) {
          bad("an object");
          continue;
        }
        MaterialDef def;
        // Once a check fails, the later ones are skipped and the whole material is dropped, never
        // stored in part.
        bool ok = true;
        if (v.contains("shader")) {
          ok = ok && v["shader"].is_string();
          if (ok) def.proto.shader = v["shader"].get<std::string>();
        }
        if (ok && v.contains("texture")) {
          ok = v["texture"].is_string();
          // Only the name is kept here. The texture may be declared in a manifest that is read
          // later, so it is looked up when the material is loaded.
          if (ok) def.textures.emplace_back("_MainTex", v["texture"].get<std::string>());
        }
        if (ok && v.contains("color")) {
          auto color = ReadColor(v["color"]);
          ok = color.has_value();
          if (ok) def.proto.color = *color;
        }
        if (ok && v.contains("properties")) ok = ReadProperties(v["properties"], def);
        if (!ok) {
          bad("{\"shader\": text, \"texture\": text, \"color\": [r, g, b, a], "
              "\"properties\": {name: [r, g, b, a] | number | text | "
              "{\"texture\": text, \"offset\": [x, y], \"scale\": [x, y]}}}");
          continue;
        }
        Put(catalog.materials, "material", name, def, file);
      } else if (section == "clips") {
        // A clip may have length 0, unlike a font below, whose size must be at least 1.
        if (!v.is_number() || v.get<double>() < 0) {
          bad("a length in seconds");
          continue;
        }
        Put(catalog.clips, "clip", name, v.get<float>(), file);
      } else {
        if (!v.is_number_integer() || v.get<long long>() <= 0 || v.get<long long>() > INT32_MAX) {
          bad("a size");
          continue;
        }
        Put(catalog.fonts, "font", name, v.get<int>(), file);
      }
    }
  }
}

// --- Scanning ---

void Scan(Catalog& catalog) {
  catalog = Catalog{};
  // Set before any early return, so a missing folder counts as scanned until the root is set again
  // or the state is cleared.
  catalog.scanned = true;
  fs::path dir = fs::path(Resources::ContentRoot()) / "resources";
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    Debug::LogWarning("Resources: no folder " + dir.string());
    return;
  }
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec),
       end;
       !ec && it != end; it.increment(ec)) {
    // An error from this test is overwritten by the increment, so an entry that cannot be examined
    // is skipped without ending the walk.
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  // Files collected before the error are still used.
  if (ec) Debug::LogWarning("Resources: scanning " + dir.string() + ": " + ec.message());
  // Directory order is unspecified. Sorting makes the merge repeatable: when a.assets.json and
  // b.assets.json declare the same name, the one in b wins.
  std::sort(files.begin(), files.end());

  for (const fs::path& file : files) {
    std::string rel = file.lexically_relative(dir).generic_string();
    // Must come before the text extensions, since a manifest also ends in .json and would
    // otherwise become a text asset too.
    if (rel.size() > kManifestSuffix.size() && rel.ends_with(kManifestSuffix)) {
      ReadManifest(file.string(), catalog);
      continue;
    }
    std::string ext = file.extension().string();
    for (int rank = 0; rank < static_cast<int>(std::size(kTextExtensions)); ++rank) {
      if (ext != kTextExtensions[rank]) continue;
      // Only the last extension is removed: "notes.en.txt" is named "notes.en".
      std::string name = rel.substr(0, rel.size() - ext.size());
      auto it = catalog.textFiles.find(name);
      // For arena/config, the .json file sorts first and is stored with rank 2; the .xml file then
      // has rank 1 and replaces it. A .txt file, with rank 0, would replace either.
      if (it == catalog.textFiles.end() || rank < it->second.second)
        catalog.textFiles.insert_or_assign(name, std::pair(file.string(), rank));
      break;
    }
  }
}

// Every uncached load comes through here, so the scan runs at most once per root unless the state
// is cleared. Loads nested in a material's load get this same catalog without a rescan, which
// keeps references into it valid.
Catalog& CurrentCatalog() {
  auto& s = State();
  if (!s.catalog.scanned) Scan(s.catalog);
  return s.catalog;
}

void Miss(const char* kind, std::string_view name) {
  Debug::LogWarning(std::string("Resources: no ") + kind + " " + Quoted(name));
}

// Looks in the cache, then makes the asset with make (nullptr for a miss) and caches it.
template <class T, class Make>
std::shared_ptr<T> LoadCached(Cache<T>& cache, std::string_view name, Make make) {
  // A hit never touches the catalog, so a registered asset can be used without a content folder.
  if (auto it = cache.loaded.find(name); it != cache.loaded.end()) return it->second;
  std::shared_ptr<T> asset = make(CurrentCatalog());
  // A miss is not remembered: asking again searches and warns again, and an asset registered in
  // the meantime is found.
  if (asset) cache.loaded.emplace(std::string(name), asset);
  return asset;
}

template <class T>
void RegisterIn(Cache<T>& cache, std::shared_ptr<T> asset, const char* kind) {
  if (!asset) {
    Debug::LogWarning(std::string("Resources: Register with no ") + kind);
    return;
  }
  if (asset->name.empty()) {
    Debug::LogWarning(std::string("Resources: Register of a ") + kind + " with no name");
    return;
  }
  // Marked before the pointer is moved away on the next line. Code that holds a replaced asset
  // keeps the old object; only later loads get the new one.
  cache.registered.insert(asset->name);
  cache.loaded.insert_or_assign(asset->name, std::move(asset));
}

}  // namespace

void Resources::SetContentRoot(std::string dir) {
  auto& s = State();
  s.root = std::move(dir);
  // An empty catalog has scanned false, so the new folder is read at the next uncached load and
  // not here. Assets still held by callers live on, but a later load of the same name makes a
  // different object.
  s.catalog = Catalog{};
  s.texts.DropLoaded();
  s.materials.DropLoaded();
  s.textures.DropLoaded();
  s.clips.DropLoaded();
  s.fonts.DropLoaded();
}

// The reference is to the stored root, so its text changes with the next SetContentRoot.
const std::string& Resources::ContentRoot() {
  auto& s = State();
  if (!s.root) s.root = DefaultRoot();
  return *s.root;
}

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view name) {
  return LoadCached(State().texts, name, [&](Catalog& c) -> std::shared_ptr<TextAsset> {
    auto it = c.textFiles.find(name);
    if (it == c.textFiles.end()) {
      Miss("text asset", name);
      return nullptr;
    }
    auto asset = std::make_shared<TextAsset>();
    asset->name = std::string(name);
    // The scan records only the path; the contents are read now, so a file removed since the scan
    // fails here.
    if (!Files::ReadOutsideText(it->second.first, asset->text)) {
      Debug::LogWarning("Resources: cannot read text asset " + Quoted(name) + " from " +
                        it->second.first);
      return nullptr;
    }
    return asset;
  });
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view name) {
  return LoadCached(State().textures, name, [&](Catalog& c) -> std::shared_ptr<Texture> {
    auto it = c.textures.find(name);
    if (it == c.textures.end()) {
      Miss("texture", name);
      return nullptr;
    }
    // A copy, so changes made to the loaded texture do not reach the declaration, and a load after
    // an unload starts from the declared values.
    auto asset = std::make_shared<Texture>(it->second);
    asset->name = std::string(name);
    return asset;
  });
}

std::shared_ptr<Material> Resources::LoadMaterial(std::string_view name) {
  return LoadCached(State().materials, name, [&](Catalog& c) -> std::shared_ptr<Material> {
    auto it = c.materials.find(name);
    if (it == c.materials.end()) {
      Miss("material", name);
      return nullptr;
    }
    const MaterialDef& def = it->second;
    auto asset = std::make_shared<Material>(def.proto);
    asset->name = std::string(name);
    // Textures come through their own cache, so materials share them and registered ones are used.
    // A texture that is not found leaves an empty slot, and the material is still returned.
    for (const auto& [prop, texture] : def.textures) asset->SetTexture(prop, LoadTexture(texture));
    return asset;
  });
}

std::shared_ptr<AudioClip> Resources::LoadClip(std::string_view name) {
  return LoadCached(State().clips, name, [&](Catalog& c) -> std::shared_ptr<AudioClip> {
    auto it = c.clips.find(name);
    if (it == c.clips.end()) {
      Miss("audio clip", name);
      return nullptr;
    }
    auto asset = std::make_shared<AudioClip>();
    asset->name = std::string(name);
    asset->length = it->second;
    return asset;
  });
}

std::shared_ptr<FontAsset> Resources::LoadFont(std::string_view name) {
  return LoadCached(State().fonts, name, [&](Catalog& c) -> std::shared_ptr<FontAsset> {
    auto it = c.fonts.find(name);
    if (it == c.fonts.end()) {
      Miss("font", name);
      return nullptr;
    }
    auto asset = std::make_shared<FontAsset>();
    asset->name = std::string(name);
    asset->size = it->second;
    return asset;
  });
}

// The general template has no definition, so Load with a type other than the five below fails at
// link time.
template <>
std::shared_ptr<TextAsset> Resources::Load<TextAsset>(std::string_view name) {
  return LoadText(name);
}
template <>
std::shared_ptr<Texture> Resources::Load<Texture>(std::string_view name) {
  return LoadTexture(name);
}
template <>
std::shared_ptr<Material> Resources::Load<Material>(std::string_view name) {
  return LoadMaterial(name);
}
template <>
std::shared_ptr<AudioClip> Resources::Load<AudioClip>(std::string_view name) {
  return LoadClip(name);
}
template <>
std::shared_ptr<FontAsset> Resources::Load<FontAsset>(std::string_view name) {
  return LoadFont(name);
}

// The Register overloads differ only in cache and label; RegisterIn refuses a null asset or an
// empty name with a warning.
void Resources::Register(std::shared_ptr<TextAsset> asset) {
  RegisterIn(State().texts, std::move(asset), "text asset");
}
void Resources::Register(std::shared_ptr<Texture> asset) {
  RegisterIn(State().textures, std::move(asset), "texture");
}
void Resources::Register(std::shared_ptr<Material> asset) {
  RegisterIn(State().materials, std::move(asset), "material");
}
void Resources::Register(std::shared_ptr<AudioClip> asset) {
  RegisterIn(State().clips, std::move(asset), "audio clip");
}
void Resources::Register(std::shared_ptr<FontAsset> asset) {
  RegisterIn(State().fonts, std::move(asset), "font");
}

void Resources::UnloadUnused() {
  auto& s = State();
  // Materials first: they hold their textures.
  s.materials.DropUnused();
  // A texture held only by its cache and one unused material has a count of 2; dropping the
  // material makes it 1, so both go in the same call.
  s.textures.DropUnused();
  s.texts.DropUnused();
  s.clips.DropUnused();
  s.fonts.DropUnused();
}

// Clearing the registered names with the assets matters: a name left in the set would protect a
// later loaded asset from being dropped.
void Resources::ClearForTests() {
  auto& s = State();
  s.catalog = Catalog{};
  s.texts.Clear();
  s.textures.Clear();
  s.materials.Clear();
  s.clips.Clear();
  s.fonts.Clear();
}

}  // namespace engine
