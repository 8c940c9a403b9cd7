/*
 * Checks the static Resources store against a folder of fixture content: text files found by path,
 * and textures, materials, clips and fonts declared in manifests. Loads go through a cache, so the
 * same name gives the same pointer until UnloadUnused drops what nobody holds. Problems are
 * expected as log entries and null results, which the tests read through a LogCapture opened
 * before the call. Because the store is global, the fixture clears it before and after each test.
 */
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Joined at compile time, so the build must define TRIO_SOURCE_DIR as a string literal.
const std::string kFixture = TRIO_SOURCE_DIR "/tests/engine/assets/fixtures/content";

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clear first, then set the root; the other way round, the clearing could undo it.
    Resources::ClearForTests();
    Resources::SetContentRoot(kFixture);
  }
  void TearDown() override { Resources::ClearForTests(); }
};

TEST_F(ResourcesTest, TextByRelativePathWithoutExtension) {
  auto config = Resources::LoadText("arena/config");
  ASSERT_TRUE(config);
  // The asset's name is the whole lookup path, folder included, not just the file's own name.
  EXPECT_EQ(config->name, "arena/config");
  EXPECT_EQ(config->text, "<Config><Level n=\"1\"/></Config>\n");
}

TEST_F(ResourcesTest, ExtensionPreferenceWhenNamesClash) {
  struct Case {
    const char* name;
    const char* text;
  };
  // Together the three rows fix the order .txt, .xml, .json, .cfg.
  const Case cases[] = {
      {"dup/name", "txt\n"},    // .txt over .xml and .cfg
      {"dup/other", "xml\n"},   // .xml over .json
      {"dup/third", "json\n"},  // .json over .cfg
  };
  for (const Case& c : cases) {
    auto asset = Resources::LoadText(c.name);
    ASSERT_TRUE(asset) << c.name;
    EXPECT_EQ(asset->text, c.text) << c.name;
  }
}

TEST_F(ResourcesTest, MissesAreLoggedAndReturnNull) {
  // Must stand before the table: the loads run while the table is being built, and the loop only
  // looks at their results.
  LogCapture log;
  struct Case {
    const char* what;
    bool found;
    const char* name;
  };
  const Case cases[] = {
      {"unknown text", Resources::LoadText("arena/nothing") != nullptr, "arena/nothing"},
      {"names are case-sensitive", Resources::LoadText("case") != nullptr, "case"},
      {"extension is not part of the name", Resources::LoadText("arena/config.xml") != nullptr,
       "arena/config.xml"},
      {"not a text file", Resources::LoadText("picture") != nullptr, "picture"},
      {"a manifest is not a text asset", Resources::LoadText("engine.assets") != nullptr,
       "engine.assets"},
      {"texture", Resources::LoadTexture("startmenu") != nullptr, "startmenu"},
      {"material", Resources::LoadMaterial("Nope") != nullptr, "Nope"},
      {"clip", Resources::LoadClip("Silence") != nullptr, "Silence"},
      {"font", Resources::LoadFont("Comic") != nullptr, "Comic"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.found) << c.what;
    // The quotes are part of the search, so a name cannot match as a piece of a longer one.
    EXPECT_TRUE(log.Contains("\"" + std::string(c.name) + "\"", LogLevel::Warning)) << c.what;
  }
  // The file does exist under this spelling, so the miss on "case" above was due to the letter's
  // case alone.
  EXPECT_TRUE(Resources::LoadText("Case"));
}

TEST_F(ResourcesTest, ManifestsAreMerged) {
  auto start = Resources::LoadTexture("StartMenu");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->width, 1024);
  EXPECT_EQ(start->height, 1024);
  // Comes from a second manifest in a subfolder, yet is found by its bare name: unlike text files,
  // declared assets have no folder in their name.
  auto crate = Resources::LoadTexture("Crate");  // from arena/arena.assets.json
  ASSERT_TRUE(crate);
  EXPECT_EQ(crate->width, 8);
  EXPECT_EQ(crate->height, 16);

  auto material = Resources::LoadMaterial("StartMenu");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->shader, "Unlit/Texture");
  // Compares pointers, not contents: loading a material must not create a second copy of its
  // texture.
  EXPECT_EQ(material->mainTexture, start) << "the material shares the cached texture";
  EXPECT_EQ(material->color, Color(1, 0.5f, 0, 0.25f));

  auto plain = Resources::LoadMaterial("Plain");
  ASSERT_TRUE(plain);
  // A material that names no texture or colour gets null and white.
  EXPECT_EQ(plain->shader, "Unlit/Transparent");
  EXPECT_EQ(plain->mainTexture, nullptr);
  EXPECT_EQ(plain->color, Color::white());
  EXPECT_EQ(Resources::LoadMaterial("Tinted")->color, Color(0, 1, 0, 1));

  ASSERT_TRUE(Resources::LoadClip("Click"));
  EXPECT_FLOAT_EQ(Resources::LoadClip("Click")->length, 0.25f);
  EXPECT_FLOAT_EQ(Resources::LoadClip("Boom")->length, 1.5f);
  ASSERT_TRUE(Resources::LoadFont("font1"));
  EXPECT_EQ(Resources::LoadFont("font1")->size, 16);
  // The generic form finds the same kind of asset as the named loaders.
  EXPECT_EQ(Resources::Load<FontAsset>("Title")->size, 40);
}

TEST_F(ResourcesTest, MaterialWithAMissingTextureLoadsWithoutIt) {
  LogCapture log;
  // A missing texture costs the material only that texture; the material itself still loads, with
  // a warning.
  auto orphan = Resources::LoadMaterial("Orphan");
  ASSERT_TRUE(orphan);
  EXPECT_EQ(orphan->mainTexture, nullptr);
  EXPECT_TRUE(log.Contains("NoSuchTexture", LogLevel::Warning));
}

TEST_F(ResourcesTest, BadManifestIsReportedAndSkipped) {
  LogCapture log;
  // This first lookup is what reads the manifests, not SetContentRoot in SetUp, so a capture
  // opened here still gets the error.
  EXPECT_TRUE(Resources::LoadTexture("Icon")) << "the good manifests still load";
  EXPECT_TRUE(log.Contains("broken/bad.assets.json", LogLevel::Error));
  EXPECT_FALSE(Resources::LoadTexture("Ghost"));
}

TEST_F(ResourcesTest, BadEntriesAreReportedAndSkipped) {
  LogCapture log;
  // Errors are confined to the entry: these two load although other entries are refused.
  EXPECT_TRUE(Resources::LoadTexture("Square"));
  EXPECT_TRUE(Resources::LoadClip("Short"));
  for (const char* bad : {"Odd", "Negative", "Backwards", "Zero", "BadColor", "BadProperty", "ShortPixels", "BadWrap"})
    EXPECT_TRUE(log.Contains("\"" + std::string(bad) + "\"", LogLevel::Error)) << bad;
  // Only a warning, where the refused entries above are logged as errors.
  EXPECT_TRUE(log.Contains("sounds", LogLevel::Warning));
  EXPECT_FALSE(Resources::LoadTexture("Odd"));
  EXPECT_FALSE(Resources::LoadClip("Backwards"));
  EXPECT_FALSE(Resources::LoadFont("Zero"));
  EXPECT_FALSE(Resources::LoadMaterial("BadColor"));
  EXPECT_FALSE(Resources::LoadMaterial("BadProperty"));
}

TEST_F(ResourcesTest, TexturesDeclaredWithTheirPixelsAreReadable) {
  auto sky = Resources::LoadTexture("SkyColors");
  ASSERT_TRUE(sky);
  EXPECT_TRUE(sky->isReadable());
  EXPECT_EQ(sky->width, 3);
  EXPECT_EQ(sky->height, 1);
  EXPECT_EQ(sky->wrapMode, TextureWrapMode::Clamp);
  // Pixels are given as bytes and read back as fractions, so 51 becomes 0.2. Building the expected
  // value from Color32 uses the same conversion and allows an exact comparison.
  EXPECT_EQ(sky->GetPixel(0, 0), Color(Color32(0, 0, 51, 255)));
  EXPECT_EQ(sky->GetPixel(2, 0), Color(Color32(255, 128, 51, 255)));
  // Width and height are known for this one too, so a size does not mean that GetPixel has
  // anything to read.
  EXPECT_FALSE(Resources::LoadTexture("Crate")->isReadable()) << "a size alone has no pixels";
}

TEST_F(ResourcesTest, MaterialsDeclareNamedPropertiesByForm) {
  auto fade = Resources::LoadMaterial("CameraFade");
  ASSERT_TRUE(fade);
  auto crate = Resources::LoadTexture("Crate");
  EXPECT_EQ(fade->shader, "iPhone/AlphaBlend_Color");
  EXPECT_EQ(fade->GetTexture("_MainTex"), crate);
  EXPECT_EQ(fade->GetColor("_TintColor"), Color(0, 0, 0, 1));
  EXPECT_FLOAT_EQ(fade->GetFloat("_Alpha"), 0.5f);
  EXPECT_EQ(fade->GetTexture("_texBase"), crate) << "named textures share the cached one";
  EXPECT_EQ(fade->GetTexture("_Detail"), crate);
  EXPECT_EQ(fade->GetTextureOffset("_Detail"), Vector2(0.25f, 0));
  EXPECT_EQ(fade->GetTextureScale("_Detail"), Vector2(2, 3));
  EXPECT_TRUE(fade->HasProperty("_Mask")) << "a texture slot without a texture still exists";
  EXPECT_EQ(fade->GetTexture("_Mask"), nullptr);
  EXPECT_EQ(fade->GetTextureScale("_Mask"), Vector2(4, 4));
  // A name the material does not declare stays absent, unlike _Mask, whose slot exists without a
  // texture.
  EXPECT_FALSE(fade->HasProperty("_Glow"));
  EXPECT_FALSE(Resources::LoadMaterial("Plain")->HasProperty("_TintColor"));
}

TEST_F(ResourcesTest, SameNameGivesTheSamePointerUntilUnloaded) {
  auto text = Resources::LoadText("arena/config");
  EXPECT_EQ(Resources::LoadText("arena/config"), text);
  // Weak, so that the test watches the texture without keeping it alive. The lock below works only
  // because the cache still holds it.
  std::weak_ptr<Texture> icon = Resources::LoadTexture("Icon");
  EXPECT_EQ(Resources::LoadTexture("Icon"), icon.lock());
  std::weak_ptr<Texture> start = Resources::LoadTexture("StartMenu");
  // The only strong reference outside the cache that keeps the StartMenu texture through the
  // unload, by way of mainTexture.
  auto material = Resources::LoadMaterial("StartMenu");

  Resources::UnloadUnused();
  EXPECT_EQ(Resources::LoadText("arena/config"), text) << "held assets stay cached";
  EXPECT_TRUE(icon.expired()) << "unused assets are dropped";
  EXPECT_FALSE(start.expired()) << "a held material keeps its texture";
  // Still the same object: a second copy here would leave the material with a texture that differs
  // from the cached one.
  EXPECT_EQ(Resources::LoadTexture("StartMenu"), material->mainTexture);
  EXPECT_TRUE(Resources::LoadTexture("Icon")) << "an unloaded asset loads again";
}

TEST_F(ResourcesTest, RegisteredAssetsAreFoundByNameAndStay) {
  auto material = std::make_shared<Material>();
  material->name = "Runtime";
  material->color = Color::red();
  Resources::Register(material);
  auto text = std::make_shared<TextAsset>();
  text->name = "arena/config";  // shadows the file
  text->text = "in memory";
  Resources::Register(text);
  // Leaves the store as the only owner. A loaded asset in this position would be dropped by
  // UnloadUnused; a registered one has to stay.
  text.reset();

  Resources::UnloadUnused();
  EXPECT_EQ(Resources::LoadMaterial("Runtime"), material);
  EXPECT_EQ(Resources::LoadText("arena/config")->text, "in memory");

  // Copies the material itself, not the pointer, so the registered one keeps its red.
  Material copy = *Resources::LoadMaterial("Runtime");
  copy.color = Color::blue();
  EXPECT_EQ(material->color, Color::red()) << "copies are independent";

  LogCapture log;
  // A null pointer and an asset without a name cannot be looked up later; each gives one warning.
  Resources::Register(std::shared_ptr<Texture>());
  Resources::Register(std::make_shared<AudioClip>());
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(ResourcesTest, MissingContentFolderIsAWarningNotACrash) {
  LogCapture log;
  Resources::SetContentRoot(kFixture + "/nowhere");
  // The root is kept as given even though the folder does not exist; lookups then simply return
  // null.
  EXPECT_EQ(Resources::ContentRoot(), kFixture + "/nowhere");
  EXPECT_FALSE(Resources::LoadText("arena/config"));
  EXPECT_TRUE(log.Contains("nowhere", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
