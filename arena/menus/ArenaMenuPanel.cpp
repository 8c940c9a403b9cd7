/*
 * Drives the hub's main page across two layers: sprites owned by this object, and Canvas objects
 * switched by name through HubCanvas. The constructor fills both layers and wires the Canvas
 * buttons; ArmoryBtn, EquipBtn and CharacterBtn then hide the sprites, rearrange the Canvas and
 * show another panel. MapBtn instead starts a fade and a timer, and Update loads the map scene
 * once that timer is ready. Hide leaves the Canvas alone, so each way out of the page must set the
 * Canvas objects itself.
 */
#include "arena/menus/ArenaMenuPanel.h"

#include <string>

#include "arena/core/ColorName.h"
#include "arena/core/FadeAnimationScript.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameState.h"
#include "arena/menus/ArenaMenuTexturePosition.h"
#include "arena/menus/ArenaMenuUI.h"
#include "arena/menus/HubCanvas.h"
#include "arena/menus/MenuName.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Runtime.h"
#include "services/GlobalValue.h"
#include "uikit/AutoRect.h"
#include "uikit/ButtonsTexturePosition.h"
#include "uikit/UIResourceMgr.h"

using Dunmarsh::ColorName;

namespace {

Dunmarsh::GameState& State() { return Dunmarsh::GameApp::GetInstance()->GetGameState(); }

engine::Vector3 FramePosition() {
  return AutoRect::GetPlatform() == Platform::IPad ? engine::Vector3(-1.1698182f, -0.9672753f, 3.420711f)
                                                   : engine::Vector3(-1.299798f, -1.0672753f, 3.420711f);
}

engine::Vector3 FrameScale() {
  // On the iPad the model is drawn at 1.35, elsewhere at 1.5.
  float s = AutoRect::GetPlatform() == Platform::IPad ? 1.5f * 0.9f : 1.5f;
  return {s, s, s};
}

// The canvas's 720-high family on this page: 720 high and one of the listed widths.
bool SmallVideoButtons(int w, int h) {
  // The second test ignores height: 1440 x 900 passes through it, 1366 x 720 passes through the
  // family, and 1366 x 768 passes neither.
  bool family = h == 720 && (w == 1280 || w == 1440 || w == 1520 || w == 1600 || (w >= 1301 && w <= 1519));
  return family || (w >= 1400 && w <= 1600);
}

void ShowPanel(int id) {
  // An id with no panel behind it is ignored, so the caller's Canvas changes stand with nothing
  // shown.
  if (UIPanel* panel = ArenaMenuUI::Panel<UIPanel>(id)) panel->Show();
}

void PlayButton() {
  if (ArenaMenuUI* ui = ArenaMenuUI::GetInstance()) ui->GetAudioPlayer().PlayAudio("Button");
}

}  // namespace

// Needs the UI materials loaded beforehand, since it fetches them here. It leaves the page hidden,
// and the owner calls Show after storing it.
ArenaMenuPanel::ArenaMenuPanel()
    : avatar3DFrame(AutoRect::AutoPos(engine::Rect(0, 10, 500, 600)), FramePosition(), FrameScale()) {
  SetName("MainPage");
  UIResourceMgr& materials = UIResourceMgr::GetInstance();
  auto arenaMenu = materials.GetMaterial("ArenaMenu");
  auto buttons = materials.GetMaterial("Buttons");
  const ArenaMenuTexturePosition& cells = ArenaMenuTexturePosition::Get();

  background.SetTexture(arenaMenu, cells.Background,
                        engine::Vector2(static_cast<float>(engine::Screen::width()),
                                        static_cast<float>(engine::Screen::height())));
  background.SetRect(AutoRect::AutoPos(uiPos.Background));

  daysPanel.SetTexture(arenaMenu, cells.Panel, AutoRect::AutoSize(cells.Panel));
  daysPanel.SetRect(AutoRect::AutoPos(uiPos.DaysPanel));
  // The day number is read once, at construction, and Update does not refresh it.
  daysPanel.SetText("font1", "DAY " + std::to_string(State().GetLevelNum()), ColorName::fontColor_darkorange);
  struct Text {
    UITextButton& button;
    const engine::Rect& rect;
    const char* caption;
  };
  // The four buttons share their pictures and size and differ in rectangle and caption. The struct
  // holds references, so the loop sets up the members themselves and not copies.
  for (const Text& t : {Text{upgradeButton, uiPos.UpgradeButton, " ARMORY"},
                        Text{equipmentButton, uiPos.EquipmentButton, " EQUIP"},
                        Text{avatarButton, uiPos.AvatarButton, " CHARACTER"},
                        Text{battleButton, uiPos.BattleButton, " MAP"}}) {
    t.button.SetTexture(UIButtonBase::Normal, buttons, ButtonsTexturePosition::ButtonNormal(),
                        AutoRect::AutoSize(ButtonsTexturePosition::MiddleSizeButton()));
    t.button.SetTexture(UIButtonBase::Pressed, buttons, ButtonsTexturePosition::ButtonPressed(),
                        AutoRect::AutoSize(ButtonsTexturePosition::MiddleSizeButton()));
    t.button.SetRect(AutoRect::AutoPos(t.rect));
    t.button.SetText("font1", t.caption, ColorName::fontColor_orange);
  }
  returnButton.SetTexture(UIButtonBase::Normal, arenaMenu, cells.ReturnButtonNormal);
  returnButton.SetTexture(UIButtonBase::Pressed, arenaMenu, cells.ReturnButtonPressed);
  returnButton.SetRect(AutoRect::AutoPos(uiPos.ReturnButton));
  optionsButton.SetTexture(UIButtonBase::Normal, arenaMenu, cells.OptionsButton);
  optionsButton.SetTexture(UIButtonBase::Pressed, arenaMenu, cells.OptionsButtonPressed);
  optionsButton.SetRect(AutoRect::AutoPos(uiPos.OptionsButton));
  leaderBoardButton.SetRect(AutoRect::AutoPos(uiPos.LeaderBoardButton));
  achievementButton.SetRect(AutoRect::AutoPos(uiPos.AchievementButton));

  Add(&background);

  HubCanvas::SetActive("Cash_Img", true);
  HubCanvas::SetText("Cash_Img/Cash_txt", "$ " + std::to_string(State().GetCash()));
  HubCanvas::SetActive("Prompts_txt", true);
  HubCanvas::SetText("Prompts_txt", "商 店");
  if (SmallVideoButtons(engine::Screen::width(), engine::Screen::height()))
    for (const char* name : {"VideoBtn1", "VideoBtn2", "VideoBtn3", "Cost_Img"})
      HubCanvas::SetScale(name, engine::Vector3(0.7f, 0.7f, 0.7f));

  // The canvas outlives no scene, but the page may end first: reach it through the hub.
  auto page = [](void (ArenaMenuPanel::*action)()) {
    // Captures just the member pointer and looks the page up at each click. The hub stores the
    // page after this constructor returns, so until then, and after the page is gone, a click
    // finds nothing and does nothing.
    return [action] {
      if (auto* p = ArenaMenuUI::Panel<ArenaMenuPanel>(MenuName::ARENA)) (p->*action)();
    };
  };
  HubCanvas::SetActive("ArmoryBtn", true);
  HubCanvas::SetActive("EquipBtn", true);
  HubCanvas::SetActive("CharacterBtn", true);
  HubCanvas::SetActive("MapBtn", true);
  HubCanvas::Listen("ArmoryBtn", page(&ArenaMenuPanel::ArmoryBtn));
  HubCanvas::Listen("EquipBtn", page(&ArenaMenuPanel::EquipBtn));
  HubCanvas::Listen("CharacterBtn", page(&ArenaMenuPanel::CharacterBtn));
  HubCanvas::Listen("MapBtn", page(&ArenaMenuPanel::MapBtn));

  Add(&avatar3DFrame);
  SetUIHandler(this);
  // The 1.5 seconds that Update waits run from here, not from the first Show.
  startTime = engine::Time::time();
  Hide();
}

// Reads the avatar and cash from the game state each time, so a change made in another panel
// appears when the player comes back.
void ArenaMenuPanel::Show() {
  UIPanel::Show();
  avatar3DFrame.ChangeAvatar(State().GetAvatar());
  cashPanel.SetCash(State().GetCash());
  cashPanel.Show();
  avatar3DFrame.Show();
  if (engine::Prefs::GetInt("Quit", 0) == 1) {
    // Cleared before the armory opens; otherwise each later return to the main page would jump to
    // the armory again. ArmoryBtn hides the page that was shown just above.
    engine::Prefs::SetInt("Quit", 0);
    ArmoryBtn();
  }
}

void ArenaMenuPanel::Hide() {
  UIPanel::Hide();
  avatar3DFrame.Hide();
  cashPanel.Hide();
}

// Does the part the three panel buttons share. It leaves "Cash_Img" on, so the cash figure stays
// visible over the panels, and leaves the second and third video buttons to the caller.
void ArenaMenuPanel::LeaveMainPage(const char* prompt) {
  HubCanvas::SetActive("VideoBtn1", false);
  // The party-games button is the main page's too: left up, it would lie under the panels'
  // own return buttons.
  for (const char* name : {"ArmoryBtn", "EquipBtn", "CharacterBtn", "MapBtn", "GamesBtn"}) HubCanvas::SetActive(name, false);
  HubCanvas::SetActive("Prompts_txt", true);
  HubCanvas::SetText("Prompts_txt", prompt);
}

void ArenaMenuPanel::ArmoryBtn() {
  bool videos = GlobalValue::VideoAppear() == 1;
  LeaveMainPage("选择武器");
  HubCanvas::SetActive("VideoBtn2", videos);
  // The third video button needs both conditions: with videos on, a 1280 x 720 screen gets only
  // "VideoBtn2", while 1920 x 1080 gets both.
  HubCanvas::SetActive("VideoBtn3", videos && engine::Screen::height() != 720);
  HubCanvas::SetActive("Cost_Img", true);
  HubCanvas::SetActive("Level_Img", true);
  HubCanvas::SetActive("UpgradeBtn", true);
  HubCanvas::SetActive("BuyBtn", false);
  PlayButton();
  // Hides this page's sprites first, so that the two panels are not visible together.
  Hide();
  ShowPanel(MenuName::UPGRADE);
}

// Equipping has no price and no video offer here, so the objects for both go off whatever
// VideoAppear says.
void ArenaMenuPanel::EquipBtn() {
  LeaveMainPage("选择装备\n<size=40>（长按拖动）</size>");
  HubCanvas::SetActive("VideoBtn2", false);
  HubCanvas::SetActive("VideoBtn3", false);
  HubCanvas::SetActive("Cost_Img", false);
  HubCanvas::SetActive("UpgradeBtn", false);
  HubCanvas::SetActive("BuyBtn", false);
  PlayButton();
  Hide();
  ShowPanel(MenuName::EQUIPMENT);
}

// Mirrors ArmoryBtn, with "BuyBtn" on in place of "UpgradeBtn".
void ArenaMenuPanel::CharacterBtn() {
  bool videos = GlobalValue::VideoAppear() == 1;
  LeaveMainPage("选择角色");
  HubCanvas::SetActive("VideoBtn2", videos);
  HubCanvas::SetActive("VideoBtn3", videos && engine::Screen::height() != 720);
  HubCanvas::SetActive("Cost_Img", true);
  HubCanvas::SetActive("UpgradeBtn", false);
  HubCanvas::SetActive("BuyBtn", true);
  PlayButton();
  Hide();
  ShowPanel(MenuName::AVATAR);
}

// Begins the move to the map but does not load it: the scene change waits for the timer in Update.
// Turning the Canvas buttons off prevents a second click on them from restarting the timer during
// the fade.
void ArenaMenuPanel::MapBtn() {
  for (const char* name : {"VideoBtn1", "VideoBtn2", "VideoBtn3", "ArmoryBtn", "EquipBtn", "CharacterBtn", "MapBtn",
                           "Cash_Img", "Prompts_txt", "UpgradeBtn", "BuyBtn"})
    HubCanvas::SetActive(name, false);
  // From here HandleEvent ignores the sprite controls as well.
  BattlePressed = true;
  if (FadeAnimationScript* fade = FadeAnimationScript::GetInstance()) fade->FadeInBlack(0.3f);
  fadeTimer.SetName("Continue");
  // The same 0.3 seconds as the fade, so the scene changes when the screen is black. Without a
  // fade object the timer still runs and the map still loads.
  fadeTimer.SetTimer(0.3f, false);
  Dunmarsh::GameApp::GetInstance()->Save();
}

void ArenaMenuPanel::Update() {
  Dunmarsh::GameState& state = State();
  HubCanvas::SetText("Cash_Img/Cash_txt", "$ " + std::to_string(state.GetCash()));
  // The flags let this run each frame yet act once. A stored score of 2 becomes 3, which logs the
  // review line and sets its flag; a score of 3 becomes 4 and logs nothing.
  if (engine::Time::time() - startTime > 1.5f) {
    if (!state.GetAlreadyCountered()) {
      state.AddScore(1);
      state.SetAlreadyCountered(true);
    }
    int score = state.GetScore();
    if (!state.GetAlreadyPopReview() && (score == 3 || score == 6 || score == 9)) {
      engine::Debug::Log("Pop Review " + std::to_string(score));
      state.SetAlreadyPopReview(true);
    }
  }
  avatar3DFrame.UpdateAnimation();
  // The second half of MapBtn. The sprite materials are released and the game state is marked
  // before the map scene is requested.
  if (fadeTimer.Ready()) {
    UIResourceMgr::GetInstance().UnloadAllUIMaterials();
    state.SetFromShopMenu(true);
    engine::SceneManager::LoadScene("MapUI");
    fadeTimer.Do();
  }
}

// Tells the controls apart by address, so it relies on them being members of this page. The
// command and its two values are not used.
void ArenaMenuPanel::HandleEvent(UIControl* control, int, float, float) {
  if (BattlePressed) return;
  // Only the unshown text buttons lead anywhere, as the canvas buttons do.
  if (control == &upgradeButton)
    ArmoryBtn();
  else if (control == &equipmentButton)
    EquipBtn();
  else if (control == &avatarButton)
    CharacterBtn();
  else if (control == &battleButton)
    MapBtn();
}
