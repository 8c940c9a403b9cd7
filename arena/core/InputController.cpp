/*
 * Turns stick positions and held buttons into a world-space move vector, weapon changes and the
 * player's running state. Init has to run first: it places both sticks for the screen and caches
 * the scene and the player. Each frame the derived class fills touchX, touchY and moveDirection,
 * then FinishInput applies the steps common to all variants. Each stick centre is kept twice, with
 * y measured from opposite screen edges; the hit tests and the deflection work on the ToScreen
 * pair.
 */
#include "arena/core/InputController.h"

#include <cmath>

#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "arena/core/GameState.h"
#include "arena/core/Player.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/TextForm.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "uikit/AutoRect.h"

namespace Dunmarsh {

bool InputController::debugKeys = false;

// The rows are independent ifs, so their order matters: 1600x720 is set to a fireX of 1700, then
// 1350, and ends at 1450.
InputController::StickLayout InputController::LayoutFor(int w, int h) {
  StickLayout l;
  auto set = [&l](float moveX, float fireX, float y) { l = {moveX, fireX, y}; };
  // These four widths keep the struct's defaults unless a later row matches, as 960x540 does.
  if (w != 960 && w != 640 && w != 480 && w != 320) set(150, 1700, 850);
  if (w == 2280) set(200, 2000, 800);
  if (w == 1280 && h == 720) set(100, 1125, 550);
  if (w >= 1400 && w <= 1600) set(100, 1350, 550);
  if (w == 1600 && h == 720) set(100, 1450, 550);
  if (w == 1520 && h == 720) set(100, 1350, 550);
  if (w == 1440 && h == 720) set(100, 1275, 550);
  if (w >= 1301 && w <= 1519 && h == 720) set(100, 1200, 550);
  if (w == 960 && h == 540) set(100, 850, 450);
  if (w == 800 && h == 480) set(50, 685, 325);
  if (w == 2400 && h == 1080) set(150, 2200, 850);
  if ((w == 2340 || w == 2336 || w == 2316) && h == 1080) set(150, 2125, 850);
  if (w == 2160 && h == 1080) set(150, 1950, 850);
  if (w == 3120 && h == 1440) set(200, 2850, 1150);
  if (w >= 2601 && w <= 2899) set(300, 2400, 900);
  return l;
}

void InputController::Init() {
  int w = engine::Screen::width(), h = engine::Screen::height();
  StickLayout l = LayoutFor(w, h);
  thumbCenter = engine::Vector2(AutoRect::AutoX(l.moveX), AutoRect::AutoY(l.y));
  shootThumbCenter = engine::Vector2(AutoRect::AutoX(l.fireX), AutoRect::AutoY(l.y));
  // After AutoX and AutoY, so that the scale is the one this screen resets to.
  thumbRadius = AutoRect::AutoValue(85);
  // Flips y to the opposite screen edge: on a height of 720, a y of 170 becomes 550.
  thumbCenterToScreen = engine::Vector2(thumbCenter.x, static_cast<float>(h) - thumbCenter.y);
  shootThumbCenterToScreen = engine::Vector2(shootThumbCenter.x, static_cast<float>(h) - shootThumbCenter.y);
  lastTouch = {};
  lastShootTouch = shootThumbCenterToScreen;
  gameScene = GameApp::GetInstance()->GetGameScene();
  // The player may stay null when there is no battle, so each later use checks it.
  player = gameScene ? gameScene->GetPlayer() : nullptr;
  EnableMoveInput = EnableTurningAround = EnableShootingInput = true;
}

engine::Vector2 InputController::LastTouchPos() const {
  return thumbCenterToScreen + engine::Vector2(touchX, touchY) * thumbRadius;
}

bool InputController::InsideMoveStick(const engine::Vector2& p) const {
  // Comparing squares avoids a square root. The test is strict: a point exactly on the rim is
  // outside, and a radius of zero contains nothing.
  return (p - thumbCenterToScreen).sqrMagnitude() < thumbRadius * thumbRadius;
}

bool InputController::InsideFireStick(const engine::Vector2& p) const {
  return (p - shootThumbCenterToScreen).sqrMagnitude() < thumbRadius * thumbRadius;
}

void InputController::NotePhase(const engine::Touch& t) {
  static const char* const names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  // The phase is used as an array index, so the names must stay in the order of the enum's values.
  phaseStr = std::string(names[static_cast<int>(t.phase)]) + std::to_string(t.fingerId) + " p:" +
             engine::FormatFloat(t.position.x) + "," + engine::FormatFloat(t.position.y);
}

// Scales the offset from the centre so that 1 is the rim. With a radius of 100, an offset of (200,
// 50) gives (2, 0.5), which lies outside the circle and becomes (1, 0.25): the larger axis snaps
// to 1 and the direction is kept. A far diagonal gives (1, 1), so the length can exceed 1.
void InputController::MoveStick(const engine::Vector2& position, int fingerId) {
  engine::Vector2 d = position - thumbCenterToScreen;
  // A radius of zero yields no deflection instead of a division by zero.
  float x = thumbRadius > 0 ? d.x / thumbRadius : 0;
  float y = thumbRadius > 0 ? d.y / thumbRadius : 0;
  if (x * x + y * y >= 1) {
    // On or beyond the rim the knob follows the square around the circle.
    if (std::abs(x) > std::abs(y)) {
      // The smaller axis is divided first, while x still holds its unclamped value.
      y = y / std::abs(x);
      x = x > 0 ? 1.0f : -1.0f;
    } else if (y != 0) {
      x = x / std::abs(y);
      y = y > 0 ? 1.0f : -1.0f;
    } else {
      x = y = 0;
    }
  }
  touchX = x;
  touchY = y;
  thumbTouchFingerId = fingerId;
}

void InputController::FinishInput(float deltaTime, InputInfo& inputInfo) {
  // The direction is body-relative until here. Rotating it before gravity is added keeps gravity
  // on the world's axes.
  if (engine::Transform* body = player ? player->GetTransform() : nullptr)
    moveDirection = body->TransformDirection(moveDirection);
  // Cleared before gravity is added, so a player whose movement is switched off still gets the
  // downward pull.
  if (!EnableMoveInput) moveDirection = engine::Vector3::zero();
  if (!EnableShootingInput) inputInfo.fire = false;
  // This adds to a member that outlives the frame, so moveDirection must be assigned afresh before
  // each call, or gravity would pile up and be rotated again.
  moveDirection += engine::Physics::gravity() * deltaTime * 10;
  inputInfo.moveDirection = moveDirection;
  if (player) WeaponKeys(player->GetWeaponList().size(), false);
  DebugKeys();
  UpdateRunning();
}

// Button numbers start at 1 and list indices at 0. With wholeList false, count must not exceed the
// player's own list, since only the other branch checks the range. If several buttons are held,
// each changes the weapon in turn and the highest number comes last.
void InputController::WeaponKeys(size_t count, bool wholeList) {
  if (!player) return;
  for (size_t n = 1; n <= count; ++n) {
    if (!engine::Input::GetButton("Weapon" + std::to_string(n))) continue;
    if (wholeList) {
      auto& all = GameApp::GetInstance()->GetGameState().GetWeapons();
      if (n <= all.size()) player->ChangeWeapon(all[n - 1].get());
    } else {
      player->ChangeWeapon(player->GetWeaponList()[n - 1]);
    }
  }
}

void InputController::DebugKeys() {
  if (!player || !(debugKeys || engine::Platform::Current() == engine::RuntimePlatform::Editor)) return;
  // K and H act on every frame they are held, while N below acts once per press, so one press
  // advances a single level.
  if (engine::Input::GetButton("K")) player->OnHit(player->GetMaxHp());
  if (engine::Input::GetButton("H")) player->GetHealed(static_cast<int>(player->GetMaxHp()));
  if (engine::Input::GetButtonDown("N")) {
    GameState& state = GameApp::GetInstance()->GetGameState();
    // The saturating add stops at the largest value instead of wrapping round.
    state.SetLevelNum(engine::Mathf::SaturatingAdd(state.GetLevelNum(), 1));
    engine::Debug::Log("LevelNum " + std::to_string(state.GetLevelNum()));
    GameApp::GetInstance()->Save();
  }
}

void InputController::UpdateRunning() {
  if (!player) return;
  // Reads the raw axes and the stick rather than moveDirection, which by now carries gravity; the
  // running state therefore does not depend on EnableMoveInput.
  if (engine::Input::GetAxis("Vertical") != 0 || engine::Input::GetAxis("Horizontal") != 0 || touchX != 0 ||
      touchY != 0)
    player->Run();
  else
    player->StopRun();
}

}  // namespace Dunmarsh
