// The survival shops' data: the strict readers of the gun and skin tables, the shipped tables
// against the catalogue and the character, and the menu's shops on a fresh install.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BuildList.h"
#include "content/kit/MapTable.h"
#include "content/survival/SurvivalShops.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/world/HumanCharacter.h"
#include "survival/world/MovementPresets.h"

namespace {

using content::kit::MapTable;

// Holds one item of each kind the gun reader tells apart: no weapon, a melee weapon and two guns.
// The recipe stands before the last item on purpose: SMG is the fifth entry but the fourth item,
// so its index is 3 and not 4.
constexpr const char* kCatalogue = R"(<Catalogue>
  <Item name="Wood"/>
  <Item name="Axe" fps="weapon" melee="true"/>
  <Item name="Pistol" fps="weapon"/>
  <Recipe result="Axe"/>
  <Item name="SMG" fps="weapon"/>
</Catalogue>)";

// One row for either reader. The test wraps the entries in the root element, reads them and
// compares the errors and the number of entries kept.
struct Case {
  const char* what;
  const char* rows;   // the entries of the table
  const char* error;  // a part of the one error expected, or "" for none
  size_t kept;
};

// Joins the errors one to a line, so a test can search them for a part and also print them when a
// check fails. The result is empty for a table without errors.
std::string Errors(const MapTable& table) {
  std::string all;
  for (const std::string& e : table.errors()) all += e + "\n";
  return all;
}

// Most rows pair one faulty entry with a sound one, so a kept count of 1 shows that the fault
// costs that entry alone and not the whole shop. The faulty one stands first in some rows and
// second in others.
TEST(SurvivalShopData, TheGunReaderNamesTheFileAndGunOfEveryFaultAndLeavesThatGunOut) {
  const MapTable catalogue = MapTable::Parse(kCatalogue, "survival/items");
  const Case cases[] = {
      {"sound", R"(<Gun name="A" item="Pistol" price="0"/><Gun name="B" item="SMG" price="50"/>)", "", 2},
      {"unknown item", R"(<Gun name="A" item="Pistol" price="0"/><Gun name="B" item="Cannon" price="5"/>)",
       R"(<Gun name="B">: no catalogue item "Cannon")", 1},
      {"not a weapon", R"(<Gun name="B" item="Wood" price="5"/><Gun name="A" item="Pistol" price="0"/>)",
       R"(<Gun name="B">: the catalogue item "Wood" is no gun)", 1},
      {"melee", R"(<Gun name="A" item="Pistol" price="0"/><Gun name="B" item="Axe" price="5"/>)", "is no gun", 1},
      {"same name", R"(<Gun name="A" item="Pistol" price="0"/><Gun name="A" item="SMG" price="5"/>)",
       "the name is taken already", 1},
      {"a game key", R"(<Gun name="Gold" item="Pistol" price="0"/><Gun name="A" item="SMG" price="5"/>)",
       R"(<Gun name="Gold">: the name is a key of the game's own)", 1},
      {"price not a number", R"(<Gun name="A" item="Pistol" price="1,5"/><Gun name="B" item="SMG" price="5"/>)",
       R"(<Gun name="A">)", 1},
      {"negative price", R"(<Gun name="A" item="Pistol" price="-3"/><Gun name="B" item="SMG" price="5"/>)",
       R"("price" out of range)", 1},
      {"no item", R"(<Gun name="A" price="3"/><Gun name="B" item="SMG" price="5"/>)", R"(missing attribute "item")", 1},
      {"no name", R"(<Gun item="Pistol" price="3"/><Gun name="B" item="SMG" price="5"/>)",
       R"(missing attribute "name")", 1},
      {"stranger", R"(<Skin name="A"/><Gun name="B" item="SMG" price="5"/>)", "unknown element", 1},
      {"none sound", R"(<Gun name="A" item="Wood" price="3"/>)", "no gun is sound", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MapTable table = MapTable::Parse(std::string("<Guns>") + c.rows + "</Guns>", "survival/guns");
    // The reader reports its findings into the table it was given, so the table's errors are
    // complete only after this call.
    const content::GunShopData data = content::ReadGunShop(table, catalogue);
    EXPECT_EQ(data.guns.size(), c.kept);
    if (*c.error) {
      // Besides the fault itself, the message has to name the map, so that a broken table can be
      // found from the log alone.
      EXPECT_NE(Errors(table).find(std::string(R"(map "survival/guns")")), std::string::npos) << Errors(table);
      EXPECT_NE(Errors(table).find(c.error), std::string::npos) << Errors(table);
    } else {
      EXPECT_TRUE(table.ok()) << Errors(table);
    }
  }
  // Indices count the catalogue's items only, as the saves do.
  const MapTable table =
      MapTable::Parse(R"(<Guns damagemax="40"><Gun name="A" item="SMG" price="7"/></Guns>)", "survival/guns");
  const content::GunShopData data = content::ReadGunShop(table, catalogue);
  ASSERT_EQ(data.guns.size(), 1u);
  // Wood is 0, Axe 1, Pistol 2 and SMG 3: the recipe between the last two is not counted.
  EXPECT_EQ(data.guns[0].itemIndex, 3);
  EXPECT_EQ(data.guns[0].price, 7);
  EXPECT_EQ(data.damageMax, 40);
  // The gun inside is sound, so the empty result comes from the root's name alone.
  const MapTable wrongRoot = MapTable::Parse(R"(<Skins><Gun name="A" item="SMG" price="7"/></Skins>)", "survival/guns");
  EXPECT_TRUE(content::ReadGunShop(wrongRoot, catalogue).guns.empty());
  EXPECT_NE(Errors(wrongRoot).find("the root must be <Guns>"), std::string::npos);
}

TEST(SurvivalShopData, TheSkinReaderRefusesValuesAByteCannotHoldAndNamesTakenByGuns) {
  // The skin reader looks its textures up by name and gets a live engine here; the gun reader's
  // test runs without one.
  engine::testing::Sim sim;
  content::GunShopData guns;
  // A gun already in the shop under the name "Pistol", which a skin must then not use. The 2 is
  // the item's index and the 0 its price.
  guns.guns.push_back({"Pistol", "Pistol", 2, 0});
  // This entry opens every table below, so a faulty second one leaves exactly one skin and a sound
  // second one makes two.
  constexpr const char* good = R"(<Skin name="A" texture="SkinSurvivor" price="0" damage="5" speed="0.7" life="100"/>)";
  // The limits come from a byte's range of 0 to 255. Life 300 does not fit and life 0 is refused
  // as well. Damage is stored as a bonus over 5, so 261 would give 261 - 5 = 256, one more than a
  // byte holds.
  const Case cases[] = {
      {"sound", R"(<Skin name="B" texture="SkinMedic" price="200" damage="3" speed="0.8" life="150"/>)", "", 2},
      {"a gun's name", R"(<Skin name="Pistol" texture="SkinMedic" price="2" damage="3" speed="0.8" life="150"/>)",
       R"(<Skin name="Pistol">: the name is taken already)", 1},
      {"life past a byte", R"(<Skin name="B" texture="SkinMedic" price="2" damage="3" speed="0.8" life="300"/>)",
       R"("life" out of range)", 1},
      {"no life", R"(<Skin name="B" texture="SkinMedic" price="2" damage="3" speed="0.8" life="0"/>)",
       R"("life" out of range)", 1},
      {"standing still", R"(<Skin name="B" texture="SkinMedic" price="2" damage="3" speed="0" life="90"/>)",
       R"("speed" out of range)", 1},
      {"bonus past a byte", R"(<Skin name="B" texture="SkinMedic" price="2" damage="261" speed="1" life="90"/>)",
       R"("damage" out of range)", 1},
      {"unknown look", R"(<Skin name="B" texture="NoSuchLook" price="2" damage="3" speed="1" life="90"/>)",
       R"(<Skin name="B">: no texture "NoSuchLook")", 1},
      {"missing speed", R"(<Skin name="B" texture="SkinMedic" price="2" damage="3" life="90"/>)",
       R"(missing attribute "speed")", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MapTable table = MapTable::Parse(std::string("<Skins>") + good + c.rows + "</Skins>", "survival/skins");
    const content::SkinShopData data = content::ReadSkinShop(table, guns);
    EXPECT_EQ(data.skins.size(), c.kept);
    if (*c.error)
      EXPECT_NE(Errors(table).find(c.error), std::string::npos) << Errors(table);
    else
      EXPECT_TRUE(table.ok()) << Errors(table);
  }
}

// The shipped tables are sound, and a character whose player never opened the skin shop plays
// exactly as one wearing the free first skin.
TEST(SurvivalShopData, TheShippedTablesReadCleanAndTheFreeSkinIsTheCharactersOwnValues) {
  engine::testing::Sim sim;
  content::RegisterScenes(sim.rt());
  const MapTable gunTable = MapTable::Load("survival/guns"), skinTable = MapTable::Load("survival/skins");
  const MapTable catalogue = MapTable::Load("survival/items");
  const content::GunShopData guns = content::ReadGunShop(gunTable, catalogue);
  const content::SkinShopData skins = content::ReadSkinShop(skinTable, guns);
  EXPECT_TRUE(gunTable.ok()) << Errors(gunTable);
  EXPECT_TRUE(skinTable.ok()) << Errors(skinTable);
  ASSERT_FALSE(guns.guns.empty());
  ASSERT_FALSE(skins.skins.empty());
  // The first gun has to be free, because the skin shop chooses it for a player who has not bought
  // any.
  EXPECT_EQ(guns.guns.front().price, 0);
  const content::SkinDef& free = skins.skins.front();
  engine::GameObject* hero = sim.rt().GetTemplate("Survival/Survivor");
  ASSERT_NE(hero, nullptr);
  // The first skin is compared with the values the character has by itself, not with fixed
  // numbers, so changing either side alone is noticed.
  EXPECT_EQ(free.life, hero->GetComponent<HumanCharacter>()->HPmax);
  EXPECT_FLOAT_EQ(free.speed, BodyStatePreset().MoveSpeed);
  // The bonus is the damage less 5, so the free skin must carry exactly 5 to add nothing.
  EXPECT_EQ(free.damage - 5, 0);
}

// Opening the skin shop before any gun was chosen chooses the free gun by its place in this
// catalogue, so every life starts with that gun and not with whatever item comes first.
TEST(SurvivalShopData, TheSkinShopOnAFreshInstallChoosesTheFreeGunOfTheCatalogue) {
  engine::testing::Sim sim;
  MainMenuManager::modeOpen = 5;
  content::RegisterScenes(sim.rt());
  ASSERT_TRUE(sim.rt().LoadNow("mainmenu"));
  sim.Frames(2);
  // Checked with the menu already open, which shows that the choice below comes from opening the
  // skin shop and not from the menu itself.
  EXPECT_FALSE(engine::Prefs::HasKey("GUN"));
  engine::Input::Click("MenuCanvas/Welcome/Skins");
  sim.Frames(2);
  const MapTable catalogue = MapTable::Load("survival/items");
  const content::GunShopData guns = content::ReadGunShop(MapTable::Load("survival/guns"), catalogue);
  ASSERT_FALSE(guns.guns.empty());
  // The default of -1 cannot be an item's index, so a missing key is not mistaken for the item at
  // 0.
  EXPECT_EQ(engine::Prefs::GetInt("GUN", -1), guns.guns.front().itemIndex);
  EXPECT_EQ(engine::Prefs::GetString("GUNNAME"), guns.guns.front().name);
  std::vector<std::string> items;
  // Only the Item entries are gathered, because the index leaves out recipes and other elements;
  // counting all entries would point at the wrong name.
  for (const content::kit::MapEntry& e : catalogue.entries())
    if (e.element == "Item") items.push_back(e.name);
  // Goes from the stored index back to a name, and at() throws on an index outside the list
  // instead of reading past its end.
  EXPECT_EQ(items.at(static_cast<size_t>(guns.guns.front().itemIndex)), guns.guns.front().item);
}

}  // namespace
