/*
 * Builds each registered scene in its own simulated game and checks that it starts without logged
 * errors and holds the objects, tags and components listed for it; a last test parses the map
 * tables on disk. The expected contents come from four table functions joined into one list, and
 * the scene names from the same registration call that the tests use to load them. A new Sim per
 * scene or table keeps objects and log lines from carrying over to the next.
 */
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "content/BuildList.h"
#include "content/kit/MapTable.h"
#include "engine/testing/Sim.h"
#include "tests/content/SceneContents.h"

namespace content_suite {

// Turns a type's mangled name into readable text, for example "3Foo" into "Foo". The demangler
// allocates its result with malloc, hence the std::free deleter; if it fails, the mangled name is
// returned.
std::string TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

namespace {

// Joins the tables in order and keeps duplicates, which the scene test then reports as listed
// twice.
std::vector<SceneContents> AllRows() {
  std::vector<SceneContents> rows;
  for (auto table : {ShellScenes, ArenaScenes, PartyScenes, SurvivalScenes}) {
    std::vector<SceneContents> more = table();
    rows.insert(rows.end(), more.begin(), more.end());
  }
  return rows;
}

// Copies the names out, because the Sim that owns the scene list ends with this function.
std::vector<std::string> RegisteredScenes() {
  engine::testing::Sim sim;
  content::RegisterScenes(sim.rt());
  std::vector<std::string> names;
  for (const engine::SceneInfo& scene : sim.rt().scenes()) names.push_back(scene.name);
  return names;
}

// Gives one indented line per error, or an empty string when there is none, to be appended to a
// failure message.
std::string Errors(const engine::LogCapture& log) {
  std::string out;
  for (const engine::LogLine& line : log.Lines())
    if (line.level == engine::LogLevel::Error) out += "\n  " + line.text;
  return out;
}

// Each scene in a fresh game, as a run that starts in it would see it.
TEST(ContentSuite, EveryRegisteredSceneBuildsAndStartsWithoutError) {
  std::vector<std::string> scenes = RegisteredScenes();
  ASSERT_FALSE(scenes.empty());
  // Order of registration matters: the entry scene has to come first.
  EXPECT_EQ(scenes[0], content::kEntryScene);
  for (const std::string& name : scenes) {
    engine::testing::Sim sim;
    content::RegisterScenes(sim.rt());
    // A failed load ends the whole test, so the scenes after it are not tried.
    ASSERT_TRUE(sim.rt().LoadNow(name)) << name;
    sim.Frames(1);
    EXPECT_EQ(sim.log().Count(engine::LogLevel::Error), 0) << "scene " << name << ":" << Errors(sim.log());
  }
}

TEST(ContentSuite, EverySceneHoldsWhatItsComponentsLookUp) {
  std::vector<std::string> registered = RegisteredScenes();
  std::set<std::string> known(registered.begin(), registered.end()), seen;
  for (const SceneContents& row : AllRows()) {
    SCOPED_TRACE("scene " + row.scene);
    EXPECT_TRUE(known.count(row.scene)) << "not in the build list";
    EXPECT_TRUE(seen.insert(row.scene).second) << "listed twice";
    // An unknown scene is skipped after being reported, since the load assertion below would
    // otherwise stop the remaining rows.
    if (!known.count(row.scene)) continue;
    engine::testing::Sim sim;
    content::RegisterScenes(sim.rt());
    ASSERT_TRUE(sim.rt().LoadNow(row.scene));
    for (const std::string& object : row.objects) EXPECT_NE(engine::GameObject::Find(object), nullptr) << object;
    for (const std::string& tag : row.tags) EXPECT_NE(engine::GameObject::FindWithTag(tag), nullptr) << "tag " << tag;
    for (const Holds& holds : row.holds) {
      engine::GameObject* go = engine::GameObject::Find(holds.object);
      // The null check comes first, so a missing object fails the expectation instead of being
      // dereferenced.
      EXPECT_TRUE(go && holds.test(*go)) << holds.object << " with " << holds.component;
    }
  }
}

// Every map table of every game reads without a fault, whether or not a scene loads it yet.
TEST(ContentSuite, EveryMapTableReads) {
  namespace fs = std::filesystem;
  const fs::path resources = fs::path(TRIO_SOURCE_DIR) / "content" / "resources";
  for (const fs::directory_entry& game : fs::directory_iterator(resources)) {
    const fs::path maps = game.path() / "maps";
    // Skips a game that has no maps folder, and plain files lying beside the game folders.
    if (!fs::is_directory(maps)) continue;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(maps)) {
      if (file.path().extension() != ".xml") continue;
      // The asset name is the path below resources without its extension and with forward slashes:
      // "game/maps/one.xml" becomes "game/maps/one".
      const std::string asset = fs::relative(file.path(), resources).replace_extension().generic_string();
      // Captures the log of this one load, so the failure message lists the errors of this table
      // alone.
      engine::testing::Sim sim;
      content::kit::MapTable table = content::kit::MapTable::Load(asset);
      EXPECT_TRUE(table.ok()) << asset << ":" << Errors(sim.log());
    }
  }
}

}  // namespace
}  // namespace content_suite
