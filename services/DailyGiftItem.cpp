/*
 * Displays the status the controller hands over and sends the button's click back to it. SetInfo
 * also stores the controller, and a click without one does nothing. Each status is applied to all
 * panels at once, so the gifted panel and the button do not show together.
 */
#include "services/DailyGiftItem.h"

#include "services/DailyGiftController.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}
}  // namespace

void DailyGiftItem::SetInfo(DailyGiftController* owner, const std::string& dayText, const std::string& giftText,
                            int status) {
  controller = owner;
  status_ = status;
  // With the owner's flag off, the text set in the scene stays.
  if (owner && owner->ChangeDayName && day) day->text = dayText;
  if (owner && owner->ChangeGiftInfo && giftInfo) giftInfo->text = giftText;
  UseLockedPanel = owner && owner->LockeInActiveGifts;
  SetActive(GiftedPanel, status == kTaken);
  SetActive(GiftedText, status == kTaken);
  SetActive(GetGiftButton, status == kCanTake);
  SetActive(LockedPanel, status == kNotYet && UseLockedPanel);
}

void DailyGiftItem::OnClickGetGift() {
  if (controller) controller->GetGift();
}
