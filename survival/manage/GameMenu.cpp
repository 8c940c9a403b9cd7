/*
 * Toggles an in-game menu with Escape and draws it in OnGUI while Toggle is set. The mouse lock
 * follows the menu: opened frees the mouse for the buttons, closed locks it again for play.
 */
#include "survival/manage/GameMenu.h"

#include "engine/gui/GUI.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GameManager.h"
#include "survival/manage/MouseLock.h"

void GameMenu::Update() {
  if (!engine::TouchInput::GetKeyDown(engine::KeyCode::Escape)) return;
  const bool wasShown = Toggle;
  Toggle = !Toggle;
  // The state before the flip is the lock wanted after it: a menu that was shown is now closed, so
  // the mouse is locked.
  MouseLock::SetMouseLocked(wasShown);
}

void GameMenu::OnGUI() {
  if (!Toggle) return;
  using engine::GUI;
  using engine::Rect;
  if (skin) GUI::SetSkin(skin);
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  if (BG) GUI::DrawTexture(Rect(0, 0, w, h), BG);
  // Centred across the screen: at a width of 1280 the button spans x = 510 to 770.
  if (GUI::Button(Rect(w / 2 - 130, h / 2 - 80, 260, 50), engine::GUIContent("Resume"))) {
    Toggle = false;
    MouseLock::SetMouseLocked(true);
  }
  if (GUI::Button(Rect(w / 2 - 130, h / 2 - 20, 260, 50), engine::GUIContent("Disconnect"))) {
    if (GameManager* manager = Bastio::gameManager.get()) manager->QuitGame();
    // The mouse stays free after leaving, whether or not a game manager was there to quit.
    MouseLock::SetMouseLocked(false);
  }
  // Styled on a copy, so other labels keep the skin's size and colour.
  engine::GUIStyle title = GUI::skin().label;
  title.fontSize = 50;
  title.alignment = engine::TextAnchor::MiddleCenter;
  title.normal.textColor = engine::Color::white();
  GUI::Label(Rect(0, h / 2 - 180, w, 30), engine::GUIContent("Main menu"), title);
}
