/*
 * Feeds hand-made SDL events into the queue of a test window and checks what the game sees of them
 * after the next frames. The helpers build mouse and key events and queue them; nothing reaches
 * the input state until Frame() runs, so pushes come before the frame whose result is checked. One
 * test compares a window click with a scripted tap at the same point, others follow keys, text,
 * wheel and window size through to the engine. The last checks the key table by itself, with no
 * window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "content/kit/CanvasBuilder.h"
#include "engine/display/DisplayWindow.h"
#include "engine/display/WindowInput.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"

namespace displaytest {
namespace {

using content::kit::CanvasBuilder;
using content::kit::RectDef;
using engine::Input;
using engine::KeyCode;

// SDL_PushEvent copies the event, so the callers' local structs may go out of scope at once. It
// returns 1 when queued, 0 when filtered out and a negative number on error. A failed ASSERT here
// leaves this helper but not the test that called it.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

void MouseButton(bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  Push(e);
}

void Key(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  Push(e);
}

// Two canvas buttons side by side; a click in the window at a point lands on the same button
// as the script's tap at that point, and on that one only.
TEST_F(DisplayTest, AClickInTheWindowReachesTheButtonTheScriptedTapReaches) {
  Open(true);
  int left = 0, right = 0;
  sim->Author([&] {
    CanvasBuilder canvas;
    canvas.AddButton("Canvas/Left", RectDef::Centered({-80, 0}, {120, 60}), "Left")->onClick.AddListener([&] { ++left; });
    canvas.AddButton("Canvas/Right", RectDef::Centered({80, 0}, {120, 60}), "Right")->onClick.AddListener([&] { ++right; });
  });
  Frame();
  // Window units are the screen's pixels here, counted from the top-left corner.
  int x = kWidth / 2 + 100, y = kHeight / 2 - 20;
  MouseButton(true, x, y);
  MouseButton(false, x, y);
  Frame(3);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 1);

  // The script counts y from the bottom edge, the window from the top, hence the flip. The half
  // pixel aims both at the centre of the same pixel.
  ASSERT_TRUE(sim->Script(sim->At(sim->frame() + 1) + " tap " + std::to_string(x + 0.5) + " " +
                          std::to_string(kHeight - y - 0.5)));
  Frame(3);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 2);
}

TEST_F(DisplayTest, KeysTextAndTheWheelReachTheInputOnTheirFrames) {
  Open(true);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "Hunter", sizeof text.text.text);
  Push(text);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  wheel.wheel.preciseY = 2;
  Push(wheel);
  Key(SDLK_ESCAPE, true);
  Key(SDLK_ESCAPE, false);  // released before the frame: the release waits a frame
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_EQ(Input::inputString(), "Hunter");
  // Two wheel notches read as 0.2, that is 0.1 a notch.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  // Text and wheel last a single frame: with no new events both are back to nothing.
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);

  Key(SDLK_BACKSPACE, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
  EXPECT_EQ(Input::inputString(), "\b") << "Backspace deletes in the focused field, as the script's type does";
}

// The screen the game sees follows the window's size, and the frame is drawn at that size.
TEST_F(DisplayTest, AResizedWindowResizesTheScreenTheGameSees) {
  Open(true);
  SDL_SetWindowSize(driver->window().sdl(), 400, 300);
  // The window system may apply the new size late, so this polls up to 50 times, 10 ms apart, and
  // leaves a timeout to the checks below.
  for (int i = 0; i < 50 && engine::Screen::width() != 400; ++i) {
    SDL_Delay(10);
    Frame();
  }
  EXPECT_EQ(engine::Screen::width(), 400);
  EXPECT_EQ(engine::Screen::height(), 300);
  auto frame = Frame();
  EXPECT_EQ(frame.width, 400);
  EXPECT_EQ(frame.height, 300);
}

TEST(WindowInputKeys, MapToTheEngineCodes) {
  // Caps Lock stands for the keys without an engine code, which must map to None.
  const std::pair<SDL_Keycode, KeyCode> table[] = {
      {SDLK_a, KeyCode::A},         {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},
      {SDLK_9, KeyCode::Alpha9},    {SDLK_F12, KeyCode::F12},       {SDLK_SPACE, KeyCode::Space},
      {SDLK_RETURN, KeyCode::Return}, {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_UP, KeyCode::UpArrow},  {SDLK_CAPSLOCK, KeyCode::None},
  };
  for (auto [sdl, code] : table) EXPECT_EQ(engine::WindowInput::MapKey(sdl), code) << sdl;
}

}  // namespace
}  // namespace displaytest
