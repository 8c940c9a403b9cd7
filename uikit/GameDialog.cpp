/*
 * Sets up a UIDialog with the standard picture, text inset, font and colour, so that its owner
 * need not. The mode picks between a tip and an empty message.
 */
#include "uikit/GameDialog.h"

#include "arena/core/ColorName.h"
#include "uikit/AutoRect.h"
#include "uikit/DialogTexturePosition.h"
#include "uikit/UIResourceMgr.h"

GameDialog::GameDialog(DialogMode mode) : UIDialog(mode) {
  auto dialog = UIResourceMgr::GetInstance().GetMaterial("Dialog");
  // Fetched for the yes and no button setters, which have no effect.
  auto buttons = UIResourceMgr::GetInstance().GetMaterial("Buttons");
  (void)buttons;
  SetBackgroundTexture(dialog, DialogTexturePosition::Dialog(),
                       AutoRect::AutoPos(engine::Rect(673, 387, 574, 306)));
  SetTextAreaOffset(AutoRect::AutoValuePos(engine::Rect(80, 70, -100, -90)));
  // Only tap mode gets a tip; otherwise the font and colour are set with an empty message.
  if (mode == TAP_TO_DISMISS) {
    SetTipTextOffset(AutoRect::AutoValuePos(engine::Rect(180, -260, 0, 0)));
    SetTipText("font2", "TAP TO DISMISS", Dunmarsh::ColorName::fontColor_darkorange);
  } else {
    SetText("font2", "", Dunmarsh::ColorName::fontColor_darkorange);
  }
}
