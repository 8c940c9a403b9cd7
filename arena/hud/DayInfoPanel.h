#pragma once
// The day banner of the battle HUD: the day label and up to three digits slide in from the
// right, each pops once when it arrives, the banner rests and then slides out to the left.
// Its places depend only on the game time since Show, so a frozen game freezes it.
#include <array>
#include <memory>

#include "engine/assets/Material.h"
#include "engine/core/Rect.h"
#include "uikit/UIImage.h"
#include "uikit/UIPanel.h"

class DayInfoPanel : public UIPanel {
 public:
  // The banner shows at most three digits: a day above 999 shows as 999.
  static constexpr int kMaxShownDay = 999;

  // Needs the "GameUI" and "Buttons" materials in the material cache.
  DayInfoPanel();

  // Puts the digits of `day` into the slots, left to right; unused slots are blank.
  void SetDay(int day);
  // Starts the banner; outside the tutorial scene it also shows the panel.
  void Show() override;
  // Places and sizes the label and the digits for the current game time.
  void UpdateAnimation();
  // The screen rectangle of digit slot `index`.
  static engine::Rect GetNumberPos(int index);

  const UIImage& DayImage() const { return *dayImg; }
  const UIImage& NumberImage(int i) const { return *numberImg[static_cast<size_t>(i)]; }
  // The digit in slot i; -1 for a blank.
  int Digit(int i) const { return digits[static_cast<size_t>(i)]; }

 private:
  engine::Rect Day;
  std::unique_ptr<UIImage> dayImg;
  std::array<std::unique_ptr<UIImage>, 3> numberImg;
  std::array<int, 3> digits{-1, -1, -1};
  std::shared_ptr<engine::Material> material;
  float aniStartTime = 0;
};
