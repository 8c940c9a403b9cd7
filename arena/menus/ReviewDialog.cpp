/*
 * Configures the whole review prompt in its constructor: picture, text area, button pictures and
 * places, then captions. Showing it and acting on the answer are left to its owner.
 */
#include "arena/menus/ReviewDialog.h"

#include "arena/core/ColorName.h"
#include "uikit/AutoRect.h"
#include "uikit/ButtonsTexturePosition.h"
#include "uikit/DialogTexturePosition.h"
#include "uikit/UIResourceMgr.h"

using Dunmarsh::ColorName;

ReviewDialog::ReviewDialog() : UIDialog(YES_OR_NO) {
  UIResourceMgr& materials = UIResourceMgr::GetInstance();
  SetBackgroundTexture(materials.GetMaterial("Dialog"), DialogTexturePosition::Dialog(),
                       AutoRect::AutoPos(engine::Rect(673, 387, 574, 306)));
  // The last two values are negative because this is an offset, not a rectangle with a size of its
  // own.
  SetTextAreaOffset(AutoRect::AutoValuePos(engine::Rect(80, 70, -100, -90)));
  SetText("font2", kText, ColorName::fontColor_darkorange);
  // One size serves the pictures and both buttons, which differ only in their horizontal offset,
  // 70 against 300.
  engine::Vector2 size = AutoRect::AutoSize(ButtonsTexturePosition::TinySizeButton());
  SetButtonTexture(materials.GetMaterial("Buttons"), ButtonsTexturePosition::ButtonNormal(),
                   ButtonsTexturePosition::ButtonPressed(), size);
  SetYesButtonOffset(AutoRect::AutoValuePos(engine::Vector2(70, 0)), size);
  SetNoButtonOffset(AutoRect::AutoValuePos(engine::Vector2(300, 0)), size);
  SetYesButtonText("font2", "YES", ColorName::fontColor_orange);
  SetNoButtonText("font2", "NO,THANKS", ColorName::fontColor_orange);
}
