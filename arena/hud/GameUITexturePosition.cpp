/*
 * Keeps one table of atlas rectangles, filled on the first call of Get() and handed out by const
 * reference afterwards. Fixed pieces are read from that table, while avatar logos, weapon logos
 * and digits are worked out from an index at every call, as cells of regular grids.
 */
#include "arena/hud/GameUITexturePosition.h"

#include <optional>

#include "uikit/AutoRect.h"

namespace {

std::optional<GameUITexturePosition>& Slot() {
  static std::optional<GameUITexturePosition> table;
  return table;
}

engine::Rect Tex(float x, float y, float w, float h) { return AutoRect::AutoTex(engine::Rect(x, y, w, h)); }

}  // namespace

const GameUITexturePosition& GameUITexturePosition::Get() {
  std::optional<GameUITexturePosition>& t = Slot();
  if (!t) {
    GameUITexturePosition p;
    p.PlayerLogoBackground = Tex(290, 0, 134, 88);
    p.HPBackground = Tex(572, 50, 288, 50);
    p.HPImage = engine::Rect(572, 0, 288, 50);
    p.WeaponLogoBackground = Tex(424, 0, 148, 88);
    p.WeaponLogoAssault = Tex(206, 347, 206, 112);
    p.WeaponLogoShotgun = Tex(206, 347, 206, 112);
    p.WeaponLogoRPG = Tex(206, 347, 206, 112);
    p.WeaponSwitchButtonLeft = Tex(346, 65, 70, 63);
    p.WeaponSwitchButtonRight = Tex(346, 128, 64, 63);
    p.WeaponSwitchButtonLeftPressed = Tex(416, 65, 70, 63);
    p.WeaponSwitchButtonRightPressed = Tex(410, 128, 64, 63);
    p.PauseButtonNormal = Tex(808, 264, 78, 50);
    p.PauseButtonPressed = Tex(886, 264, 78, 50);
    p.MoveJoystick = Tex(0, 0, 198, 198);
    p.MoveJoystickThumb = Tex(198, 0, 92, 92);
    p.ShootJoystick = Tex(808, 314, 198, 198);
    p.ShootJoystickThumb = Tex(860, 0, 132, 124);
    p.Reticle = Tex(178, 300, 64, 40);
    p.Dialog = Tex(210, 100, 530, 400);
    p.DialogSize = Tex(210, 100, 588, 444);
    p.DayClear = Tex(464, 736, 502, 120);
    p.GameOver = Tex(464, 856, 502, 120);
    p.Mask = Tex(964, 292, 27, 22);
    p.SemiMaskSize = Tex(480, 0, 480, 640);
    p.Switch = Tex(59, 426, 34, 50);
    t = p;
  }
  return *t;
}

// Column is i % 4 and row is i / 4: avatar 5 lies in column 1, row 1, at (116, 929) before
// scaling.
engine::Rect GameUITexturePosition::GetAvatarLogoRect(int i) {
  return Tex(static_cast<float>(i % 4 * 116), static_cast<float>(i / 4 * 81 + 848), 116, 81);
}

engine::Rect GameUITexturePosition::GetWeaponLogoRect(int i) {
  // The grid formula would put place 12 at (388, 736), which runs into the DayClear banner
  // starting at (464, 736).
  if (i == 12) return Tex(808, 124, 194, 112);
  return Tex(static_cast<float>(i % 5 * 194), static_cast<float>(i / 5 * 112 + 512), 194, 112);
}

// Digit 7 lies in column 1, row 2, at (59, 350) before scaling.
engine::Rect GameUITexturePosition::GetNumberRect(int n) {
  if (n < 0) return Tex(0, 0, 0, 0);
  return Tex(static_cast<float>(n % 3 * 59), static_cast<float>(n / 3 * 76 + 198), 59, 76);
}

engine::Rect GameUITexturePosition::GetHPTextureRect(int width) {
  // HPImage is the table's one unscaled entry, so the cut strip is scaled exactly once, here;
  // `width` therefore counts unscaled atlas pixels.
  const engine::Rect& strip = Get().HPImage;
  return AutoRect::AutoTex(engine::Rect(strip.x, strip.y, static_cast<float>(width), strip.height));
}

void GameUITexturePosition::ResetForTests() { Slot().reset(); }
