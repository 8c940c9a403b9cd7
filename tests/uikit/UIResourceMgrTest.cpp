// The sprite material cache over the content's atlas manifest.
#include <gtest/gtest.h>

#include <string>

#include "UikitTestSupport.h"
#include "uikit/UIImage.h"

namespace {

class UIResourceMgrTest : public ::testing::Test {
 protected:
  // The cache and the engine's resources are both process-wide, so both are cleared on either side
  // of a test; a material left by another test would otherwise hide a load or a miss.
  void SetUp() override {
    uikit_test::ResetToolkit();
    engine::Resources::ClearForTests();
  }
  void TearDown() override {
    uikit_test::ResetToolkit();
    engine::Resources::ClearForTests();
  }
  // Counts lines equal to the text as a whole, so the runs of spaces in the expected messages
  // matter.
  int Lines(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (auto& l : log.Lines()) n += l.text == text;
    return n;
  }
  // Bound when the fixture is built, before SetUp resets the toolkit, so the reset has to keep the
  // same instance alive.
  UIResourceMgr& cache = UIResourceMgr::GetInstance();
};

TEST_F(UIResourceMgrTest, LoadsOnceUnderTheBareName) {
  engine::LogCapture log;
  auto first = cache.GetMaterial("Buttons");
  ASSERT_TRUE(first);
  EXPECT_EQ(cache.GetMaterial("Buttons"), first);
  EXPECT_EQ(Lines(log, "UI       Buttons   Resource  Loaded."), 1);
  EXPECT_EQ(first->mainTexture->width, 512);
  ASSERT_EQ(cache.Materials().size(), 1u);
  EXPECT_EQ(cache.Materials()[0].name, "Buttons");
}

TEST_F(UIResourceMgrTest, HalfScaleLoadsTheSmallAtlas) {
  engine::LogCapture log;
  // Has to be set before the first request, because the scale picks the atlas at load time and not
  // at lookup.
  ResolutionConstant::R = 0.5f;
  auto map = cache.GetMaterial("Map");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->name, "Map_3gs");
  EXPECT_EQ(map->mainTexture->width, 512);
  EXPECT_EQ(Lines(log, "UI       Map   Resource  Loaded."), 1);
  // The key is the bare name: the small atlas stays after the scale changes back.
  ResolutionConstant::R = 1;
  EXPECT_EQ(cache.GetMaterial("Map"), map);
  cache.UnloadAllUIMaterials();
  EXPECT_EQ(cache.GetMaterial("Map")->name, "Map");
}

TEST_F(UIResourceMgrTest, MissesAreLoggedOnceAndCachedAsNone) {
  engine::LogCapture log;
  ResolutionConstant::R = 0.5f;
  EXPECT_FALSE(cache.GetMaterial("Nope"));
  EXPECT_FALSE(cache.GetMaterial("Nope"));
  EXPECT_EQ(Lines(log, "load material error: Nope_3gs"), 1);
  // A miss takes an entry with a null material; the second request finds that entry and does not
  // log again until the cache is emptied.
  ASSERT_EQ(cache.Materials().size(), 1u);
  EXPECT_FALSE(cache.Materials()[0].material);

  cache.UnloadAllUIMaterials();
  EXPECT_TRUE(cache.Materials().empty());
  EXPECT_FALSE(cache.GetMaterial("Nope"));
  EXPECT_EQ(Lines(log, "load material error: Nope_3gs"), 2);
}

TEST_F(UIResourceMgrTest, UnloadingOneMaterial) {
  engine::LogCapture log;
  cache.GetMaterial("Dialog");
  cache.UnLoadMaterial("Dialog");
  EXPECT_TRUE(cache.Materials().empty());
  EXPECT_EQ(Lines(log, "UnLoad UI Resource:Dialog"), 1);
  cache.UnLoadMaterial("Dialog");
  EXPECT_EQ(Lines(log, "Unload material error: Dialog"), 1);
  cache.GetMaterial("Dialog");
  EXPECT_EQ(Lines(log, "UI       Dialog   Resource  Loaded."), 2);  // loaded again
}

TEST_F(UIResourceMgrTest, PreloadSetsAreDeclaredAtBothScales) {
  struct Case {
    // A plain function pointer, which the lambdas convert to because they capture nothing; that is
    // why they call GetInstance and not the fixture's member.
    void (*load)();
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {[] { UIResourceMgr::GetInstance().LoadStartMenuUIMaterials(); },
       {"StartMenu", "Dialog", "Buttons"}},
      {[] { UIResourceMgr::GetInstance().LoadAllUIMaterials(); },
       {"ArenaMenu", "Buttons", "ShopUI", "Weapons", "Weapons2", "Weapons3", "Avatar", "Dialog"}},
      {[] { UIResourceMgr::GetInstance().LoadMapUIMaterials(); },
       {"ShopUI", "Buttons", "Map", "ArenaMenu"}},
      {[] { UIResourceMgr::GetInstance().LoadAllGameUIMaterials(); }, {"GameUI", "Buttons"}},
  };
  for (float r : {1.0f, 0.5f}) {
    for (const Case& c : cases) {
      engine::LogCapture log;
      // Emptied before the scale changes: "Buttons" is in all four sets, and an entry left from
      // the last round would keep its old atlas.
      cache.UnloadAllUIMaterials();
      ResolutionConstant::R = r;
      c.load();
      // Stops the test on a wrong count, since the loop below indexes both lists; it compares by
      // position, so the loading order is fixed too.
      ASSERT_EQ(cache.Materials().size(), c.names.size());
      for (size_t i = 0; i < c.names.size(); ++i) {
        EXPECT_EQ(cache.Materials()[i].name, c.names[i]);
        EXPECT_TRUE(cache.Materials()[i].material) << c.names[i] << " at " << r;
      }
      EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
  }
}

TEST_F(UIResourceMgrTest, AMaterialStillShownOutlivesTheUnload) {
  UIImage image;
  image.SetTexture(cache.GetMaterial("GameUI"), engine::Rect(0, 0, 10, 10));
  std::weak_ptr<engine::Material> held = image.GetSprite(0)->Material();
  // The pointer GetMaterial returns dies with this statement and a weak pointer owns nothing, so
  // after the unload only the image's sprite keeps a material in use.
  std::weak_ptr<engine::Material> dropped = cache.GetMaterial("Avatar");
  cache.UnloadAllUIMaterials();
  EXPECT_FALSE(held.expired());
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(cache.GetMaterial("GameUI"), held.lock());  // the engine kept the one in use
}

}  // namespace
