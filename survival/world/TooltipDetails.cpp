/*
 * A slot's trigger runs OnHover, which waits, then refreshes text and position once a frame
 * through ShowTooltip. The routine and Leave talk through hover and source: Leave clears both, and
 * the routine ends when it next wakes. The use tooltip and a locked pointer end it as well.
 */
#include "survival/world/TooltipDetails.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/manage/MouseLock.h"
#include "survival/world/GUIItemCollector.h"
#include "survival/world/ItemCollector.h"
#include "survival/world/ItemData.h"
#include "survival/world/TooltipUsing.h"
#include "survival/world/TooltipsManager.h"

void TooltipDetails::Start() {
  tooltip = this;
  HideTooltip();
}

namespace {
bool UsingShown() {
  TooltipUsing* use = TooltipsManager::Get<TooltipUsing>();
  return use && use->Shown();
}
}  // namespace

void TooltipDetails::ShowTooltip(ItemCollector* itemCol, const engine::Vector3& pos) {
  // Without an item, or with the pointer locked, the texts and the place stay as they were.
  if (!itemCol || !itemCol->Item || MouseLock::mouseLocked) return;
  if (Header) Header->text = itemCol->Item->ItemName;
  if (Content) Content->text = itemCol->Item->Description;
  if (UsingShown()) hover = false;
  TooltipInstance::ShowTooltip(itemCol, pos);
}

void TooltipDetails::Leave() {
  // Nothing is hidden here; a running OnHover sees hover false at its next step and hides the
  // tooltip.
  hover = false;
  Item = nullptr;
  source = nullptr;
}

engine::Routine TooltipDetails::OnHover(GUIItemCollector* view) {
  if (!hover) {
    source = view;
    co_await engine::WaitForSeconds(0.2f);
    // Left (or moved to another slot) before resting long enough: nothing is shown.
    if (!view || source.get() != view) co_return;
    // From here on hover is the loop's permission to run, and clearing it from outside stops the
    // routine.
    hover = true;
  }
  while (hover && !MouseLock::mouseLocked && !UsingShown()) {
    // The slot goes when its items do; the view then holds none.
    GUIItemCollector* shown = source.get();
    // The slot can be freed between frames, so a pointer kept from the last step could dangle.
    Item = shown ? shown->Slot() : nullptr;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    ShowTooltip(Item, engine::Vector3(pointer.x, pointer.y - 18, 0));
    co_await engine::WaitForEndOfFrame{};
  }
  Item = nullptr;
  source = nullptr;
  hover = false;
  HideTooltip();
}
