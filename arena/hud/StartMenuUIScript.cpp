/*
 * Runs the start page: Awake and Start prepare the scene and its sprite controls, and Update
 * carries out the player's choice. Sprite buttons and canvas buttons end in the same few methods,
 * which call Leave to start the fade and name the timer. Reading the save and loading the next
 * scene wait in Update until the screen is black. The timer's name is thus the only link between a
 * click and its result, and a name passed to Leave needs its branch in Update.
 */
#include "arena/hud/StartMenuUIScript.h"

#include "arena/core/AchievementState.h"
#include "arena/core/AudioPlayer.h"
#include "arena/core/ColorName.h"
#include "arena/core/FadeAnimationScript.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameState.h"
#include "arena/menus/ArenaMenuTexturePosition.h"
#include "arena/menus/MenuObjects.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "services/MenuMusicScript.h"
#include "services/Service.h"
#include "uikit/AutoRect.h"
#include "uikit/ButtonsTexturePosition.h"
#include "uikit/UIResourceMgr.h"
#include "uikit/iPhoneInputMgr.h"

using Dunmarsh::ColorName;
using Dunmarsh::GameApp;

StartMenuUIScript::StartMenuUIScript() = default;
StartMenuUIScript::~StartMenuUIScript() = default;

void StartMenuUIScript::Awake() {
  // Gravity and bounce threshold are engine-wide settings, not properties of this scene's objects.
  engine::Physics::SetGravity(engine::Vector3(0, -10, 0));
  engine::Physics::SetBounceThreshold(200);
  int w = engine::Screen::width(), h = engine::Screen::height();
  // Only these exact pairs halve the canvas buttons; 960 x 640, for example, keeps them at full
  // size. A button that is not found is skipped.
  if ((w == 960 && h == 540) || (w == 800 && h == 480))
    for (const char* path : {"Canvas/StartBtn", "Canvas/ContinueBtn"})
      if (engine::GameObject* button = engine::GameObject::Find(path))
        button->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
  MenuObjects::EnsureResourceConfig();
  MenuObjects::EnsureMusic();
}

void StartMenuUIScript::Start() {
  UIResourceMgr& materials = UIResourceMgr::GetInstance();
  materials.LoadStartMenuUIMaterials();
  UIManager* manager = gameObject()->AddComponent<UIManager>();
  manager->SetParameter(8, 1, true);
  manager->SetUIHandler(this);
  m_UIManager = manager;

  auto startMenu = materials.GetMaterial("StartMenu");
  auto buttons = materials.GetMaterial("Buttons");
  const engine::Rect& picture = StartMenuTexturePosition::Get().Background;
  background = std::make_unique<UIImage>();
  background->SetTexture(startMenu, picture, AutoRect::AutoSize(picture));
  background->SetRect(AutoRect::AutoPos(uiPos.Background));

  engine::Vector2 size = AutoRect::AutoSize(ButtonsTexturePosition::MiddleSizeButton());
  auto makeButton = [&](const engine::Rect& rect, const char* caption, const char* name) {
    auto button = std::make_unique<UITextButton>();
    button->SetTexture(UIButtonBase::Normal, buttons, ButtonsTexturePosition::ButtonNormal(), size);
    button->SetTexture(UIButtonBase::Pressed, buttons, ButtonsTexturePosition::ButtonPressed(), size);
    button->SetRect(AutoRect::AutoPos(rect));
    button->SetText("font1", caption, ColorName::fontColor_orange);
    button->SetName(name);
    return button;
  };
  startButton = makeButton(uiPos.StartButton, " NEW GAME", "StartButton");
  continueButton = makeButton(uiPos.ContinueButton, " CONTINUE", "ContinueButton");

  gameDialog = std::make_unique<GameDialog>(UIDialog::YES_OR_NO);
  gameDialog->SetText("font2", kEraseText, ColorName::fontColor_darkorange);
  // The sprite dialog reports to the same Yes and No that the canvas dialog's buttons call by
  // name.
  gameDialog->SetDialogEventHandler(this);
  gameDialog->SetName("EraseDialog");

  manager->Add(background.get());
  manager->Add(startButton.get());
  manager->Add(continueButton.get());
  manager->Add(gameDialog.get());

  GameApp::GetInstance()->Init();
  GameCenterInterface::Login();
  // Without a save file there is nothing to continue, so the sprite button is both hidden and
  // disabled and cannot be pressed unseen.
  if (!GameApp::SaveFileExists()) {
    continueButton->SetVisible(false);
    continueButton->SetEnable(false);
  }
  if (Service* service = Service::OfMainCamera()) service->CallUIType();
}

void StartMenuUIScript::Update() {
  FadeAnimationScript* fade = FadeAnimationScript::GetInstance();
  // Once a choice has started the fade to black, sprite touches no longer get through, so they
  // cannot replace that choice. Canvas buttons do not pass through this test.
  if (fade && fade->FadeOutComplete() && m_UIManager)
    for (const UITouchInner& touch : iPhoneInputMgr::MockTouches()) m_UIManager->HandleInput(touch);

  // Both conditions are needed: the half second set in Leave may be over before the screen is
  // fully black. Without a fade object no choice is carried out.
  if (!fadeTimer.Ready() || !fade || !fade->FadeInComplete()) return;
  const std::string& name = fadeTimer.Name();
  if (name == "Start") {
    UIResourceMgr::GetInstance().UnloadAllUIMaterials();
    engine::SceneManager::LoadScene("MapUI");
  } else if (name == "Continue") {
    // A damaged file reads as no file: the game goes on from fresh weapons, and the timer is
    // done below, so the load is not tried again frame after frame.
    if (!GameApp::GetInstance()->Load()) GameApp::GetInstance()->GetGameState().InitWeapons();
    UIResourceMgr::GetInstance().UnloadAllUIMaterials();
    engine::SceneManager::LoadScene("MapUI");
  } else if (name == "Continue1") {
    // This is the one way out that switches off the menu music's source; the two branches to the
    // map leave it as it is.
    if (auto* marker = engine::GameObject::FindObjectOfType<MenuMusicScript>())
      if (auto* source = marker->GetComponent<engine::AudioSource>()) source->SetEnabled(false);
    engine::SceneManager::LoadScene("mainmenu");
  }
  fadeTimer.Do();
}

void StartMenuUIScript::ClickSound() { Dunmarsh::AudioPlayer::PlayAudio(GetComponent<engine::AudioSource>()); }

// The timer holds a single name, so a second choice made during the fade overwrites the first, and
// the last one decides which scene is loaded.
void StartMenuUIScript::Leave(const char* name) {
  if (FadeAnimationScript* fade = FadeAnimationScript::GetInstance()) fade->FadeInBlack();
  fadeTimer.SetName(name);
  fadeTimer.SetTimer(0.5f, false);
}

// With a save file, both the canvas dialog and the sprite dialog ask before anything is erased.
// Without one, Yes is called directly, and it closes the canvas dialog that was opened a line
// earlier.
void StartMenuUIScript::StartBtn() {
  if (Dialog) Dialog->SetActive(true);
  if (GameApp::SaveFileExists()) {
    engine::Debug::Log("打了");
    if (gameDialog) gameDialog->Show();
  } else {
    Yes();
  }
  ClickSound();
}

// Reached from either dialog's confirmation, and directly when there is no save to lose.
void StartMenuUIScript::Yes() {
  if (Dialog) Dialog->SetActive(false);
  Dunmarsh::GameState& state = GameApp::GetInstance()->GetGameState();
  state.ClearState();
  // Comes after ClearState, since a clear that followed could take the fresh weapons with it.
  state.InitWeapons();
  Leave("Start");
}

// Leaves the game state alone and starts no fade, so the player is back on the start page.
void StartMenuUIScript::No() {
  if (Dialog) Dialog->SetActive(false);
  if (gameDialog) gameDialog->Hide();
}

// The save is not read here but in Update, once the screen is black.
void StartMenuUIScript::ContinueBtn() {
  ClickSound();
  Leave("Continue");
}

void StartMenuUIScript::ContinueBtn1() {
  ClickSound();
  Leave("Continue1");
}

// The sprite counterpart of the canvas bindings. Unlike StartBtn, it opens only the sprite dialog
// and leaves the canvas one closed.
void StartMenuUIScript::HandleEvent(UIControl* control, int, float, float) {
  if (control == startButton.get()) {
    if (GameApp::SaveFileExists() && gameDialog)
      gameDialog->Show();
    else
      Yes();
    ClickSound();
  } else if (control == continueButton.get()) {
    // ContinueBtn plays the click itself, so this branch adds no ClickSound of its own.
    ContinueBtn();
  }
}
