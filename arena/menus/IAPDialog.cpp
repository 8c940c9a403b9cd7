/*
 * Sets up a GameDialog with the arena's text area, font and money message, all in the constructor.
 * The mode decides only whether the close button is set up as well.
 */
#include "arena/menus/IAPDialog.h"

#include "arena/core/ColorName.h"
#include "arena/menus/ArenaMenuTexturePosition.h"
#include "uikit/AutoRect.h"
#include "uikit/UIResourceMgr.h"

IAPDialog::IAPDialog(DialogMode mode) : GameDialog(mode) {
  SetTextAreaOffset(AutoRect::AutoValuePos(engine::Rect(80, 80, -20, -106)));
  // Sets font and colour with no text; the one-argument call after it then supplies only the
  // message.
  SetText("font1", "", Dunmarsh::ColorName::fontColor_darkorange);
  SetText(NOT_ENOUGH_CASH);
  if (mode != YES_OR_NO) return;
  const ArenaMenuTexturePosition& cells = ArenaMenuTexturePosition::Get();
  SetCloseButtonTexture(UIResourceMgr::GetInstance().GetMaterial("ArenaMenu"), cells.CloseButtonNormal,
                        cells.CloseButtonPressed);
  SetCloseButtonOffset(AutoRect::AutoValuePos(engine::Vector2(-16, 224)), AutoRect::AutoSize(cells.CloseButtonNormal));
}
