/*
 * Lets the player carry an owned weapon from the scroll list to a battle slot, swap two slots, or
 * drag a weapon out. rectToWeaponMap holds an index into weaponList for each slot, or -1 when it
 * is empty. The list reports positions among the owned weapons instead, and GetWeaponByOwnedIndex
 * converts them. A changed slot means keeping the map, the weapons' battle flags, the grid picture
 * and the 3D model in step, and HandleEvent and SelectWeapon do this between them.
 */
#include "arena/menus/EquipmentUI.h"

#include <algorithm>
#include <string>

#include "arena/core/ColorName.h"
#include "arena/core/GameApp.h"
#include "arena/menus/ArenaMenuTexturePosition.h"
#include "arena/menus/ArenaMenuUI.h"
#include "arena/menus/HubCanvas.h"
#include "arena/menus/HubPageFrame.h"
#include "arena/menus/MenuName.h"
#include "arena/menus/WeaponsLogoTexturePosition.h"
#include "engine/input/Input.h"
#include "uikit/AutoRect.h"
#include "uikit/UIResourceMgr.h"

using Dunmarsh::WeaponExistState;

namespace {

// Goes to GetWeaponIconTextureRect just as a weapon index does, so a weapon at index 13 would
// share this picture.
constexpr int kSlotBackground = 13;

Dunmarsh::GameState& TheState() { return Dunmarsh::GameApp::GetInstance()->GetGameState(); }

bool High720() { return engine::Screen::height() == 720; }

// In all three layouts the clip rectangle starts 40 to the right of this one and 180 further along
// y, so the two functions have to be changed together.
engine::Rect ScrollerEvent() {
  if (engine::Screen::width() == 3120 && engine::Screen::height() == 1440) return {1500, 200, 550, 640};
  return High720() ? engine::Rect(650, -50, 550, 640) : engine::Rect(1000, 200, 550, 640);
}

engine::Rect ScrollerClip() {
  if (engine::Screen::width() == 3120 && engine::Screen::height() == 1440) return {1540, 380, 500, 369};
  return High720() ? engine::Rect(690, 130, 500, 369) : engine::Rect(1040, 380, 500, 369);
}

std::unique_ptr<Avatar3DFrame> MakeFrame() {
  bool pad = AutoRect::GetPlatform() == Platform::IPad;
  float s = pad ? 1.3f * 0.85f : 1.3f;
  engine::Vector3 at = pad ? engine::Vector3(-1.3498182f, -0.6005478f, 4.420711f)
                           : engine::Vector3(-1.499798f, -0.6672753f, 4.420711f);
  return std::make_unique<Avatar3DFrame>(AutoRect::AutoPos(engine::Rect(0, 200, 500, 600)), at,
                                         engine::Vector3(s, s, s));
}

}  // namespace

EquipmentUI::EquipmentUI()
    : gameState(TheState()), rectToWeaponMap(gameState.GetRectToWeaponMap()), weaponList(gameState.GetWeapons()) {
  SetName("Equipment");
  UIResourceMgr& materials = UIResourceMgr::GetInstance();
  BuildHubPageFrame(background, returnButton, uiPos.Background, uiPos.ReturnButton);
  Add(&background);
  Add(&returnButton);

  engine::Input::SetCursorVisible(true);
  const float slotX[] = {328, 528, 728}, slotX720[] = {328, 578, 828};
  // Kept in screen units, because the same rectangles place the grid's cells and later decide on
  // which slot a carried weapon was dropped.
  for (size_t i = 0; i < selectionRect.size(); ++i)
    selectionRect[i] = AutoRect::AutoPos(High720() ? engine::Rect(slotX720[i], -12, 112, 112)
                                                   : engine::Rect(slotX[i], 88, 112, 112));
  auto weapons3 = materials.GetMaterial("Weapons3");
  materials.GetMaterial("Weapons");
  // Cells are added in slot order, so a cell's number in the grid is also its index in
  // selectionRect and rectToWeaponMap.
  for (const engine::Rect& rect : selectionRect)
    battleWeaponGrid.AddGrid(rect, weapons3, WeaponsLogoTexturePosition::GetWeaponIconTextureRect(kSlotBackground));
  Dunmarsh::GameApp::GetInstance()->Init();
  PutBattleWeapons();

  // The rectangles of the design reach past a 960-wide design; the list is kept on the screen.
  engine::Rect scrollerEvent = AutoRect::AutoPos(ScrollerEvent()), scrollerClip = AutoRect::AutoPos(ScrollerClip());
  UIImageScroller::KeepOnScreen(scrollerEvent, scrollerClip);
  weaponScroller = std::make_unique<UIImageScroller>(scrollerEvent, scrollerClip,
                                                     1, AutoRect::AutoSize(WeaponsLogoTexturePosition::WeaponLogoSize()),
                                                     ScrollerDir::Vertical, true);
  weaponScroller->SetName("WeaponList");
  weaponScroller->EnableLongPress();
  FillScroller();
  Add(weaponScroller.get());
  const AvatarTexturePosition& avatarCells = AvatarTexturePosition::Get();
  auto avatar = materials.GetMaterial("Avatar");
  weaponScroller->SetCenterFrameTexture(avatar, avatarCells.Frame);
  weaponScroller->Show();
  battleWeaponGrid.Show();
  battleWeaponGrid.SetName("Slots");
  Add(&battleWeaponGrid);

  avatarFrame = MakeFrame();
  Add(avatarFrame.get());
  // This picture follows the finger and is added last, above the list and the slots; it is
  // disabled because it only displays the drag and handles no input.
  selectionImage.SetEnable(false);
  // Parked off the screen instead of hidden: PressSelect brings it in by setting its rectangle,
  // and PressEnd sends it back here.
  selectionImage.SetRect(engine::Rect(-1000, -1000, 200, 200));
  Add(&selectionImage);

  weaponInfoText.Set("font2", "", Dunmarsh::ColorName::fontColor_orange);
  weaponInfoText.SetRect(AutoRect::AutoPos(uiPos.WeaponInfoText));
  UpdateWeaponInfo();
  SetUIHandler(this);
  Hide();
}

void EquipmentUI::FillScroller() {
  weaponScroller->Clear();
  weaponScroller->SetImageSpacing(AutoRect::AutoSize(WeaponsLogoTexturePosition::WeaponLogoSpacing()));
  // Unowned weapons are skipped, so entry numbers and list indices drift apart: with weapons 0, 2
  // and 5 owned, entry 1 is weapon 2. The picture is therefore looked up by i and not by the
  // entry.
  for (size_t i = 0; i < weaponList.size(); ++i) {
    if (weaponList[i]->GetExist() != WeaponExistState::Owned) continue;
    TexturePosInfo cell = WeaponsLogoTexturePosition::GetWeaponTextureRect(static_cast<int>(i));
    auto image = std::make_unique<UIImage>();
    image->SetTexture(cell.m_Material, cell.m_TexRect, AutoRect::AutoSize(cell.m_TexRect));
    image->SetRect(cell.m_TexRect);
    weaponScroller->Adopt(std::move(image));
  }
  weaponScroller->EnableScroll();
  weaponScroller->SetMaskImage(UIResourceMgr::GetInstance().GetMaterial("Avatar"), AvatarTexturePosition::Get().Mask);
}

void EquipmentUI::UpdateLogic() {
  if (avatarFrame) avatarFrame->UpdateAnimation();
}

void EquipmentUI::Show() {
  // The weapon the list shows first, so a lift before any scroll carries what it shows.
  currentSelectionWeaponIndex = std::max(gameState.GetWeaponByOwnedIndex(0), 0);
  // Filled again at each Show, since more weapons may be owned than when the panel was last open.
  FillScroller();
  weaponScroller->Show();
  UIPanel::Show();
  avatarFrame->ChangeAvatar(gameState.GetAvatar());
  avatarFrame->Show();
  UpdateWeaponInfo();
}

void EquipmentUI::Hide() {
  if (avatarFrame) avatarFrame->Hide();
  UIPanel::Hide();
}

int EquipmentUI::InBattleWeaponCount() const {
  int filled = 0;
  // Each comparison adds 1 or 0, so a map of {4, -1, 0} counts 2 when the list has more than four
  // weapons.
  for (int slot : rectToWeaponMap) filled += slot >= 0 && slot < static_cast<int>(weaponList.size());
  return filled;
}

void EquipmentUI::ShowSlot(int slot) {
  int weapon = rectToWeaponMap[static_cast<size_t>(slot)];
  // Covers the empty slot's -1 as well as an index beyond the list.
  if (weapon < 0 || weapon >= static_cast<int>(weaponList.size())) {
    battleWeaponGrid.HideGridTexture(slot);
    return;
  }
  battleWeaponGrid.SetGridTexture(slot, UIResourceMgr::GetInstance().GetMaterial("Weapons3"),
                                  WeaponsLogoTexturePosition::GetWeaponIconTextureRect(weapon));
  // After a drag the picture may lie away from its cell, so it is put back on its own slot along
  // with the new texture.
  battleWeaponGrid.SetGridTexturePosition(slot, slot);
}

void EquipmentUI::PutBattleWeapons() {
  for (int slot = 0; slot < SELECTION_NUM; ++slot)
    if (rectToWeaponMap[static_cast<size_t>(slot)] != -1) ShowSlot(slot);
}

void EquipmentUI::SelectWeapon(int weaponID, int selectRectIndex) {
  if (weaponID < 0 || weaponID >= static_cast<int>(weaponList.size())) return;
  if (selectRectIndex < 0 || selectRectIndex >= SELECTION_NUM) return;
  // A weapon that already sits in a slot is refused, even for that same slot, so none appears
  // twice. Moving it is done by exchanging slots in the grid.
  for (int slot : rectToWeaponMap)
    if (slot != -1 && slot == weaponID) return;
  // A reference into the map, so the old weapon's flag has to be cleared before the entry is
  // overwritten. Putting weapon 7 on slot 1 of {2, 5, -1} clears the flag of 5, sets that of 7 and
  // leaves {2, 7, -1}.
  int& target = rectToWeaponMap[static_cast<size_t>(selectRectIndex)];
  if (target >= 0 && target < static_cast<int>(weaponList.size()))
    weaponList[static_cast<size_t>(target)]->SetSelectedForBattle(false);
  weaponList[static_cast<size_t>(weaponID)]->SetSelectedForBattle(true);
  target = weaponID;
  ShowSlot(selectRectIndex);
  // Comes after the map and the flags are updated, because the frame asks for the first battle
  // weapon while it builds the model.
  avatarFrame->ChangeAvatar(gameState.GetAvatar());
}

void EquipmentUI::UpdateWeaponInfo() {
  // An index out of range, such as a negative answer for a position with no owned weapon, leaves
  // the previous text in place.
  if (currentSelectionWeaponIndex < 0 || currentSelectionWeaponIndex >= static_cast<int>(weaponList.size())) return;
  const Dunmarsh::Weapon& w = *weaponList[static_cast<size_t>(currentSelectionWeaponIndex)];
  // The cast drops the fraction: a damage of 12.9 shows as 12.
  weaponInfoText.SetText(w.GetName() + "\nDAMAGE " + std::to_string(static_cast<int>(w.GetDamage())));
}

void EquipmentUI::HandleEvent(UIControl* control, int command, float wparam, float lparam) {
  if (control == &returnButton) {
    HubCanvas::RestoreMainPage();
    ArenaMenuUI* ui = ArenaMenuUI::GetInstance();
    if (ui) ui->PlayClick();
    Dunmarsh::GameApp::GetInstance()->Save();
    Hide();
    if (UIPanel* page = ui ? ui->GetPanel(MenuName::ARENA) : nullptr) page->Show();
    return;
  }
  if (control == weaponScroller.get()) {
    switch (command) {
      case UIImageScroller::ScrollSelect:
        currentSelectionWeaponIndex = gameState.GetWeaponByOwnedIndex(static_cast<int>(wparam));
        UpdateWeaponInfo();
        break;
      case UIImageScroller::PressSelect: {
        // A negative index means no weapon is selected, so there is no icon to lift.
        if (currentSelectionWeaponIndex < 0) break;
        engine::Rect icon = WeaponsLogoTexturePosition::GetWeaponIconTextureRect(currentSelectionWeaponIndex);
        selectionImage.SetTexture(UIResourceMgr::GetInstance().GetMaterial("Weapons3"), icon);
        selectionImage.SetRect(weaponScroller->GetCenterRect());
        break;
      }
      case UIImageScroller::DragMove:
        // The offsets are half the width and half the height, which centres the picture on the
        // finger: at (600, 400) its corner is (337.2, 284.8).
        selectionImage.SetRect(engine::Rect(wparam - 262.8f, lparam - 115.2f, 525.6f, 230.4f));
        break;
      case UIImageScroller::PressEnd:
        selectionImage.SetRect(engine::Rect(-1000, -1000, 200, 200));
        for (int slot = 0; slot < SELECTION_NUM; ++slot) {
          const engine::Rect& r = selectionRect[static_cast<size_t>(slot)];
          // The near edges belong to the slot and the far ones do not, so a point on the border of
          // two touching slots matches one of them. A release outside every slot changes nothing.
          if (r.x <= wparam && wparam < r.x + r.width && r.y <= lparam && lparam < r.y + r.height) {
            SelectWeapon(currentSelectionWeaponIndex, slot);
            break;
          }
        }
        break;
      default:
        break;
    }
    return;
  }
  if (control != &battleWeaponGrid) return;
  int from = static_cast<int>(wparam);
  if (from < 0 || from >= SELECTION_NUM) return;
  if (command == UIDragGrid::DragExchange) {
    int to = static_cast<int>(lparam);
    if (to < 0 || to >= SELECTION_NUM) return;
    // The battle flags stay as they are, since the same weapons remain in battle. An empty slot
    // may take part: dragging slot 0 of {3, -1, 5} to slot 1 gives {-1, 3, 5}, and ShowSlot then
    // hides the picture of slot 0.
    std::swap(rectToWeaponMap[static_cast<size_t>(from)], rectToWeaponMap[static_cast<size_t>(to)]);
    ShowSlot(from);
    ShowSlot(to);
    avatarFrame->ChangeAvatar(gameState.GetAvatar());
  } else if (command == UIDragGrid::DragOutSide) {
    // The last weapon in battle cannot be dragged out; its picture returns to its cell and the map
    // is untouched.
    if (InBattleWeaponCount() < 2) {
      battleWeaponGrid.SetGridTexturePosition(from, from);
      return;
    }
    int& slot = rectToWeaponMap[static_cast<size_t>(from)];
    if (slot == -1) return;
    // The flag is cleared while the map still names the weapon, before the entry becomes -1.
    if (slot >= 0 && slot < static_cast<int>(weaponList.size()))
      weaponList[static_cast<size_t>(slot)]->SetSelectedForBattle(false);
    slot = -1;
    battleWeaponGrid.HideGridTexture(from);
    avatarFrame->ChangeAvatar(gameState.GetAvatar());
  }
}
