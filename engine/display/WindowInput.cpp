/*
 * Feed translates SDL events into queued actions as they arrive, and BeginFrame hands them to
 * Input at the next frame start. Feed keeps what the translation needs between events: the held
 * left button, the cursor's own position while locked, and the finger ids. Actions are applied
 * strictly in arrival order, so when BeginFrame holds one back, everything behind it waits too.
 * The window size has to be kept current, since mouse positions are scaled by it.
 */
#include "engine/display/WindowInput.h"

#include <SDL.h>

#include <set>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {

void WindowInput::SetWindowSize(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
}

// SDL counts y down from the top. In an 800x600 window on a 1600x1200 screen, pixel (0, 599) gives
// (0.5 * 2, 1200 - 599.5 * 2), which is (1, 1).
Vector2 WindowInput::ToScreen(float x, float y) const {
  float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  // Until a window size is set the scale is 1, which also avoids dividing by zero.
  float kx = windowWidth_ > 0 ? sw / static_cast<float>(windowWidth_) : 1;
  float ky = windowHeight_ > 0 ? sh / static_cast<float>(windowHeight_) : 1;
  // Pixel centres, from the lower-left corner.
  return Vector2((x + 0.5f) * kx, sh - (y + 0.5f) * ky);
}

KeyCode WindowInput::MapKey(int k) {
  // These ranges need letters, digits and function keys to run consecutively in both enums: SDLK_c
  // becomes A + 2.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
  }
}

void WindowInput::Feed(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Repeats never reach the key state, which takes real presses and releases only; a held
      // Backspace still goes on deleting.
      if (e.key.repeat) {
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) Push({Kind::Text, 0, false, {}, 0, "\b"});
        return;
      }
      KeyCode key = MapKey(e.key.keysym.sym);
      bool down = e.type == SDL_KEYDOWN;
      if (key != KeyCode::None) Push({Kind::Key, static_cast<int>(key), down, {}, 0, {}});
      // SDL sends no text event for Backspace or Return, so their characters are queued here,
      // after the key action.
      if (down && key == KeyCode::Backspace) Push({Kind::Text, 0, false, {}, 0, "\b"});
      if (down && key == KeyCode::Return) Push({Kind::Text, 0, false, {}, 0, "\n"});
      return;
    }
    case SDL_TEXTINPUT:
      Push({Kind::Text, 0, false, {}, 0, e.text.text});
      return;
    case SDL_MOUSEMOTION: {
      // SDL also makes mouse events out of touches; the finger events below already cover those,
      // and they would count twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      Vector2 p = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      // yrel is negated because the screen's y grows upwards. Outside relative mode the position
      // is remembered, so locking the cursor goes on from where it was.
      if (relative_) {
        virtualMouse_ += Vector2(static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel));
        p = virtualMouse_;
      } else {
        virtualMouse_ = p;
      }
      Push({leftHeld_ ? Kind::TouchMove : Kind::Mouse, 0, leftHeld_, p, 0, {}});
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      Vector2 p = relative_ ? virtualMouse_ : ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (e.button.button == SDL_BUTTON_LEFT) {
        // Drops a second down or an up with no down before it, so finger 0's edges alternate.
        if (down == leftHeld_) return;
        leftHeld_ = down;
        Push({down ? Kind::TouchDown : Kind::TouchUp, 0, down, p, 0, {}});
      } else if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE) {
        Push({Kind::MouseButton, e.button.button == SDL_BUTTON_RIGHT ? 1 : 2, down, p, 0, {}});
      }
      return;
    }
    case SDL_MOUSEWHEEL: {
      float amount = e.wheel.preciseY;
      // A flipped wheel reports its amounts with the sign reversed; this turns them back.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
      Push({Kind::Wheel, 0, false, {}, amount * 0.1f, {}});
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives touch positions as 0 to 1 of the window, so they scale by the screen directly
      // and do not pass through ToScreen.
      Vector2 p(e.tfinger.x * static_cast<float>(Screen::width()), (1 - e.tfinger.y) * static_cast<float>(Screen::height()));
      long long key = static_cast<long long>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        // Takes the lowest free id: with 1 and 3 down, a new finger becomes 2. Id 0 is the left
        // mouse button's.
        int id = 1;
        std::set<int> used;
        for (auto& [k, f] : fingers_) used.insert(f);
        while (used.count(id)) ++id;
        fingers_[key] = id;
        Push({Kind::TouchDown, id, true, p, 0, {}});
        return;
      }
      auto it = fingers_.find(key);
      // Motion or lifting of a finger whose press was not recorded is dropped.
      if (it == fingers_.end()) return;
      if (e.type == SDL_FINGERMOTION) {
        Push({Kind::TouchMove, it->second, true, p, 0, {}});
      } else {
        Push({Kind::TouchUp, it->second, false, p, 0, {}});
        // The id is free again at once. If a new touch takes it before the next frame, BeginFrame
        // still keeps the two apart, as downs and ups share one entry in changed.
        fingers_.erase(it);
      }
      return;
    }
    default: return;
  }
}

void WindowInput::BeginFrame() {
  // Zeroed only when this class set it, so a value put on the axis by something else is left
  // alone.
  if (wheelSet_) {
    Input::SetAxis("Mouse ScrollWheel", 0);
    wheelSet_ = false;
  }
  float wheel = 0;
  // Fingers and keys that changed this frame: a second change waits for the next frame.
  std::set<std::pair<int, int>> changed;
  while (!queue_.empty()) {
    Action& a = queue_.front();
    std::pair<int, int> what{-1, 0};
    if (a.kind == Kind::Key) what = {0, a.id};
    if (a.kind == Kind::TouchDown || a.kind == Kind::TouchUp) what = {1, a.id};
    if (a.kind == Kind::MouseButton) what = {2, a.id};
    // The action stays at the front for the next frame. With A down, A up, B down queued, the
    // first frame applies A down and the second applies A up and B down. Moves, wheel and text
    // keep -1 and never cause a stop.
    if (what.first >= 0 && !changed.insert(what).second) break;
    switch (a.kind) {
      case Kind::Key: Input::SetKey(static_cast<KeyCode>(a.id), a.held); break;
      case Kind::TouchDown: Input::TouchDown(a.id, a.position); break;
      case Kind::TouchMove: Input::TouchMove(a.id, a.position); break;
      case Kind::TouchUp:
        // The finger may have lifted away from its last reported place, so it is moved there
        // first.
        Input::TouchMove(a.id, a.position);
        Input::TouchUp(a.id);
        break;
      case Kind::Mouse: Input::SetMousePosition(a.position); break;
      case Kind::MouseButton:
        Input::SetMousePosition(a.position);
        Input::SetMouseButton(a.id, a.held);
        break;
      case Kind::Wheel: wheel += a.amount; break;
      case Kind::Text: Input::TypeText(a.text); break;
    }
    queue_.pop_front();
  }
  // Wheel events of one frame are summed, so three of 0.1 set the axis once, to 0.3.
  if (wheel != 0) {
    Input::SetAxis("Mouse ScrollWheel", wheel);
    wheelSet_ = true;
  }
}

}  // namespace engine
