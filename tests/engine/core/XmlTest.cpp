/*
 * Checks XML parsing and the element handles used to walk the result: attributes, children, text,
 * path selection and error reports. Most tests share one document, parsed afresh for each by the
 * fixture. A lookup that finds nothing gives an empty handle, which tests as false and can still
 * be asked anything, so callers may chain lookups without checking each step.
 */
#include "engine/core/Xml.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Holds one instance of each awkward thing the tests need: two Waves of which only the second has
// an Enemy, an escaped ampersand, mixed text and elements, and CDATA.
constexpr const char* kConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- arena settings -->
<Config version="2">
  <Waves>
    <Wave id="1"/>
  </Waves>
  <Waves>
    <Wave id="2"><Enemy type="Orc" count="3"/></Wave>
  </Waves>
  <EnemySpawns delay="1.5" name="Tom &amp; Jerry">
    <Spawn x="1" y="2"/>
    <Note>first</Note>
    <Spawn x="3" y="4"/>
  </EnemySpawns>
  <Text>Hello <b>big</b> world<![CDATA[ <raw> ]]></Text>
</Config>
)";

class XmlTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running on an unparsed document.
  void SetUp() override { ASSERT_TRUE(doc_.Parse(kConfig)); }
  XmlDocument doc_;
};

TEST_F(XmlTest, AttributesAndChildren) {
  XmlElement root = doc_.Root();
  ASSERT_TRUE(root);
  EXPECT_EQ(root.Name(), "Config");
  EXPECT_EQ(root.Attribute("version"), "2");
  EXPECT_FALSE(root.Attribute("missing").has_value());
  EXPECT_EQ(root.AttributeOr("missing", "x"), "x");

  XmlElement spawns = root.Child("EnemySpawns");
  ASSERT_TRUE(spawns);
  EXPECT_TRUE(spawns.HasAttribute("delay"));
  EXPECT_EQ(spawns.Attribute("name"), "Tom & Jerry");
  using Attrs = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(spawns.Attributes(), (Attrs{{"delay", "1.5"}, {"name", "Tom & Jerry"}}));

  std::vector<XmlElement> all = spawns.Children();
  ASSERT_EQ(all.size(), 3u);  // elements only: no whitespace or comment nodes
  EXPECT_EQ(all[1].Name(), "Note");
  std::vector<XmlElement> only = spawns.Children("Spawn");
  ASSERT_EQ(only.size(), 2u);
  EXPECT_EQ(only[1].Attribute("x"), "3");
  EXPECT_EQ(only[0].Parent(), spawns);
  // The root has no parent element, so climbing with Parent ends in an empty handle.
  EXPECT_FALSE(root.Parent());
  EXPECT_EQ(root.Children("Waves").size(), 2u);
}

TEST_F(XmlTest, InnerTextJoinsAllTextBelow) {
  // The pieces join in document order with their blanks kept: "Hello ", "big", " world" and "
  // <raw> ". Markup inside CDATA stays plain text.
  EXPECT_EQ(doc_.Select("Config/Text").InnerText(), "Hello big world <raw> ");
  EXPECT_EQ(doc_.Select("Config/EnemySpawns/Note").InnerText(), "first");
  EXPECT_EQ(doc_.Select("Config/EnemySpawns/Spawn").InnerText(), "");
}

TEST_F(XmlTest, SelectFindsTheFirstMatchInDocumentOrder) {
  EXPECT_EQ(doc_.Select("Config"), doc_.Root());
  EXPECT_EQ(doc_.Select("Config/EnemySpawns").Attribute("delay"), "1.5");
  EXPECT_EQ(doc_.Select("Config/Waves/Wave").Attribute("id"), "1");
  // The first Waves has no Enemy: the search goes on into the second.
  EXPECT_EQ(doc_.Select("Config/Waves/Wave/Enemy").Attribute("type"), "Orc");
  EXPECT_EQ(doc_.Select("/Config/EnemySpawns"), doc_.Select("Config/EnemySpawns"));
  EXPECT_EQ(doc_.Root().Select("Waves/Wave/Enemy").Attribute("count"), "3");
  EXPECT_FALSE(doc_.Select("EnemySpawns"));  // the first step is the root element
  EXPECT_FALSE(doc_.Select("Config/Nothing"));
  // A doubled slash is an empty step that matches nothing; it does not search at any depth as in
  // XPath.
  EXPECT_FALSE(doc_.Select("Config//Waves"));
  EXPECT_FALSE(doc_.Select(""));
}

TEST_F(XmlTest, EmptyHandlesAnswerNothing) {
  XmlElement none = doc_.Select("Config/Nothing");
  EXPECT_EQ(none.Name(), "");
  EXPECT_FALSE(none.HasAttribute("a"));
  EXPECT_EQ(none.AttributeOr("a", "d"), "d");
  EXPECT_TRUE(none.Children().empty());
  EXPECT_FALSE(none.Child("x"));
  EXPECT_FALSE(none.Parent());
  EXPECT_EQ(none.InnerText(), "");
}

TEST_F(XmlTest, HandlesSurviveMovingTheDocument) {
  XmlElement spawns = doc_.Select("Config/EnemySpawns");
  // The handle was taken from doc_ but must go on working on the content that `moved` now owns.
  XmlDocument moved = std::move(doc_);
  EXPECT_EQ(spawns.Attribute("delay"), "1.5");
  EXPECT_EQ(moved.Root().Name(), "Config");
}

TEST(XmlParse, MalformedDocumentSaysWhere) {
  XmlDocument doc;
  ASSERT_TRUE(doc.Parse("<A><B/></A>"));
  std::string error;
  EXPECT_FALSE(doc.Parse("<Config>\n  <Wave id=\"1\">\n</Config>", &error));
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  EXPECT_FALSE(doc.Root());  // the old content is gone too

  LogCapture log;
  // Without an error string to fill, the failure is logged as a warning.
  EXPECT_FALSE(doc.Parse("<a b=1/>"));
  EXPECT_TRUE(log.Contains("line 1", LogLevel::Warning));
  EXPECT_FALSE(doc.Parse("", &error));
}

TEST(XmlParse, FromFile) {
  // The process id in the name keeps test runs going on at the same time from sharing the file.
  std::string path = (std::filesystem::temp_directory_path() /
                      ("trio-xml-" + std::to_string(::getpid()) + ".xml"))
                         .string();
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // parsed.
  std::ofstream(path) << "<Root><Item name=\"a\"/></Root>";
  XmlDocument doc;
  std::string error;
  ASSERT_TRUE(doc.ParseFile(path, &error)) << error;
  EXPECT_EQ(doc.Select("Root/Item").Attribute("name"), "a");
  std::filesystem::remove(path);
  EXPECT_FALSE(doc.ParseFile(path, &error));
  EXPECT_NE(error.find(path), std::string::npos);
}

}  // namespace
}  // namespace engine
