// The survival menu scene as played: its automatic first character, creating, listing and
// deleting characters, its pages, the preset row, and starting a game from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BuildList.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Sim.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/CharacterBadge.h"
#include "survival/manage/CharacterCreatorCanvas.h"
#include "survival/manage/GUICharacterPresetLoader.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/manage/PlayerSave.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/CharacterManager.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/PlayerHUDCanvas.h"

namespace {

using engine::GameObject;
using engine::Prefs;

// Each test gets a runtime of its own in sim, but MainMenuManager::modeOpen is static and outlives
// it. It is therefore put back to 5 both before and after every test, or a mode left by one test
// would decide which level list the next one opens.
class SurvivalMenu : public ::testing::Test {
 protected:
  engine::testing::Sim sim;

  void SetUp() override {
    MainMenuManager::modeOpen = 5;
    content::RegisterScenes(sim.rt());
  }
  void TearDown() override { MainMenuManager::modeOpen = 5; }
  // Loads the menu scene and lets it settle for two frames. A test may call this again to open the
  // menu a second time in the same runtime, with the saved characters and prefs still there. A
  // failed ASSERT_TRUE leaves this helper, not the calling test.
  void Enter() {
    ASSERT_TRUE(sim.rt().LoadNow("mainmenu"));
    sim.Frames(2);
  }
  static MainMenuManager* Menu() { return GameObject::FindObjectOfType<MainMenuManager>(); }
  static CharacterCreatorCanvas* List() { return GameObject::FindObjectOfType<CharacterCreatorCanvas>(); }
  // Gives the name of the object that holds the current panel, or "" when there is no menu or no
  // panel, so a check on the page then fails with a readable value.
  static std::string Page() {
    MainMenuManager* menu = Menu();
    return menu && menu->currentPanel ? menu->currentPanel->gameObject()->name : "";
  }
  // Takes a path below MenuCanvas. The two frames after the click let its effects arrive, so
  // callers can check the result straight away.
  void Click(const std::string& path) {
    engine::Input::Click("MenuCanvas/" + path);
    sim.Frames(2);
  }
  // Fills in the creation page and presses its button, so that page must be open. The field is
  // clicked first to receive the typing, then cleared of what an earlier call left. With an empty
  // name nothing is typed and the button is pressed on an empty field.
  void Create(const std::string& name) {
    Click("NewCharacter/Name");
    List()->NameInput->transform()->parent()->GetComponent<engine::InputField>()->SetText("");
    if (!name.empty()) {
      // The script line is stamped for the next frame, so the text is in the field only after the
      // frame run below.
      ASSERT_TRUE(sim.Script(std::string_view(sim.At(sim.frame() + 1) + "type " + name)));
      sim.Frames(1);
    }
    Click("NewCharacter/Create");
  }
  // Reads the saved characters and not the list on screen, so it shows what was really stored, in
  // the saved order.
  static std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const CharacterSaveData& c : PlayerSave::LoadAllCharacters()) out.push_back(c.PlayerName);
    return out;
  }
  // Collects, in child order, the names of the list's children that carry a CharacterBadge; other
  // children of the same canvas are passed over.
  static std::vector<std::string> Badges() {
    std::vector<std::string> out;
    for (engine::Transform* child : List()->Canvas->transform()->children())
      if (child->GetComponent<CharacterBadge>()) out.push_back(child->gameObject()->name);
    return out;
  }
};

TEST_F(SurvivalMenu, AFirstStartMakesTheCharacterNamedByTheSceneTextAndPlaysIt) {
  // Checked before the scene loads, because opening the menu stores 1 under this key.
  EXPECT_FALSE(Prefs::HasKey("First"));
  Enter();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Survivor"}));
  EXPECT_EQ(Prefs::GetInt("First", 0), 1);
  EXPECT_EQ(Bastio::gameManager->UserName, "Survivor");
  EXPECT_EQ(Page(), "Welcome");
  // The only character's badge chooses it as soon as the list is shown.
  Click("Welcome/Play");
  EXPECT_EQ(Badges(), (std::vector<std::string>{"Survivor"}));
  EXPECT_EQ(Page(), "EnterWorld");
}

// A preset is clicked before any name is given, and has to survive both the refused empty name and
// the creation that follows.
TEST_F(SurvivalMenu, CreatingNeedsANameAndKeepsThePresetChosen) {
  Enter();
  Click("Welcome/NewCharacter");
  Click("NewCharacter/Presets/Row/Scout");
  EXPECT_EQ(Page(), "NewCharacter");
  // An empty name must store nothing, so the automatic character is still alone in the saves.
  Create("");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Survivor"}));
  Create("Hero");
  // The caret has to come back unchanged from the saved list, as the next check shows.
  Create("Ann^Lee");
  ASSERT_EQ(Names(), (std::vector<std::string>{"Survivor", "Hero", "Ann^Lee"}));
  // Hero is at place 1, behind Survivor at 0. Its CharacterIndex of 1 is the place of the Scout
  // preset clicked above.
  EXPECT_EQ(PlayerSave::LoadAllCharacters()[1].CharacterIndex, 1);
  // Badges one under the other, the content area as tall as the list.
  Click("NewCharacter/Back");
  EXPECT_EQ(Page(), "LoadCharacter");  // more than one: nothing is played at once
  ASSERT_EQ(Badges(), (std::vector<std::string>{"Survivor", "Hero", "Ann^Lee"}));
  const auto* second = engine::RectTransform::Of(GameObject::Find("MenuCanvas/LoadCharacter/List/Hero"));
  // Each badge takes 65 of height: the second lies 1 * 65 below the first, and three of them make
  // the content 3 * 65 = 195 tall.
  EXPECT_EQ(second->anchoredPosition, engine::Vector2(5, -65));
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(List()->Canvas.get())->sizeDelta.y, 195);
  Click("LoadCharacter/List/Hero/Play");
  EXPECT_EQ(Page(), "EnterWorld");
  EXPECT_EQ(Bastio::gameManager->UserName, "Hero");
  // Playing a character must also hand its stored preset on to the character manager, not just its
  // name.
  EXPECT_EQ(Bastio::characterManager->CharacterIndex, 1);
}

TEST_F(SurvivalMenu, DeletingTheOnlyCharacterLeavesNoneUntilTheMenuOpensAgain) {
  Enter();
  Click("Welcome/Play");
  // The only badge plays its character whenever the list is shown, so it is deleted from the list.
  const std::string firstKey = PlayerSave::LoadAllCharacters().at(0).CharacterKey;
  List()->RemoveCharacter(0);
  sim.Frames(1);
  EXPECT_TRUE(Names().empty());
  EXPECT_TRUE(Badges().empty());
  Enter();
  ASSERT_EQ(Names(), (std::vector<std::string>{"Survivor"}));
  // The new character has the same name as the deleted one, so only the key can tell that it was
  // made afresh.
  EXPECT_NE(PlayerSave::LoadAllCharacters()[0].CharacterKey, firstKey);
}

TEST_F(SurvivalMenu, TheStartNeedsExactlyOneCharacterAndHostsTheLevelsScene) {
  Enter();
  Click("Welcome/NewCharacter");
  Create("Hero");
  Click("NewCharacter/Back");
  Click("LoadCharacter/List/Hero/Play");
  Menu()->StartGameClick();  // kill mode: its level list opens
  sim.Frames(1);
  EXPECT_TRUE(Menu()->level0->activeSelf());
  Click("Level0/1");
  // The start that succeeds below needs no more than 1.6 seconds, so after two seconds a wrongly
  // accepted start would have changed the scene.
  sim.Seconds(2);
  EXPECT_EQ(sim.rt().activeSceneName(), "mainmenu");  // two characters: nothing happens
  Click("EnterWorld/Back");
  Click("LoadCharacter/List/Survivor/Delete");
  // Deleting Survivor leaves Hero as the only badge, which chooses its character by itself; the
  // page is therefore EnterWorld again without another click.
  EXPECT_EQ(Page(), "EnterWorld");
  Click("Level0/1");
  EXPECT_EQ(Page(), "Connecting");
  EXPECT_EQ(PlayerHUDCanvas::CurrentLevel0, 1);
  // The scene changes some time after the Connecting page shows, so the test has to wait before it
  // looks at the active scene.
  sim.Seconds(1.6);
  // An early kill-mode level always plays in the zombie land, with the one character left.
  EXPECT_EQ(sim.rt().activeSceneName(), "zombieland");
  EXPECT_EQ(Bastio::gameManager->UserName, "Hero");
}

TEST_F(SurvivalMenu, TheEndlessModeStartsInTheStoredScene) {
  // Both prefs are set before the menu opens. Mode 2 has no scene draw of its own: PickScene hands
  // back the scene it was given, here the stored "sandbox". The automatic first character meets
  // the need for exactly one.
  Prefs::SetInt("LevelMode", 2);
  Prefs::SetString("StartScene", "sandbox");
  Enter();
  Menu()->StartGameClick();
  EXPECT_EQ(Page(), "Connecting");
  sim.Seconds(1.6);
  EXPECT_EQ(sim.rt().activeSceneName(), "sandbox");
}

TEST_F(SurvivalMenu, OnlineHostingOpensTheListAndStartsNoSoloGame) {
  Enter();
  Menu()->HostGameOnline();
  // No frame runs between the call and this check, so this is the page the call itself sets.
  EXPECT_EQ(Page(), "LoadCharacter");
  EXPECT_EQ(Menu()->StartType, BastioGameType::HostOnline);
  Menu()->EnterNew();
  // Longer than the 1.6 seconds a solo start is given in the tests above, so staying in the menu
  // means that no solo game was begun.
  sim.Seconds(2);
  EXPECT_EQ(sim.rt().activeSceneName(), "mainmenu");
  EXPECT_EQ(Page(), "Connecting");
  Click("Connecting/Cancel");
  EXPECT_EQ(Page(), "Welcome");
  // Cancelling has to undo the online choice too, or the next start from the menu would still
  // count as hosting.
  EXPECT_EQ(Menu()->StartType, BastioGameType::Single);
}

TEST_F(SurvivalMenu, TheMenuOpensTheLevelListOfTheModeLeft) {
  // Only modes 0 and 1 have a level list here; 5 opens neither. The mode is set before Enter
  // because the menu reads it while opening.
  for (int mode : {0, 1, 5}) {
    MainMenuManager::modeOpen = mode;
    Enter();
    EXPECT_EQ(Menu()->level0->activeSelf(), mode == 0) << mode;
    EXPECT_EQ(Menu()->level1->activeSelf(), mode == 1) << mode;
    // Opening the menu must leave the mode as it was, so the same list opens again next time.
    EXPECT_EQ(MainMenuManager::modeOpen, mode);
  }
}

TEST_F(SurvivalMenu, ThePresetRowIsCentredUntilItOutgrowsTheView) {
  Enter();
  auto* loader = GameObject::FindObjectOfType<GUICharacterPresetLoader>(true);
  const auto* row = engine::RectTransform::Of(loader->Canvas.get());
  loader->DrawCharacterPresets();
  sim.Frames(1);
  // Two presets of 150 in a view of 700: a margin of 195 on each side.
  std::vector<engine::Transform*> buttons = loader->Canvas->transform()->children();
  ASSERT_EQ(buttons.size(), 2u);
  // A preset takes 155, its width of 150 and a gap of 5. Two take 310, which leaves (700 - 310) /
  // 2 = 195 on each side, so the second one's centre is at 195 + 155 + 75 = 425.
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(buttons[1]->gameObject())->anchoredPosition.x, 195 + 155 + 75);
  EXPECT_FLOAT_EQ(row->sizeDelta.x, 700);
  CharacterManager* characters = Bastio::characterManager.get();
  while (characters->CharacterPresets.size() < 6) characters->CharacterPresets.push_back(characters->CharacterPresets[0]);
  loader->DrawCharacterPresets();
  sim.Frames(1);
  buttons = loader->Canvas->transform()->children();
  // Six and not eight: drawing again replaces the two earlier buttons instead of adding to them.
  // The list of children is fetched anew because the old pointers belong to the replaced buttons.
  ASSERT_EQ(buttons.size(), 6u);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(buttons[0]->gameObject())->anchoredPosition.x, 75);
  // Six presets take 6 * 155 = 930, more than the view's 700, so the margin falls away and the row
  // grows to its content. The first centre is then at half a width, 75.
  EXPECT_FLOAT_EQ(row->sizeDelta.x, 930);
}

TEST_F(SurvivalMenu, APlayingCharacterSwitchesOnTheGoldAndAliveTimeTexts) {
  Prefs::SetInt("Gold", 42);
  ASSERT_TRUE(sim.rt().LoadNow("zombieland"));
  sim.Frames(1);
  auto* gold = GameObject::Find("GoldTexto")->GetComponent<engine::Text>();
  auto* time = GameObject::Find("TempoTexto")->GetComponent<engine::Text>();
  // Without a playing character the texts must still be off one frame after loading.
  EXPECT_FALSE(gold->enabled());
  sim.Seconds(3);  // the character spawns, and a second later its displays start
  EXPECT_TRUE(gold->enabled());
  EXPECT_TRUE(time->enabled());
  EXPECT_EQ(gold->text, "42");
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the text begins with ": ".
  EXPECT_EQ(time->text.rfind(": ", 0), 0u) << time->text;
}

TEST_F(SurvivalMenu, TheGunBoughtInTheShopIsHeldOnceASecondIntoALife) {
  for (bool bought : {false, true}) {
    // Each pass plays in a world of its own. The pref is set after that world is made and before
    // its scene loads, so the character finds it when it spawns.
    engine::testing::Sim world;
    content::RegisterScenes(world.rt());
    if (bought) Prefs::SetInt("GUN", 4);  // the pistol
    ASSERT_TRUE(world.rt().LoadNow("zombieland"));
    world.Seconds(3);
    PlayerManager* players = Bastio::playerManager.get();
    ASSERT_TRUE(players && players->PlayingCharacter);
    auto* inventory = players->PlayingCharacter->GetComponent<CharacterInventory>();
    // The pref holds an item's index in the catalogue, so the same 4 is asked for here: one piece
    // when bought, none without the pref.
    EXPECT_EQ(inventory->GetItemNumByIndex(4), bought ? 1 : 0) << bought;
  }
}

// PickScene gets the drawn number as an argument, so the borders of its ranges can be tested
// without chance and without a running scene.
TEST(SurvivalMenuScene, TheSceneDrawIsTakenByRangesWithLaterOnesWinning) {
  struct Case {
    int mode, level, r;
    const char* scene;
  };
  // At level 3 the draws 1 to 249 and 501 to 700 give the zombie land, 251 to 499 and 701 to 999
  // the sandbox, while 0, 250 and 500 keep the scene passed in. The rows for levels 1 and 2 use
  // 400 and 900, which would mean sandbox at level 3, to show that the draw does not count there.
  const Case cases[] = {{0, 2, 400, "zombieland"}, {1, 1, 900, "zombieland"}, {0, 3, 0, "kept"},
                        {0, 3, 1, "zombieland"},   {0, 3, 249, "zombieland"}, {0, 3, 250, "kept"},
                        {1, 3, 251, "sandbox"},    {1, 3, 499, "sandbox"},    {1, 3, 500, "kept"},
                        {0, 3, 501, "zombieland"}, {0, 3, 700, "zombieland"}, {0, 3, 701, "sandbox"},
                        {0, 3, 999, "sandbox"},    {2, 0, 1, "kept"}};
  for (const Case& c : cases)
    EXPECT_EQ(MainMenuManager::PickScene(c.mode, c.level, c.r, "kept"), c.scene) << c.mode << " " << c.level << " " << c.r;
}

}  // namespace
