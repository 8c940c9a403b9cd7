/*
 * Stacks a mask, a spinner and a touch block over the 960 by 640 design screen and turns the
 * spinner by the clock. The owner has to call UpdateSpinner on each frame, since nothing here does
 * so.
 */
#include "arena/menus/IAPLockPanel.h"

#include <cmath>
#include <numbers>

#include "arena/menus/ArenaMenuTexturePosition.h"
#include "engine/core/Clock.h"
#include "uikit/AutoRect.h"
#include "uikit/UIResourceMgr.h"

IAPLockPanel::IAPLockPanel() {
  UIResourceMgr& materials = UIResourceMgr::GetInstance();
  engine::Rect screen = AutoRect::AutoPos(engine::Rect(0, 0, 960, 640));
  maskImage.SetTexture(materials.GetMaterial("Avatar"), AvatarTexturePosition::Get().Mask,
                       AutoRect::AutoSize(ArenaMenuTexturePosition::Get().Background));
  maskImage.SetRect(screen);
  block.SetRect(screen);
  const engine::Rect& cell = ArenaMenuTexturePosition::Get().Spinner;
  spinner.SetTexture(materials.GetMaterial("ArenaMenu"), cell, AutoRect::AutoSize(cell));
  spinner.SetRect(screen);
  Add(&maskImage);
  Add(&spinner);
  Add(&block);
}

void IAPLockPanel::UpdateSpinner() {
  // Cutting to whole steps makes the spinner jump instead of glide: at 0.12 s, 0.12 / 0.05 = 2.4
  // becomes 2 steps, so -60 degrees or about -1.05 radians.
  float steps = std::trunc(engine::Time::time() / 0.05f);
  spinner.SetRotation(steps * -30.0f * std::numbers::pi_v<float> / 180.0f);
}
