#pragma once
// The arena player's touch input: two thumb-sticks laid out for the screen size, turned each
// frame into one InputInfo for the player's state machine and a camera turn for the camera.
// The third-person and top-down variants derive from it; the player makes the one matching its
// camera and owns it.
#include <array>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/core/Platform.h"
#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"

namespace Dunmarsh {

class Player;
class GameScene;

// One frame of input, made by the state that reads it.
struct InputInfo {
  bool fire = false;      // the fire stick or button is held this frame
  bool stopFire = false;  // nothing fired this frame
  engine::Vector3 moveDirection;  // world space; y carries gravity
  // x or z not zero (y is ignored).
  bool IsMoving() const { return moveDirection.x != 0 || moveDirection.z != 0; }
};

// The last sample of a turning finger.
struct TouchInfo {
  engine::Vector2 position;
  engine::TouchPhase phase = engine::TouchPhase::Began;
};

class InputController {
 public:
  virtual ~InputController() = default;

  // Lays out the sticks for the screen, binds the battle and its player, switches the three
  // inputs on. Call once the player exists.
  virtual void Init();
  // The stick centres (design units, from the top-left) for the current screen size: the
  // defaults, then every matching row of the layout table in order, the last one winning.
  struct StickLayout {
    float moveX = 110, fireX = 852, y = 530;
  };
  static StickLayout LayoutFor(int width, int height);
  // Reads this frame's touches (Android) or keys and axes (elsewhere) into `inputInfo`.
  virtual void ProcessInput(float deltaTime, InputInfo& inputInfo) = 0;

  // Stick centres in screen pixels from the top-left corner; the radius in pixels.
  const engine::Vector2& ThumbCenter() const { return thumbCenter; }
  const engine::Vector2& ShootThumbCenter() const { return shootThumbCenter; }
  float ThumbRadius() const { return thumbRadius; }
  // Where the HUD draws the move knob: move centre (from the bottom-left) + deflection x radius.
  engine::Vector2 LastTouchPos() const;
  const engine::Vector2& LastShootTouch() const { return lastShootTouch; }

  // This frame's turn request (x yaw, y pitch), read by the camera after all frame steps.
  const engine::Vector2& CameraRotation() const { return cameraRotation; }
  void SetCameraRotation(const engine::Vector2& r) { cameraRotation = r; }
  // The move-stick finger and the fire-stick finger; -1 for none.
  int GetMoveTouchFingerID() const { return thumbTouchFingerId; }
  int GetShootingTouchFingerID() const { return shootingTouchFingerId; }
  const std::string& PhaseStr() const { return phaseStr; }
  float TouchX() const { return touchX; }
  float TouchY() const { return touchY; }
  // The two turning fingers; -1 for none.
  int GetTurningFingerID(int slot) const { return slot == 0 ? moveTouchFingerId : moveTouchFingerId2; }

  // The debug keys ("K" kills, "H" heals, "N" skips a day and saves) act only on the editor
  // platform or while this is set, never in a player's build.
  static bool debugKeys;

  bool EnableMoveInput = false;
  bool EnableTurningAround = false;
  bool EnableShootingInput = false;

 protected:
  InputController() = default;
  // The move-stick rule for a touch at `position`, owned from now on by `fingerId`.
  void MoveStick(const engine::Vector2& position, int fingerId);
  // The steps every variant takes after reading the touches or the keys: into the world,
  // the switches, gravity, the weapon keys, the debug keys, running.
  void FinishInput(float deltaTime, InputInfo& inputInfo);
  // "Weapon1".. held puts weapon n of `weapons` in hand; the
  // number keys 1-9 stand beside them for a keyboard.
  void WeaponKeys(size_t count, bool wholeList);
  // Beside the touch sticks, a window's keys and mouse: WASD or the arrows drive a move stick no
  // finger holds (the knob shows it).
  void KeysOnIdleStick();
  // The right mouse button is held: the mouse turns the camera (added to `cameraRotation`, at
  // the rate a dragging finger turns it) and the left button, finger 0, fires wherever it is.
  static bool MouseAiming();
  void MouseTurn(float perPixelX, float perPixelY);
  void DebugKeys();
  void UpdateRunning();
  bool InsideMoveStick(const engine::Vector2& p) const;
  bool InsideFireStick(const engine::Vector2& p) const;
  void NotePhase(const engine::Touch& t);

  engine::Vector2 thumbCenter, shootThumbCenter;
  engine::Vector2 thumbCenterToScreen, shootThumbCenterToScreen;
  float thumbRadius = 0;
  float touchX = 0, touchY = 0;
  engine::Vector2 lastShootTouch;
  engine::Vector2 cameraRotation;
  int thumbTouchFingerId = -1;
  int shootingTouchFingerId = -1;
  int moveTouchFingerId = -1;
  int moveTouchFingerId2 = -1;
  engine::Vector3 moveDirection;
  std::string phaseStr = ".";
  std::array<engine::Touch, 2> lastTouch{};
  Player* player = nullptr;        // valid for the battle that Init bound
  GameScene* gameScene = nullptr;
};

}  // namespace Dunmarsh
