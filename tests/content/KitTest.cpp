/*
 * Tests the scene-building kit from its single shapes up to a whole map: boxes, walls, way points,
 * camera and canvas are authored in a Sim and then looked up by name, while map tables are parsed
 * from text and checked for values and error messages. The last test joins the parts, registering
 * a fixture as a text asset and building a scene from it. Sim.Author runs the building code, and
 * the lookups follow once it has returned. Registered resources outlive a Sim, so the test that
 * adds one clears them at its end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/kit/Cameras.h"
#include "content/kit/CanvasBuilder.h"
#include "content/kit/MapBuilder.h"
#include "content/kit/MapTable.h"
#include "content/kit/Shapes.h"
#include "content/kit/WayPoints.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/Sim.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/content/ExampleMap.h"

namespace kit = content::kit;
using engine::GameObject;
using engine::Vector3;

namespace {

// Compares by component with a tolerance, since positions and angles that pass through rotations
// carry rounding errors.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Reads the file's bytes unchanged. A file that cannot be opened gives an empty string here, so
// the failure shows up in the caller's parse check.
std::string ReadFixture(const std::string& relative) {
  std::ifstream in(std::string(TRIO_SOURCE_DIR) + "/tests/content/" + relative, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(KitShapes, BoxesAndMarkersCarryTheirDefinition) {
  engine::testing::Sim sim;
  sim.Author([] {
    // A marker is a tagged transform without a collider. It also serves as the parent that shifts
    // the pad.
    GameObject* base = kit::Marker("Base", {10, 0, 0}, nullptr, "Respawn");
    kit::Box({.name = "Pad", .tag = "Pickup", .layer = 9, .position = {1, 2, 3}, .size = {2, 0.5f, 4},
              .rotation = {0, 90, 0}, .trigger = true, .walkable = true, .parent = base->transform()});
    // Asks for an obstacle but switches the collider off; the switch must win, leaving no collider
    // at all.
    kit::Box({.name = "Post", .obstacle = true, .collider = false});
  });
  GameObject* base = GameObject::Find("Base");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->tag, "Respawn");
  EXPECT_EQ(base->GetComponent<engine::Collider>(), nullptr);

  GameObject* pad = GameObject::Find("Base/Pad");
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->tag, "Pickup");
  EXPECT_EQ(pad->layer, 9);
  // The position in the definition is relative to the parent: (10, 0, 0) + (1, 2, 3) = (11, 2, 3).
  ExpectNear(pad->transform()->position(), {11, 2, 3});
  ExpectNear(pad->transform()->localEulerAngles(), {0, 90, 0}, 1e-3f);
  // The size goes into the collider and not into the scale, so anything parented to the box would
  // not be stretched.
  EXPECT_EQ(pad->transform()->localScale(), Vector3(1, 1, 1));
  auto* box = pad->GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size, Vector3(2, 0.5f, 4));
  EXPECT_TRUE(box->isTrigger);
  EXPECT_TRUE(box->navWalkable);
  // The obstacle flag was not given for this box, so it must stay off even though walkable is on.
  EXPECT_FALSE(box->navObstacle);
  // Turned a quarter about y, the box spans 4 along x and 2 along z.
  ExpectNear(box->bounds().size, {4, 0.5f, 2}, 1e-3f);

  EXPECT_EQ(GameObject::Find("Post")->GetComponent<engine::Collider>(), nullptr);
  EXPECT_EQ(sim.log().Count(engine::LogLevel::Error), 0);
}

TEST(KitShapes, WallsEncloseTheirRectangleAndBodiesFallInside) {
  engine::testing::Sim sim;
  sim.Author([] {
    // The rectangle is the free space inside: 8 by 4 around (1, 1) runs from -3 to 5 in x and from
    // -1 to 3 in y. The walls, 1 thick, lie outside it.
    kit::Walls2D({8, 4}, 1, {.name = "Wall", .tag = "Wall", .layer = 8, .position = {1, 1}});
    kit::Box2D({.name = "Ball", .position = {1, 1}, .size = {0.5f, 0.5f}, .body = engine::RigidbodyType2D::Dynamic});
  });
  struct Side {
    const char* name;
    // The top and bottom walls run from -4 to 6 and so fill the corners, while the side walls
    // cover just the inner height from -1 to 3.
    float minX, maxX, minY, maxY;
  } sides[] = {{"WallLeft", -4, -3, -1, 3}, {"WallRight", 5, 6, -1, 3}, {"WallTop", -4, 6, 3, 4}, {"WallBottom", -4, 6, -2, -1}};
  for (const Side& s : sides) {
    GameObject* wall = GameObject::Find(s.name);
    ASSERT_NE(wall, nullptr) << s.name;
    EXPECT_EQ(wall->tag, "Wall");
    EXPECT_EQ(wall->layer, 8);
    // A wall without a body stays in place; the ball below asks for a dynamic one in order to
    // fall.
    EXPECT_EQ(wall->GetComponent<engine::Rigidbody2D>(), nullptr) << s.name;
    engine::Bounds b = wall->GetComponent<engine::BoxCollider2D>()->bounds();
    // The 2D world's bounds keep a skin of a hundredth around a box.
    EXPECT_NEAR(b.min().x, s.minX, 0.02f) << s.name;
    EXPECT_NEAR(b.max().x, s.maxX, 0.02f) << s.name;
    EXPECT_NEAR(b.min().y, s.minY, 0.02f) << s.name;
    EXPECT_NEAR(b.max().y, s.maxY, 0.02f) << s.name;
  }
  // Leaves time to fall and settle. The ball is 0.5 high, so its centre rests at -1 + 0.25 =
  // -0.75.
  sim.Seconds(2);
  // Falling under gravity, the ball comes to rest on the bottom wall's top (y = -1).
  EXPECT_NEAR(GameObject::Find("Ball")->transform()->position().y, -0.75f, 0.05f);
}

TEST(KitWayPoints, NeighboursResolveByNameAndFaultsAreLogged) {
  engine::testing::Sim sim;
  // Declared outside the authoring function because the returned objects are checked after it has
  // run.
  std::vector<kit::WayPointObject> points;
  sim.Author([&] {
    GameObject* graph = GameObject::Create("Graph");
    // The definitions hold a forward link (A to B and C), a link to a name that does not exist,
    // and a second "A".
    points = kit::WayPoints({{"A", {0, 0, 0}, {"B", "C"}},
                             {"B", {1, 0, 0}, {"A", "Nowhere"}},
                             {"C", {2, 0, 0}},
                             {"A", {9, 9, 9}, {}}},
                            graph->transform());
  });
  // Four definitions give three objects: the repeated "A" is logged and not built, so the first
  // one stands.
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("WayPoint").size(), 3u);
  EXPECT_EQ(points[0].object, GameObject::Find("Graph/A"));
  // Neighbours keep the order in which the links were written.
  EXPECT_EQ(points[0].neighbours, (std::vector<GameObject*>{points[1].object, points[2].object}));
  // The unknown name is logged and left out, while the valid link of the same point survives.
  EXPECT_EQ(points[1].neighbours, (std::vector<GameObject*>{points[0].object}));
  // Links go one way: A names C, but that gives C no neighbour.
  EXPECT_TRUE(points[2].neighbours.empty());
  EXPECT_TRUE(sim.log().Contains("\"B\" links to unknown way point \"Nowhere\"", engine::LogLevel::Error));
  EXPECT_TRUE(sim.log().Contains("\"A\" is defined twice", engine::LogLevel::Error));
}

TEST(KitCamera, TheMainCameraIsFoundAsTheMainCamera) {
  engine::testing::Sim sim;
  sim.Author([] { kit::MainCamera({0, 5, -8}, {30, 0, 0}); });
  // Asks the engine for its main camera instead of finding the object by name, so the test covers
  // what makes the camera count as the main one.
  GameObject* camera = sim.rt().MainCameraObject();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->name, "Main Camera");
  EXPECT_NE(camera->GetComponent<engine::Camera>(), nullptr);
  // The listener belongs to the camera object too, so a scene built with this helper need not add
  // one there.
  EXPECT_NE(camera->GetComponent<engine::AudioListener>(), nullptr);
  ExpectNear(camera->transform()->position(), {0, 5, -8});
}

TEST(KitCanvas, ElementsByPathShareTheirParents) {
  engine::testing::Sim sim;
  // Outlives the authoring function, because the click listener holds a reference to it and runs
  // later, at Press.
  int clicks = 0;
  engine::Text* title = nullptr;
  sim.Author([&] {
    kit::CanvasBuilder canvas;
    canvas.AddImage("Canvas/GameRevive_BG", nullptr, kit::RectDef::Stretch());
    engine::Button* no = canvas.AddButton("Canvas/GameRevive_BG/NoReviveBtn",
                                          kit::RectDef::Centered({-100, 0}, {160, 60}), "No");
    no->onClick.AddListener([&] { ++clicks; });
    // This path leaves out the leading "Canvas/" but must lead to the same background as the path
    // above, not to a second one.
    canvas.AddButton("GameRevive_BG/YesReviveBtn", kit::RectDef::Centered({100, 0}, {160, 60}));
    // "Top" and "Bar" do not exist yet, so the builder has to create them on the way to the title.
    title = canvas.AddText("Canvas/Top/Bar/Title", "Revive?", 32);
  });
  GameObject* bg = GameObject::Find("Canvas/GameRevive_BG");
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->transform()->childCount(), 2);  // both buttons went under the one background
  EXPECT_NE(bg->GetComponent<engine::Image>(), nullptr);

  GameObject* no = GameObject::Find("Canvas/GameRevive_BG/NoReviveBtn");
  ASSERT_NE(no, nullptr);
  auto* rect = no->GetComponent<engine::RectTransform>();
  // The second pair given to Centered becomes the size, the first the offset from the anchor.
  EXPECT_EQ(rect->sizeDelta, engine::Vector2(160, 60));
  EXPECT_EQ(rect->anchoredPosition, engine::Vector2(-100, 0));
  auto* button = no->GetComponent<engine::Button>();
  // The button's target graphic is the image on its own object, and its label is a child called
  // "Text".
  EXPECT_EQ(button->targetGraphic.get(), no->GetComponent<engine::Image>());
  EXPECT_EQ(GameObject::Find("Canvas/GameRevive_BG/NoReviveBtn/Text")->GetComponent<engine::Text>()->text, "No");
  // Presses the button directly, with no pointer or layout involved, so this checks the listener
  // alone.
  button->Press();
  EXPECT_EQ(clicks, 1);
  EXPECT_NE(GameObject::Find("Canvas/GameRevive_BG/YesReviveBtn"), nullptr);

  // Parents made on the way stretch over theirs; the element itself takes the default rect.
  auto* bar = GameObject::Find("Canvas/Top/Bar")->GetComponent<engine::RectTransform>();
  EXPECT_EQ(bar->anchorMin, engine::Vector2(0, 0));
  EXPECT_EQ(bar->anchorMax, engine::Vector2(1, 1));
  EXPECT_EQ(title->gameObject(), GameObject::Find("Canvas/Top/Bar/Title"));
  EXPECT_EQ(title->fontSize, 32);
}

TEST(KitMapTable, StandardAttributesAreRead) {
  engine::testing::Sim sim;
  kit::MapTable table = kit::MapTable::Parse(ReadFixture("maps/example.xml"), "test/maps/example");
  // An assertion, since the pointers and counts below mean little for a table that did not parse.
  ASSERT_TRUE(table.ok());
  EXPECT_EQ(table.root().Text("music"), "Battle");
  ASSERT_EQ(table.All("Object").size(), 5u);

  const kit::MapEntry* ground = table.Find("Object", "Ground");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->kind, "box");
  EXPECT_EQ(ground->tag, "Floor");
  EXPECT_EQ(ground->layer, 15);
  // With a centre at y = -0.5 and a height of 1, the ground's top lies at y = 0, which the scene
  // test below relies on.
  EXPECT_EQ(ground->position, Vector3(0, -0.5f, 0));
  EXPECT_EQ(ground->size, Vector3(20, 1, 20));
  EXPECT_TRUE(ground->walkable);
  EXPECT_FALSE(ground->trigger);

  const kit::MapEntry* pad = table.Find("Object", "Pad");
  // The pad is nested in the "Respawn" object, so Find has to look below the top level.
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->layer, 2);  // by name
  EXPECT_TRUE(pad->trigger);
  EXPECT_EQ(table.Find("Object", "Respawn")->rotation, Vector3(0, 90, 0));
  EXPECT_EQ(table.Find("Object", "Respawn")->children.size(), 1u);

  std::vector<kit::WayPointDef> points = table.WayPoints();
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[1].name, "WayPoint2");
  // The table keeps links as names; they become objects later, when the way points are built.
  EXPECT_EQ(points[1].neighbours, (std::vector<std::string>{"WayPoint1", "WayPoint3"}));
  EXPECT_EQ(table.Find("Spawn", "P2")->TextOr("team", ""), "blue");
  // The attribute is absent, so the fallback comes back, and the error count below shows that this
  // is not reported as a fault.
  EXPECT_EQ(table.Find("Spawn", "P2")->FloatOr("speed", 2.5f), 2.5f);
  EXPECT_EQ(sim.log().Count(engine::LogLevel::Error), 0);
}

TEST(KitMapTable, FaultsNameTheFileAndTheElement) {
  // Pairs a faulty element with a piece of the message it must cause. Some pieces hold the full
  // place, map and element, and others just the part that differs between faults.
  struct Case {
    const char* body;
    const char* error;
  } cases[] = {
      {R"(<Object kind="box" name="Crate" size="1 x 1"/>)",
       R"(map "maps/bad", <Object name="Crate">: attribute "size" is "1 x 1", not 2 or 3 numbers)"},
      {R"(<Object kind="box" name="Crate" pos="1 2 3 4"/>)", R"(attribute "pos" is "1 2 3 4")"},
      {R"(<Object kind="box" name="Crate" rot="0 90"/>)", R"(attribute "rot" is "0 90", not 3 numbers or 1)"},
      {R"(<Object kind="box" name="Crate" trigger="yes"/>)", R"(attribute "trigger" is "yes", not true or false)"},
      {R"(<Object kind="box" name="Crate" layer="Nowhere"/>)", R"(attribute "layer" is "Nowhere")"},
      {R"(<Object kind="box" name="Crate" layer="32"/>)", R"(attribute "layer" is "32")"},
      {R"(<Object name="Crate"/>)", R"(<Object name="Crate">: missing attribute "kind")"},
      {R"(<Object kind="box"/>)", R"(<Object>: missing attribute "name")"},
      {R"(<WayPoint name="W1"/>)", R"(<WayPoint name="W1">: missing attribute "pos")"},
      {R"(<WayPoint name="W1" pos="0 0" links="W2"/>)", R"(links to unknown way point "W2")"},
      {R"(<WayPoint name="W1" pos="0 0"/><WayPoint name="W1" pos="1 0"/>)", "way point name used twice"},
      {R"(<Object kind="box" name="Crate">)", R"(map "maps/bad" does not parse: line 1)"},
  };
  for (const Case& c : cases) {
    engine::testing::Sim sim;
    // The body is wrapped in a root element, so the unclosed Object in the last case meets the
    // closing tag of Map and the text fails to parse.
    kit::MapTable table = kit::MapTable::Parse(std::string("<Map>") + c.body + "</Map>", "maps/bad");
    EXPECT_FALSE(table.ok()) << c.body;
    ASSERT_FALSE(table.errors().empty()) << c.body;
    // A substring search on the first error, so the expected text must belong to the first fault
    // found and not to a later one.
    EXPECT_NE(table.errors()[0].find(c.error), std::string::npos) << table.errors()[0];
    // A fault must reach both the table's own list and the log.
    EXPECT_TRUE(sim.log().Contains(c.error, engine::LogLevel::Error)) << c.body;
  }

  // Getters report what a builder asks for and does not find, with the entry's place.
  engine::testing::Sim sim;
  kit::MapTable table = kit::MapTable::Parse(R"(<Map><Spawn name="P1" hp="lots"/></Map>)", "maps/spawns");
  // The bad "hp" does not spoil parsing: attributes outside the standard set are judged when a
  // getter asks for them.
  ASSERT_TRUE(table.ok());
  const kit::MapEntry& spawn = table.entries()[0];
  // A fallback covers a malformed value as well, but unlike an absent one this is recorded as an
  // error.
  EXPECT_EQ(spawn.IntOr("hp", 3), 3);
  // Without a fallback, a missing attribute yields 0 and an error.
  EXPECT_EQ(spawn.Float("speed"), 0);
  // Comparing the whole list shows that the two getters added one error each, in the order of the
  // calls.
  EXPECT_EQ(table.errors(), (std::vector<std::string>{
                                R"(map "maps/spawns", <Spawn name="P1">: attribute "hp" is "lots", not a whole number)",
                                R"(map "maps/spawns", <Spawn name="P1">: missing attribute "speed")"}));

  // Load looks an asset up by name; an unknown name gives a table that is not ok, not a crash.
  kit::MapTable missing = kit::MapTable::Load("test/maps/none");
  EXPECT_FALSE(missing.ok());
  EXPECT_TRUE(sim.log().Contains(R"(map "test/maps/none" is missing)", engine::LogLevel::Error));
}

TEST(KitMapBuilder, AMapTableBuildsTheScene) {
  engine::testing::Sim sim;
  // Registers the fixture under the very name the scene builder loads, so this has to happen
  // before LoadScene.
  engine::Resources::Register(
      std::make_shared<engine::TextAsset>(engine::TextAsset{"test/maps/example", ReadFixture("maps/example.xml")}));
  sim.LoadScene("Example", [] { content::example::BuildExampleMap("test/maps/example"); });
  EXPECT_EQ(sim.log().Count(engine::LogLevel::Error), 0);

  ASSERT_NE(sim.rt().MainCameraObject(), nullptr);
  GameObject* pad = GameObject::Find("Respawn/Pad");
  ASSERT_NE(pad, nullptr);
  ExpectNear(pad->transform()->position(), {4, 0.05f, -4});
  EXPECT_TRUE(pad->GetComponent<engine::BoxCollider>()->isTrigger);
  // "Respawn" holds the pad as a child but has no collider of its own.
  EXPECT_EQ(GameObject::Find("Respawn")->GetComponent<engine::Collider>(), nullptr);

  auto* first = GameObject::Find("WayPoint2")->GetComponent<content::example::WayPointNode>();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->nodes.size(), 2u);
  // The second link of "WayPoint2" must point to the object itself, which shows that names were
  // resolved in link order.
  EXPECT_EQ(first->nodes[1].get(), GameObject::Find("WayPoint3"));
  std::vector<GameObject*> spawns = GameObject::FindGameObjectsWithTag("Spawn");
  ASSERT_EQ(spawns.size(), 2u);
  EXPECT_EQ(spawns[1]->GetComponent<content::example::SpawnPoint>()->team, "blue");

  // The walkable ground is the navigation mesh, with the obstacle cut out of it.
  engine::NavMeshHit hit;
  // Starts half a unit above the ground's top at y = 0 and searches within 1, so the mesh is in
  // reach.
  ASSERT_TRUE(engine::NavMesh::SamplePosition({3, 0.5f, 3}, hit, 1));
  EXPECT_NEAR(hit.position.y, 0, 0.2f);
  // This point lies in the area cut out by the obstacle, and 0.3 is too short a reach to get to
  // the mesh around it.
  EXPECT_FALSE(engine::NavMesh::SamplePosition({-5, 0, 5}, hit, 0.3f));

  // The crate is a body: it falls onto the ground and rests on its top.
  sim.Seconds(2);
  // The ground's top is at y = 0, so a centre at 0.5 means that the crate rests on it with half
  // its height below the centre.
  EXPECT_NEAR(GameObject::Find("Crate")->transform()->position().y, 0.5f, 0.05f);

  // A kind without a builder is reported with the entry.
  engine::testing::Sim other;
  // Parsing accepts any kind name; whether a builder exists for it is found out in Build.
  kit::MapTable table = kit::MapTable::Parse(R"(<Map><Object kind="tower" name="T1"/></Map>)", "maps/towers");
  // The entry is skipped with an error, so the returned list is empty and the build still
  // finishes.
  other.Author([&] { EXPECT_TRUE(kit::MapBuilder().Build(table).empty()); });
  EXPECT_TRUE(other.log().Contains(R"(map "maps/towers", <Object name="T1">: no builder for kind "tower")",
                                   engine::LogLevel::Error));
  // The registry is shared by the whole test program, so the fixture must not stay in it for later
  // tests.
  engine::Resources::ClearForTests();
}

}  // namespace
