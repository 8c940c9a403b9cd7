/*
 * Checks how Material stores colours, floats and textures under property names. The names _Color
 * and _MainTex lead to plain fields, and other names exist only once something has been set on
 * them. Reads of a missing name give a neutral value and a warning.
 */
#include "engine/assets/Material.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(MaterialProperties, EachKindKeepsItsValueByName) {
  Material m("iPhone/AlphaBlend_Color");
  auto tex = std::make_shared<Texture>();
  EXPECT_FALSE(m.HasProperty("_TintColor"));
  m.SetColor("_TintColor", Color(0.5f, 0.5f, 0.5f, 0.1f));
  m.SetFloat("_Alpha", 0.75f);
  m.SetTexture("_texBase", tex);
  m.SetTextureOffset("_Scroll", Vector2(0.5f, 0.25f));  // adds an empty texture slot
  m.SetTextureScale("_texBase", Vector2(2, 2));

  for (const char* name : {"_TintColor", "_Alpha", "_texBase", "_Scroll"})
    EXPECT_TRUE(m.HasProperty(name)) << name;
  EXPECT_EQ(m.GetColor("_TintColor"), Color(0.5f, 0.5f, 0.5f, 0.1f));
  EXPECT_FLOAT_EQ(m.GetFloat("_Alpha"), 0.75f);
  EXPECT_EQ(m.GetTexture("_texBase"), tex);
  EXPECT_EQ(m.GetTextureScale("_texBase"), Vector2(2, 2));
  EXPECT_EQ(m.GetTextureOffset("_texBase"), Vector2(0, 0));
  // The slot made by the offset alone counts as a property, yet holds no texture and has the
  // neutral scale of 1, not 0.
  EXPECT_EQ(m.GetTexture("_Scroll"), nullptr);
  EXPECT_EQ(m.GetTextureOffset("_Scroll"), Vector2(0.5f, 0.25f));
  EXPECT_EQ(m.GetTextureScale("_Scroll"), Vector2(1, 1));
}

// These two names exist on a new material and have no storage of their own: writes by name show in
// the fields, and a write to the field shows by name.
TEST(MaterialProperties, MainColourAndTextureAreTheFields) {
  Material m;
  auto tex = std::make_shared<Texture>();
  EXPECT_TRUE(m.HasProperty("_Color"));
  EXPECT_TRUE(m.HasProperty("_MainTex"));
  m.SetColor("_Color", Color::red());
  m.SetTexture("_MainTex", tex);
  m.SetTextureOffset("_MainTex", Vector2(0.3f, 0));
  EXPECT_EQ(m.color, Color::red());
  EXPECT_EQ(m.mainTexture, tex);
  EXPECT_EQ(m.mainTextureOffset, Vector2(0.3f, 0));
  m.color = Color::blue();
  EXPECT_EQ(m.GetColor("_Color"), Color::blue());
}

TEST(MaterialProperties, MissingNamesReadEmptyWithAWarning) {
  Material m;
  m.name = "Wall";
  LogCapture log;
  EXPECT_EQ(m.GetColor("_TintColor"), Color::clear());
  EXPECT_EQ(m.GetFloat("_Alpha"), 0);
  EXPECT_EQ(m.GetTexture("_texBase"), nullptr);
  EXPECT_EQ(m.GetTextureOffset("_texBase"), Vector2(0, 0));
  EXPECT_EQ(m.GetTextureScale("_texBase"), Vector2(1, 1));
  // One warning for each of the five reads above, offset and scale included.
  EXPECT_EQ(log.Count(LogLevel::Warning), 5);
  EXPECT_TRUE(log.Contains("Wall has no colour property _TintColor"));
  EXPECT_FALSE(m.HasProperty("_TintColor")) << "reading does not add";
}

TEST(MaterialProperties, ACopyChangesAlone) {
  Material shared;
  shared.SetColor("_TintColor", Color::black());
  // Copying must duplicate the named properties too; with a shared table, the writes below would
  // alter the original.
  Material copy = shared;
  copy.SetColor("_TintColor", Color::clear());
  copy.SetFloat("_Alpha", 1);
  EXPECT_EQ(shared.GetColor("_TintColor"), Color::black());
  EXPECT_FALSE(shared.HasProperty("_Alpha"));
}

}  // namespace
}  // namespace engine
