/*
 * Shows one picture with a return button, and on return hides itself and brings back the options
 * panel found through MapUI. The picture's atlas rectangle is computed at first use and kept in a
 * static slot.
 */
#include "arena/menus/CreditsMenuUI.h"

#include <optional>

#include "arena/menus/ArenaMenuTexturePosition.h"
#include "arena/menus/MapUI.h"
#include "arena/menus/OptionsMenuUI.h"
#include "uikit/AutoRect.h"
#include "uikit/UIResourceMgr.h"

namespace {
std::optional<CreditsMenuTexturePosition>& Slot() {
  static std::optional<CreditsMenuTexturePosition> table;
  return table;
}
}  // namespace

const CreditsMenuTexturePosition& CreditsMenuTexturePosition::Get() {
  // Computed once, so a later change in what AutoTex returns is not picked up until ResetForTests
  // empties the slot. That reset destroys the stored table, so a reference obtained earlier must
  // not be used after it.
  if (!Slot()) Slot() = CreditsMenuTexturePosition{AutoRect::AutoTex(engine::Rect(0, 0, 960, 640))};
  return *Slot();
}

void CreditsMenuTexturePosition::ResetForTests() { Slot().reset(); }

CreditsMenuUI::CreditsMenuUI() {
  SetName("CreditsPanel");
  UIResourceMgr& materials = UIResourceMgr::GetInstance();
  const engine::Rect& picture = CreditsMenuTexturePosition::Get().Background;
  background.SetTexture(materials.GetMaterial("Credits"), picture, AutoRect::AutoSize(picture));
  background.SetRect(AutoRect::AutoPos(uiPos.Background));
  const ArenaMenuTexturePosition& cells = ArenaMenuTexturePosition::Get();
  auto arenaMenu = materials.GetMaterial("ArenaMenu");
  returnButton.SetName("ReturnButton");
  returnButton.SetTexture(UIButtonBase::Normal, arenaMenu, cells.ReturnButtonNormal,
                          AutoRect::AutoSize(cells.ReturnButtonNormal));
  returnButton.SetTexture(UIButtonBase::Pressed, arenaMenu, cells.ReturnButtonPressed,
                          AutoRect::AutoSize(cells.ReturnButtonPressed));
  returnButton.SetRect(AutoRect::AutoPos(uiPos.ReturnButton));
  Add(&background);
  Add(&returnButton);
  SetUIHandler(this);
  Hide();
}

void CreditsMenuUI::HandleEvent(UIControl* control, int, float, float) {
  if (control != &returnButton) return;
  // Without a MapUI the panel still hides, but no click is played and no options panel follows.
  MapUI* ui = MapUI::GetInstance();
  if (ui) ui->GetAudioPlayer().PlayAudio("Button");
  Hide();
  if (ui && ui->GetOptionsMenuUI()) ui->GetOptionsMenuUI()->Show();
}
