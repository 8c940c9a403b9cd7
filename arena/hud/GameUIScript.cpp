/*
 * Builds and drives the battle HUD: sprites under one UIManager, texts on the scene's Canvas, and
 * the pause, game-over and new-item panels. Awake loads materials, Start waits a frame, and Build
 * then creates the controls and sets uiInited, which gates most of Update. Each frame Update
 * refreshes the counters, advances the day banner and game-over panel and passes touches to the
 * manager, while the health bar, ammo texts and joystick thumbs refresh at a throttled rate.
 * Presses come back through HandleEvent, which switches weapon or pauses.
 */
#include "arena/hud/GameUIScript.h"

#include <cmath>

#include "arena/core/ColorName.h"
#include "arena/core/FadeAnimationScript.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/InputController.h"
#include "arena/core/Player.h"
#include "arena/core/Weapon.h"
#include "arena/hud/CanvasObjects.h"
#include "arena/hud/GameOverUI.h"
#include "arena/hud/GameUIName.h"
#include "arena/hud/GameUITexturePosition.h"
#include "arena/hud/NewItemUI.h"
#include "arena/hud/PauseMenuUI.h"
#include "arena/menus/MenuObjects.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "uikit/AutoRect.h"
#include "uikit/UIResourceMgr.h"
#include "uikit/iPhoneInputMgr.h"

using Dunmarsh::GameApp;
using Dunmarsh::PlayingState;

namespace {

constexpr const char* kTutorial = "Dunmarsh_Tutorial";

bool InTutorial() { return engine::SceneManager::GetActiveSceneName() == kTutorial; }

// False when there is no battle, so callers need no null check of their own.
bool DayOver(Dunmarsh::GameScene* battle) {
  return battle && (battle->PlayingState() == PlayingState::GameWin || battle->PlayingState() == PlayingState::GameLose);
}

// Keeps z, so moving a Canvas object in the plane does not change its depth.
void SetLocalXY(engine::GameObject* go, engine::Vector2 xy) {
  engine::Vector3 p = go->transform()->localPosition();
  go->transform()->SetLocalPosition(engine::Vector3(xy.x, xy.y, p.z));
}

// An image of the "GameUI" atlas at `rect`, drawn at `size`.
std::unique_ptr<UIImage> Image(const std::shared_ptr<engine::Material>& material, const engine::Rect& cell,
                               const engine::Rect& rect, engine::Vector2 size) {
  auto image = std::make_unique<UIImage>();
  image->SetTexture(material, cell, AutoRect::AutoSize(cell));
  image->SetTextureSize(size);
  image->SetRect(rect);
  return image;
}

// Where the Canvas enemy counter goes, by screen; false leaves the scene's placement.
bool EnemyCounterPlace(const HudScreen& s, engine::Vector2& at, int& font) {
  // The checks run in order and a later match overwrites an earlier one. With no match, at and
  // font are left untouched, so the caller may use them only when this returns true. For example,
  // 960 by 540 gives (0, 275) with font 25.
  bool placed = false;
  if (s.Wide1400To1600() || s.Family720()) {
    at = {-100, 300};
    font = 30;
    placed = true;
  }
  if (s.Is(3120, 1440)) {
    at = {-150, 600};
    font = 70;
    placed = true;
  }
  if (s.Is(960, 540)) {
    at = {0, 275};
    font = 25;
    placed = true;
  }
  if (s.Is(800, 480)) {
    at = {-300, 150};
    font = 25;
    placed = true;
  }
  return placed;
}

}  // namespace

GameUIScript::GameUIScript() = default;
GameUIScript::~GameUIScript() = default;

GameUIScript* GameUIScript::GetGameUIScript() {
  // Depends on the scene object being named "SceneGUI"; returns null when that object or its
  // component is absent.
  engine::GameObject* gui = engine::GameObject::Find("SceneGUI");
  return gui ? gui->GetComponent<GameUIScript>() : nullptr;
}

// Truncates to whole units, then rounds an odd width up to an even one: 25 of 100 health on a 150
// wide bar is 37.5, cut to 37 and raised to 38. A maximum of 0 or less gives an empty bar instead
// of a division by zero.
int GameUIScript::HpBarWidth(float guiHp, float maxHp, float fullWidth) {
  if (maxHp <= 0) return 0;
  int w = static_cast<int>(guiHp * fullWidth / maxHp);
  return w % 2 != 0 ? w + 1 : w;
}

Dunmarsh::GameScene* GameUIScript::Battle() { return GameApp::GetInstance()->GetGameScene(); }

Dunmarsh::Player* GameUIScript::ThePlayer() {
  Dunmarsh::GameScene* battle = Battle();
  return battle ? battle->GetPlayer() : nullptr;
}

UIPanel* GameUIScript::GetPanel(int menuID) {
  // Also returns null for a valid slot that Build has not filled yet, so callers must test the
  // result.
  if (menuID < 0 || menuID >= GameUIName::UI_COUNT) return nullptr;
  return panels[static_cast<size_t>(menuID)].get();
}

// More than a getter: in the tutorial, asking for the dialog also shows its Canvas button, which
// Yes hides again. Outside the tutorial the result is null, since Awake creates the dialog only
// there.
GameDialog* GameUIScript::GetDialog() {
  if (InTutorial()) hud_canvas::SetActive("DialogBtn", true);
  return dialog.get();
}

void GameUIScript::OpenGame() { engine::SceneManager::LoadScene("Intro"); }

void GameUIScript::Yes() {
  // The button is hidden before the event runs, so an OK handler that asks for the next dialog
  // through GetDialog can bring it back.
  if (InTutorial()) hud_canvas::SetActive("DialogBtn", false);
  if (tutorialUIEvent) tutorialUIEvent->OK(ThePlayer());
}

void GameUIScript::Awake() {
  MenuObjects::EnsureResourceConfig();
  UIResourceMgr& materials = UIResourceMgr::GetInstance();
  // The materials must be loaded before GetMaterial below, because Build hands gameuiMaterial to
  // nearly every sprite.
  materials.LoadAllGameUIMaterials();
  gameuiMaterial = materials.GetMaterial("GameUI");
  if (InTutorial()) {
    dialog = std::make_unique<GameDialog>(UIDialog::TAP_TO_DISMISS);
    dialog->SetText("font2", "", Dunmarsh::ColorName::fontColor_darkorange);
    dialog->SetDialogEventHandler(this);
  }
}

void GameUIScript::Start() { StartCoroutine(BuildAfterAFrame()); }

engine::Routine GameUIScript::BuildAfterAFrame() {
  // Build runs one frame after Start. Until then uiInited is false and Update goes no further than
  // the counters.
  co_await engine::NextFrame{};
  Build();
}

void GameUIScript::ReloadProgressAtEndOfFrame() { StartCoroutine(ReloadAtEndOfFrame()); }

engine::Routine GameUIScript::ReloadAtEndOfFrame() {
  // Waits until the frame's updates are over, so the game scene is not cleared while they are
  // still using it. ClearScene comes first so that Load starts from an empty state.
  co_await engine::WaitForEndOfFrame{};
  GameApp* app = GameApp::GetInstance();
  app->ClearScene();
  app->Load();
}

void GameUIScript::Build() {
  const HudScreen screen = HudScreen::Current();
  // Must come before uiPos is read below, since it adjusts those rectangles to this screen. The
  // returned text layout holds optional values, and an unset one keeps what the scene has.
  HudTextLayout text = uiPos.AdjustToScreen(screen);
  if (engine::GameObject* bullet = hud_canvas::Find("BulletCount_txt")) {
    if (auto* t = bullet->GetComponent<engine::Text>(); t && text.bulletFontSize) t->fontSize = *text.bulletFontSize;
    if (text.bulletPosition) SetLocalXY(bullet, *text.bulletPosition);
  }
  if (engine::Text* dayClear = hud_canvas::Text("DayClear_txt"); dayClear && text.dayClearFontSize)
    dayClear->fontSize = *text.dayClearFontSize;
  if (engine::GameObject* switchText = hud_canvas::Find("SwitchWeapons_txt")) {
    if (auto* t = switchText->GetComponent<engine::Text>(); t && text.switchFontSize) t->fontSize = *text.switchFontSize;
    // The raise is relative to the scene's own position, so this may run only once per scene load;
    // a second run would lift the text again.
    engine::Vector3 p = switchText->transform()->localPosition();
    switchText->transform()->SetLocalPosition(engine::Vector3(p.x, p.y + text.switchRaise, p.z));
  }

  Dunmarsh::Player* player = ThePlayer();
  // Leaving here keeps uiInited false and the panels null, so Update skips everything that would
  // use them.
  if (!player) {
    engine::Debug::LogError("the battle HUD found no battle player to show");
    return;
  }

  UIManager* manager = gameObject()->AddComponent<UIManager>();
  manager->SetParameter(8, 1, false);
  manager->SetUIHandler(this);
  m_UIManager = manager;

  const GameUITexturePosition& atlas = GameUITexturePosition::Get();
  const HudImageSizes sizes = HudImageSizes::For(screen);
  const std::shared_ptr<engine::Material>& m = gameuiMaterial;

  playerLogoImage = Image(m, GameUITexturePosition::GetAvatarLogoRect(static_cast<int>(player->GetAvatarType())),
                          AutoRect::AutoPos(uiPos.PlayerLogo), sizes.avatarLogo);
  hpBackground = Image(m, atlas.HPBackground, AutoRect::AutoPos(uiPos.HPBackground), sizes.hpBackground);
  // Has no texture or rectangle yet; UpdateSprites sets both from the current health.
  hpImage = std::make_unique<UIImage>();
  playerLogoBackgroundImage =
      Image(m, atlas.PlayerLogoBackground, AutoRect::AutoPos(uiPos.PlayerLogoBackground), sizes.avatarLogoBackground);
  weaponBackground =
      Image(m, atlas.WeaponLogoBackground, AutoRect::AutoPos(uiPos.WeaponLogoBackground), sizes.weaponLogoBackground);

  weaponLogo = std::make_unique<UIClickButton>();
  weaponLogo->SetRect(AutoRect::AutoPos(uiPos.WeaponLogo));
  weaponLogo->SetName("WeaponLogo");
  switchImg = Image(m, atlas.Switch, AutoRect::AutoPos(uiPos.Switch), sizes.weaponSwitch);
  switchImg->SetName("Switch");

  // The player's only way to the pause panel.
  pauseButton = std::make_unique<UIClickButton>();
  pauseButton->SetTexture(UIButtonBase::Normal, m, atlas.PauseButtonNormal);
  pauseButton->SetTexture(UIButtonBase::Pressed, m, atlas.PauseButtonPressed);
  pauseButton->SetRect(AutoRect::AutoPos(uiPos.PauseButton));
  pauseButton->SetName("PauseButton");

  // Without an input controller the centres and radius are zero, so the rings are still created
  // and later code can use them without a check.
  Dunmarsh::InputController* input = player->InputController();
  engine::Vector2 moveCentre = input ? input->ThumbCenter() : engine::Vector2();
  engine::Vector2 shootCentre = input ? input->ShootThumbCenter() : engine::Vector2();
  float radius = input ? input->ThumbRadius() : 0;
  auto ring = [&](engine::Vector2 centre) {
    // The input controller measures y from the bottom and the rectangle from the top, so y is
    // flipped: on a 720 high screen, a centre at y = 150 with radius 80 puts the top edge at 490.
    return engine::Rect(centre.x - radius, static_cast<float>(screen.height) - centre.y - radius,
                        AutoRect::AutoValue(169), AutoRect::AutoValue(168));
  };
  joystickImage = Image(m, atlas.MoveJoystick, ring(moveCentre), sizes.joystick);
  // The empty rectangle is a placeholder; UpdateSprites places both thumbs from the last touches.
  joystickThumb = Image(m, atlas.MoveJoystickThumb, engine::Rect(), sizes.joystickThumb);
  shootjoystickImage = Image(m, atlas.ShootJoystick, ring(shootCentre), sizes.joystick);
  // Half a turn, in radians.
  shootjoystickImage->SetRotation(3.1415927f);
  shootjoystickThumb = Image(m, atlas.ShootJoystickThumb, engine::Rect(), sizes.joystickThumb);

  mask = std::make_unique<UIImage>();
  mask->SetTexture(m, atlas.Mask, AutoRect::AutoSize(uiPos.Mask));
  mask->SetRect(AutoRect::AutoValuePos(uiPos.Mask));
  semiMask = std::make_unique<UIImage>();
  // Known widths use the scaled layout; other screens get a fixed 512 by 768 rectangle starting at
  // x = 512.
  if (screen.KnownWidth()) {
    semiMask->SetTexture(m, atlas.Mask, AutoRect::AutoSize(atlas.SemiMaskSize));
    semiMask->SetRect(AutoRect::AutoPos(uiPos.RightSemiMask));
  } else {
    semiMask->SetTexture(m, atlas.Mask, engine::Vector2(512, 768));
    semiMask->SetRect(engine::Rect(512, 0, 512, 768));
  }

  dayInfoPanel = std::make_unique<DayInfoPanel>();
  // The digits are set before Show below starts the banner's clock.
  dayInfoPanel->SetDay(GameApp::GetInstance()->GetGameState().GetLevelNum());
  unlockPanel = std::make_unique<UnlockPanel>();

  // Any one of these measures is enough to leave the banner out of the manager, so a 540 high
  // screen skips it at every width. The panel object still exists, and Update keeps calling it.
  if (screen.width != 960 && screen.width != 800 && screen.height != 540 && screen.height != 480)
    manager->Add(dayInfoPanel.get());
  UIControl* drawn[] = {hpBackground.get(),       hpImage.get(),           playerLogoBackgroundImage.get(),
                        playerLogoImage.get(),    joystickImage.get(),     joystickThumb.get(),
                        shootjoystickImage.get(), shootjoystickThumb.get(), weaponBackground.get(),
                        weaponLogo.get(),         switchImg.get(),         pauseButton.get(),
                        semiMask.get()};
  for (UIControl* control : drawn) manager->Add(control);

  if (InTutorial())
    if (engine::GameObject* dialogButton = hud_canvas::Find("DialogBtn")) {
      // Starts from the scene's scale, and scaled records whether a rule matched. If several
      // match, the last one wins; if none does, the scene's scale stays.
      float scale = dialogButton->transform()->localScale().x;
      bool scaled = false;
      auto use = [&](bool match, float s) {
        if (match) {
          scale = s;
          scaled = true;
        }
      };
      use(screen.Wide1400To1600(), 0.7f);
      use(screen.Family720(), 0.7f);
      use(screen.Is(3120, 1440), 1.5f);
      use(screen.Small(), 0.5f);
      if (scaled) dialogButton->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
      dialogButton->SetActive(true);
    }

  manager->Add(mask.get());
  manager->Add(unlockPanel.get());
  semiMask->SetEnable(false);
  semiMask->SetVisible(false);
  dayInfoPanel->Show();
  // Must be set before SetWeaponLogo below, which returns at once while it is false. The panels
  // are still empty here, but Build does not suspend, so no Update can run before they are filled.
  uiInited = true;
  mask->SetEnable(false);
  mask->SetVisible(false);

  if (Dunmarsh::Weapon* weapon = player->GetWeapon()) SetWeaponLogo(weapon->GetWeaponType());

  auto pause = std::make_unique<PauseMenuUI>();
  pause->SetGameUIScript(this);
  pause->SetName("PauseMenu");
  panels[GameUIName::PAUSE] = std::move(pause);
  // The Canvas clicks bound by this constructor find the panel through GetPanel, so it has to sit
  // in this slot for them to work.
  panels[GameUIName::GAME_OVER] = std::make_unique<GameOverUI>();
  panels[GameUIName::NEW_ITEM] = std::make_unique<NewItemUI>();
  for (auto& panel : panels) manager->Add(panel.get());
}

// The weapon type argument is ignored. The logo follows the weapon the player holds now, so call
// this after the switch, not before it.
void GameUIScript::SetWeaponLogo(Dunmarsh::WeaponType) {
  Dunmarsh::Player* player = ThePlayer();
  if (!uiInited || !player || !player->GetWeapon()) return;
  int i = GameApp::GetInstance()->GetGameState().GetWeaponIndex(player->GetWeapon());
  engine::Rect cell = GameUITexturePosition::GetWeaponLogoRect(i);
  engine::Vector2 size = HudImageSizes::For(HudScreen::Current()).weaponLogo;
  // Both states get the same cell and size, so the logo does not change while it is pressed.
  for (UIButtonBase::State state : {UIButtonBase::Normal, UIButtonBase::Pressed}) {
    weaponLogo->SetTexture(state, gameuiMaterial, cell, AutoRect::AutoSize(cell));
    weaponLogo->SetTextureSize(state, size);
  }
}

void GameUIScript::HandleEvent(UIControl* control, int, float, float) {
  // The weapon logo and the switch sprite both step to the next weapon; the logo is not changed
  // here.
  if (control == weaponLogo.get() || control == switchImg.get()) {
    if (Dunmarsh::Player* player = ThePlayer()) player->NextWeapon();
  } else if (control == pauseButton.get()) {
    Dunmarsh::GameScene* battle = Battle();
    // Pausing is refused once the day is won or lost. The zero time scale also holds the day
    // banner and the game-over clock, which both read game time.
    if (battle && battle->PlayingState() == PlayingState::GamePlaying) {
      engine::Time::SetTimeScale(0);
      if (UIPanel* pause = GetPanel(GameUIName::PAUSE)) pause->Show();
    }
  }
}

void GameUIScript::Update() {
  // Adds up frame time for kCounterDelay, which holds back the counters and the ammo texts at the
  // start.
  index += engine::Time::deltaTime();
  // Placed before the uiInited test because the counters are Canvas objects and do not need Build.
  if (!InTutorial()) UpdateCounters();
  if (!uiInited) return;
  // Escape on a keyboard is the pause button.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && engine::Time::timeScale() != 0)
    HandleEvent(pauseButton.get(), 0, 0, 0);

  // These two run on every frame, ahead of the throttle below, so the slide stays smooth and the
  // buttons appear on time.
  dayInfoPanel->UpdateAnimation();
  panels[GameUIName::GAME_OVER]->UpdateLogic();
  FadeAnimationScript* fade = FadeAnimationScript::GetInstance();
  // Touches reach the sprites only after the fade has completed; without a fade object in the
  // scene none are passed on.
  if (fade && fade->FadeOutComplete() && m_UIManager)
    for (const UITouchInner& touch : iPhoneInputMgr::MockTouches()) m_UIManager->HandleInput(touch);

  float now = engine::Time::time();
  // Returns until kThrottle seconds of game time have passed since the last sprite refresh.
  if (now - lastUpdateTime < kThrottle) return;
  lastUpdateTime = now;
  UpdateSprites();
}

void GameUIScript::UpdateCounters() {
  const char* counters[] = {"DayCount_txt", "CashCount_txt", "EnemyCount_txt"};
  if (index <= kCounterDelay) {
    hud_canvas::SetActive({"DayCount_txt", "CashCount_txt", "EnemyCount_txt"}, false);
  } else {
    // Switches all three on each frame, and the small-screen and day-over rules below then hide
    // some again. Those rules must stay after this line or they would be undone.
    for (const char* name : counters) hud_canvas::SetActive(name, true);
    Dunmarsh::GameState& state = GameApp::GetInstance()->GetGameState();
    Dunmarsh::GameScene* battle = Battle();
    if (engine::Text* t = hud_canvas::Text("DayCount_txt")) t->text = "第 " + std::to_string(state.GetLevelNum()) + " 天";
    if (engine::Text* t = hud_canvas::Text("CashCount_txt")) t->text = "$ " + std::to_string(state.GetCash());
    if (engine::Text* t = hud_canvas::Text("EnemyCount_txt"))
      t->text = "僵尸出现 ：" + std::to_string(battle ? battle->GetEnemies().size() : 0);
    engine::Vector2 at;
    int font = 0;
    HudScreen screen = HudScreen::Current();
    if (engine::GameObject* enemies = hud_canvas::Find("EnemyCount_txt"); enemies && EnemyCounterPlace(screen, at, font)) {
      SetLocalXY(enemies, at);
      if (auto* t = enemies->GetComponent<engine::Text>()) t->fontSize = font;
    }
    // Small screens keep only the enemy counter, which has its own placement above.
    if (screen.Small()) hud_canvas::SetActive({"DayCount_txt", "CashCount_txt"}, false);
  }
  // Outside the delay branch, so the end of the day hides the counters whatever the clock says.
  if (DayOver(Battle())) hud_canvas::SetActive({"DayCount_txt", "CashCount_txt", "EnemyCount_txt"}, false);
}

void GameUIScript::UpdateSprites() {
  Dunmarsh::Player* player = ThePlayer();
  if (!player) return;

  const engine::Rect& bar = uiPos.HPImage;
  // One width selects both the atlas cell and the drawn rectangle, so the bar is cut shorter
  // rather than squeezed. At 0 health both are 0 wide.
  int w = HpBarWidth(player->GetGuiHp(), player->GetMaxHp(), bar.width);
  hpImage->SetTexture(gameuiMaterial, GameUITexturePosition::GetHPTextureRect(w));
  hpImage->SetRect(AutoRect::AutoPos(engine::Rect(bar.x, bar.y, static_cast<float>(w), bar.height)));

  Dunmarsh::Weapon* weapon = player->GetWeapon();
  // The saw hides the bullet count but leaves the weapon-switch hint as it was.
  if (weapon && weapon->GetWeaponType() == Dunmarsh::WeaponType::Saw) {
    hud_canvas::SetActive("BulletCount_txt", false);
    if (engine::Text* t = hud_canvas::Text("BulletCount_txt")) t->text = "";
  } else {
    hud_canvas::SetActive({"BulletCount_txt", "SwitchWeapons_txt"}, index > kCounterDelay);
    if (engine::Text* t = hud_canvas::Text("BulletCount_txt")) t->text = "";
    // Comes after the delay rule above, so a finished day overrides it.
    if (DayOver(Battle())) hud_canvas::SetActive({"BulletCount_txt", "SwitchWeapons_txt"}, false);
  }

  const GameUITexturePosition& atlas = GameUITexturePosition::Get();
  if (Dunmarsh::InputController* input = player->InputController()) {
    // Centres the image on the touch: with a scale of 1, an 80 wide cell at x = 200 starts at 160.
    // Half the cell and the full cell go through the same scaling, so it stays centred on other
    // screens.
    auto thumb = [](UIImage& image, engine::Vector2 at, const engine::Rect& cell) {
      image.SetRect(engine::Rect(at.x - AutoRect::AutoValue(cell.width / 2), at.y - AutoRect::AutoValue(cell.height / 2),
                                 AutoRect::AutoValue(cell.width), AutoRect::AutoValue(cell.height)));
    };
    thumb(*joystickThumb, input->LastTouchPos(), atlas.MoveJoystickThumb);
    thumb(*shootjoystickThumb, input->LastShootTouch(), atlas.ShootJoystickThumb);
  }
}
