// The player's screen: its bars and canvases follow the playing character, its keys open the
// pages and pause, the information text lasts while it is asked for; body-part hits scale the
// damage and flash the attacker's crosshair for a moment.
#include "engine/gui/GUIJournal.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/GlobalValue.h"
#include "survival/manage/MouseLock.h"
#include "survival/manage/PanelInstance.h"
#include "survival/world/CharacterHUD.h"
#include "survival/world/Crosshair.h"
#include "survival/world/HitMark.h"
#include "survival/world/ItemEquipment.h"
#include "survival/world/ItemSticker.h"
#include "survival/world/PlayerHUDCanvas.h"
#include "survival/world/ValueBar.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

// Builds a screen with bars, canvases and pages inside the playing scene and starts a game with
// one character. Tests change the character or press keys, run a few frames so that the HUD can
// catch up, and then read the widgets or the journal of GUI draws.
class PlayerHUDTest : public SurvivalGame {
 protected:
  PlayerHUDCanvas* hud = nullptr;
  CharacterSystem* hero = nullptr;

  // The background is 200 wide and stands for a full bar, so the expected fill is 200 * value /
  // maximum. The fill gets no size here, so the width a test reads was set by the bar.
  static ValueBar* NewBar(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    auto* bar = go->AddComponent<ValueBar>();
    bar->BarBG = RectTransform::Of(GameObject::Create("BG", go->transform()));
    bar->BarBG->sizeDelta = Vector2(200, 20);
    bar->Bar = RectTransform::Of(GameObject::Create("Fill", go->transform()));
    bar->ValueText = GameObject::Create("Text", go->transform())->AddComponent<Text>();
    return bar;
  }

  void SetUp() override {
    SurvivalGame::SetUp();
    // The builder is stored before Play(), which runs it while starting the game; hud is null
    // until then.
    extraLand = [this] {
      // From here the point (0, 1, 0) lies straight ahead, which the information text test uses to
      // expect the middle of the canvas.
      MainCamera()->transform()->SetPosition(Vector3(0, 1, -10));
      GameObject* screen = GameObject::Create("Screen");
      hud = screen->AddComponent<PlayerHUDCanvas>();
      GameObject* play = GameObject::Create("Play", screen->transform());
      hud->Canvas = RectTransform::Of(play);
      hud->Canvas->sizeDelta = Vector2(1920, 1080);
      hud->HPbar = NewBar("HP", play->transform());
      hud->FoodBar = NewBar("Food", play->transform());
      hud->WaterBar = NewBar("Water", play->transform());
      hud->Info = GameObject::Create("Info", play->transform())->AddComponent<Text>();
      // Gives the text object the RectTransform whose anchoredPosition is read later.
      RectTransform::Of(hud->Info->gameObject());
      hud->Canvas2 = GameObject::Create("Canvas2", screen->transform());
      hud->CanvasDead = GameObject::Create("CanvasDead", screen->transform());
      hud->addHpBtn = GameObject::Create("AddHp", screen->transform());
      for (const char* name : {"Inventory", "InGameMenu", "Scoreboard", "Afterdead"}) {
        GameObject* page = GameObject::Create(name, screen->transform());
        hud->Pages.emplace_back(page->AddComponent<PanelInstance>());
        page->SetActive(std::string(name) == "Inventory");  // the HUD closes its first page
      }
    };
    hero = Play();
    ASSERT_NE(hero, nullptr);
  }
  // The key goes down on the next frame and up on the one after, and three frames run past both.
  // Waiting in frames rather than seconds also lets a key work while the menu has set the time
  // scale to 0. A failed assertion leaves this helper, not the calling test.
  void Key(const std::string& key) {
    ASSERT_TRUE(sim.Script(std::vector<std::string>{sim.At(sim.frame() + 1) + "key " + key + " down",
                                                    sim.At(sim.frame() + 2) + "key " + key + " up"}));
    sim.Frames(3);
  }
};

TEST_F(PlayerHUDTest, TheBarsAndCanvasesFollowThePlayingCharacter) {
  EXPECT_FALSE(hud->IsPanelOpened("Inventory"));  // its first page starts closed
  hero->NetworkHP(40);
  hero->GetComponent<CharacterLiving>()->Hungry = 75;
  sim.Frames(3);
  EXPECT_EQ(hud->HPbar->Value, 40);
  EXPECT_EQ(hud->HPbar->ValueMax, 100);
  // 40 of 100 on a background of 200 gives 80; food at 75 gives 150 in the same way.
  EXPECT_EQ(hud->HPbar->Bar->sizeDelta.x, 80);
  EXPECT_EQ(hud->HPbar->ValueText->text, "40");
  EXPECT_EQ(hud->FoodBar->Bar->sizeDelta.x, 150);
  EXPECT_EQ(hud->WaterBar->ValueText->text, "100");
  EXPECT_TRUE(hud->Canvas->gameObject()->activeSelf());

  hud->HPbar->CustomText = "Dying";
  // Health is still 40 here, so the fill would be 40 / 0 without a special case for the maximum.
  hero->HPmax = 0;  // an empty maximum empties the bar
  sim.Frames(2);
  EXPECT_EQ(hud->HPbar->Bar->sizeDelta.x, 0);
  EXPECT_EQ(hud->HPbar->ValueText->text, "Dying");
  hero->HPmax = 100;

  // 255 is far above the 40 health left, so the character dies from this one hit.
  hero->ApplyDamage(255, Vector3::zero(), -1, 0);
  sim.Frames(2);
  EXPECT_FALSE(hud->Canvas->gameObject()->activeSelf());
  EXPECT_TRUE(hud->Canvas2->activeSelf());
  EXPECT_FALSE(hud->CanvasDead->activeSelf());
  EXPECT_FALSE(hud->living);
}

TEST_F(PlayerHUDTest, KeysOpenThePagesFreeThePointerAndTheMenuPausesTheGame) {
  // The button follows this global value from frame to frame: hidden at 0, shown at 1.
  GlobalValue::SetVideoAppear(0);
  sim.Frames(1);
  EXPECT_FALSE(hud->addHpBtn->activeSelf());
  GlobalValue::SetVideoAppear(1);
  sim.Frames(1);
  EXPECT_TRUE(hud->addHpBtn->activeSelf());

  EXPECT_TRUE(MouseLock::MouseLocked());
  // The same key opens and closes the page, and the pointer is free just while the page is open.
  Key("E");
  EXPECT_TRUE(hud->IsPanelOpened("Inventory"));
  EXPECT_FALSE(MouseLock::MouseLocked());
  Key("E");
  EXPECT_FALSE(hud->IsPanelOpened("Inventory"));
  EXPECT_TRUE(MouseLock::MouseLocked());

  Key("Escape");
  EXPECT_TRUE(hud->IsPanelOpened("InGameMenu"));
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(MouseLock::MouseLocked());
  Key("Tab");  // the score board replaces the menu page
  EXPECT_TRUE(hud->IsPanelOpened("Scoreboard"));
  // Leaving the menu through another page must also end the pause. Unlike the inventory and the
  // menu, the score board keeps the pointer locked.
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(MouseLock::MouseLocked());
}

TEST_F(PlayerHUDTest, TheInformationTextStaysOnlyWhileItIsAskedForAndSitsOverItsPoint) {
  hud->ShowInfo("Wood x 3", Vector3(0, 1, 0));  // straight ahead of the camera
  EXPECT_EQ(hud->Info->text, "Wood x 3");
  // The text is positioned inside ShowInfo, since no frame has run yet.
  EXPECT_EQ(hud->Info->GetComponent<RectTransform>()->anchoredPosition, Vector2(0, 0));
  sim.Frames(3);
  EXPECT_TRUE(hud->Info->gameObject()->activeSelf());
  // No new ShowInfo call comes, so the text outlasts a few frames but not this wait.
  sim.Seconds(0.15);
  EXPECT_FALSE(hud->Info->gameObject()->activeSelf());
}

TEST_F(PlayerHUDTest, ABodyPartScalesTheHitAndFlashesTheLocalAttackersCrosshair) {
  struct Case {
    float mult;
    uint8_t damage;
    uint8_t dealt;
  };
  // The product is cut to a whole number and capped at the byte limit: 0.5 * 25 = 12.5 gives 12,
  // and 4 * 100 = 400 gives 255.
  for (const Case& c : {Case{1, 30, 30}, Case{4, 30, 120}, Case{0.5f, 25, 12}, Case{4, 100, 255}}) {
    auto* part = GameObject::Create("Part")->AddComponent<HitMark>();
    part->DamageMult = c.mult;
    EXPECT_EQ(part->DamageOf(c.damage), c.dealt) << c.mult << " x " << int(c.damage);
    EXPECT_EQ(part->gameObject()->layer, 8);
  }
  // Armour worn on the part's equipment point takes its share first.
  GameObject* chest = GameObject::Create("Chest");
  auto* sticker = chest->AddComponent<ItemSticker>();
  auto* vest = GameObject::Create("Vest", chest->transform())->AddComponent<ItemEquipment>();
  vest->Armor = 0.25f;
  auto* body = GameObject::Create("Body")->AddComponent<HitMark>();
  // The part refers to the equipment point, not to the vest, and the armour is found on the vest
  // hanging below it. 30 * (1 - 0.25) = 22.5, cut to 22.
  body->Armor = sticker;
  EXPECT_EQ(body->DamageOf(30), 22);

  sim.rt().DefineTemplate("Blood", [] { GameObject::Create("Blood"); });
  sim.rt().DefineTemplate("Skull", [] { GameObject::Create("Skull"); });
  GameObject* head = GameObject::Create("Head", hero->transform());
  auto* mark = head->AddComponent<HitMark>();
  mark->DamageMult = 4;
  mark->HitFX = sim.rt().GetTemplate("Blood");
  mark->HeadShot = sim.rt().GetTemplate("Skull");
  GameObject* gun = GameObject::Create("Gun", hero->transform());
  auto* crosshair = gun->AddComponent<Crosshair>();
  crosshair->CrosshairImg = Texture::Create(32, 32, "Cross");
  crosshair->CrosshairHit = Texture::Create(17, 17, "Hit");
  sim.Frames(2);
  // Nobody assigned the receiver: the part took it from the character above it in the hierarchy.
  EXPECT_EQ(mark->DamageManage.get(), static_cast<DamageManager*>(hero));

  DamagePackage hit;
  hit.Damage = 10;
  hit.ID = 55;  // somebody else
  hit.Position = Vector3(1, 2, 3);
  hit.Normal = Vector3(0, 0, -1);
  head->SendMessage("OnHit", hit);
  // 10 * 4 = 40 is taken from 100.
  EXPECT_EQ(hero->HP.get(), 60);
  EXPECT_NE(GameObject::Find("Skull(Clone)"), nullptr);
  ASSERT_NE(GameObject::Find("Blood(Clone)"), nullptr);
  EXPECT_EQ(GameObject::Find("Blood(Clone)")->transform()->position(), Vector3(1, 2, 3));
  sim.Frames(1);
  // The one texture is the crosshair itself; a hit by another player's id adds no hit mark.
  EXPECT_EQ(GUIJournal::OfKind(GUIDrawKind::Texture).size(), 1u);  // no flash

  hit.ID = Bastio::gameManager->PlayerNetID;
  // OnHitTest with the local player's id flashes the crosshair but deals no damage, so health
  // stays at 60.
  head->SendMessage("OnHitTest", hit);
  EXPECT_EQ(hero->HP.get(), 60);
  sim.Frames(1);
  std::vector<GUIDraw> draws = GUIJournal::OfKind(GUIDrawKind::Texture);
  ASSERT_EQ(draws.size(), 2u);
  // The halves are whole-number divisions made before the cast, so an odd screen size rounds down.
  const float cx = static_cast<float>(Screen::width() / 2), cy = static_cast<float>(Screen::height() / 2);
  EXPECT_EQ(draws[0].rect, Rect(cx - 16, cy - 16, 32, 32));
  // The odd size of 17 shows the rounding: 17 / 2 gives an offset of 8, not 8.5.
  EXPECT_EQ(draws[1].rect, Rect(cx - 8, cy - 8, 17, 17));
  sim.Seconds(0.25);
  EXPECT_EQ(GUIJournal::OfKind(GUIDrawKind::Texture).size(), 1u);
  sim.Seconds(3);
  EXPECT_EQ(GameObject::Find("Blood(Clone)"), nullptr);

  // A head hit on a part without a receiver still shows the headshot.
  auto* loose = GameObject::Create("Loose")->AddComponent<HitMark>();
  loose->DamageMult = 4;
  loose->HeadShot = sim.rt().GetTemplate("Skull");
  sim.Frames(1);
  // Skulls from the earlier hit may still exist, so the test compares counts instead of searching
  // by name. This part has no HitFX, so the headshot accounts for the one new object.
  const size_t skulls = GameObject::FindGameObjectsWithTag("Untagged").size();
  loose->gameObject()->SendMessage("OnHit", hit);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), skulls + 1);
}

TEST_F(PlayerHUDTest, TheStatusLineShowsTheOwnCharactersHealthFoodAndWater) {
  auto* line = hero->gameObject()->AddComponent<CharacterHUD>();
  // Just these three textures are set, and the picture count below relies on that: a texture left
  // unset draws nothing.
  line->Bg = Texture::Create(4, 4, "Bg");
  line->Bar_Health = Texture::Create(4, 4, "Health");
  line->Icon_Food = Texture::Create(4, 4, "Food");
  hero->NetworkHP(25);
  sim.Frames(2);
  const float h = static_cast<float>(Screen::height());
  const GUIDraw* health = GUIJournal::Find("25 %");
  ASSERT_NE(health, nullptr);
  EXPECT_EQ(health->rect, Rect(110, h - 55, 200, 30));
  EXPECT_EQ(health->fontSize, 22);
  EXPECT_EQ(health->alignment, TextAnchor::MiddleLeft);
  ASSERT_NE(GUIJournal::Find("100 %"), nullptr);  // food and water
  std::vector<GUIDraw> pictures = GUIJournal::OfKind(GUIDrawKind::Texture);
  ASSERT_EQ(pictures.size(), 3u);  // the health background and bar, the food icon
  // The bar is 25 wide at 25 health, starting at the left edge of its background.
  EXPECT_EQ(pictures[1].rect, Rect(100, h - 55, 25, 30));
  EXPECT_EQ(pictures[2].rect, Rect(180 + 40, h - 65, 50, 50));

  // Another character's line shows nothing.
  GameObject* stranger = GameObject::Create("Stranger");
  stranger->AddComponent<HumanCharacter>();
  stranger->AddComponent<CharacterHUD>();
  sim.Frames(2);
  // The three labels are the own character's health, food and water; a line drawn for the stranger
  // would raise the count.
  EXPECT_EQ(GUIJournal::OfKind(GUIDrawKind::Label).size(), 3u);
}

}  // namespace
