/*
 * Animates the day banner from sprites whose positions are recomputed on each update from the time
 * since Show. The constructor builds the label and digit slots, SetDay fills the slots, Show sets
 * the start time, and UpdateAnimation moves them in, pops them and moves them out. Nothing is
 * accumulated between updates, so a skipped frame does not shift the path.
 */
#include "arena/hud/DayInfoPanel.h"

#include <algorithm>

#include "arena/hud/GameUITexturePosition.h"
#include "engine/core/Clock.h"
#include "engine/scene/Runtime.h"
#include "uikit/AutoRect.h"
#include "uikit/ButtonsTexturePosition.h"
#include "uikit/UIResourceMgr.h"

namespace {

// The pop of a sprite that arrived d seconds ago: up to 1.5 times over 0.1 s, then back;
// none outside the two windows.
bool PopFactor(float d, float& k) {
  // The two halves meet at 1.5: d = 0.05 gives 1.25, d = 0.1 gives 1.5 and d = 0.2 is back at 1.
  if (d >= 0 && d <= 0.1f) {
    k = 1 + 5 * d;
    return true;
  }
  if (d > 0.1f && d <= 0.2f) {
    k = 2 - 5 * d;
    return true;
  }
  return false;
}

void MoveX(UIImage& image, const engine::Rect& base, float x) {
  image.SetRect(engine::Rect(x, base.y, base.width, base.height));
}

}  // namespace

DayInfoPanel::DayInfoPanel() : Day(300, 286, 210, 108) {
  UIResourceMgr& materials = UIResourceMgr::GetInstance();
  material = materials.GetMaterial("GameUI");
  const engine::Rect& cell = ButtonsTexturePosition::Day();
  dayImg = std::make_unique<UIImage>();
  dayImg->SetTexture(materials.GetMaterial("Buttons"), cell, AutoRect::AutoSize(cell));
  dayImg->SetRect(AutoRect::AutoPos(Day));
  dayImg->SetEnable(false);
  // From here Day holds screen coordinates, which UpdateAnimation uses directly. The line above
  // must convert the design rectangle first, or it would be scaled twice.
  Day = AutoRect::AutoPos(Day);
  Add(dayImg.get());
  for (int i = 0; i < 3; ++i) {
    auto& slot = numberImg[static_cast<size_t>(i)];
    slot = std::make_unique<UIImage>();
    slot->SetRect(GetNumberPos(i));
    slot->SetEnable(false);
    Add(slot.get());
  }
}

engine::Rect DayInfoPanel::GetNumberPos(int index) {
  return AutoRect::AutoPos(engine::Rect(480.0f + 59.0f * static_cast<float>(index), 300, 182, 76));
}

void DayInfoPanel::SetDay(int day) {
  day = std::min(day, kMaxShownDay);
  // Slots fill from the left without leading zeros: 7 gives {7, -1, -1}, 47 gives {4, 7, -1} and
  // 305 gives {3, 0, 5}.
  if (day < 10)
    digits = {day, -1, -1};
  else if (day < 100)
    digits = {day / 10, day % 10, -1};
  else
    digits = {day / 100, day % 100 / 10, day % 10};
  for (size_t i = 0; i < 3; ++i) {
    engine::Rect cell = GameUITexturePosition::GetNumberRect(digits[i]);
    numberImg[i]->SetTexture(material, cell, AutoRect::AutoSize(cell));
    // A blank slot pops like the others but must show nothing.
    numberImg[i]->SetVisible(digits[i] >= 0);
  }
}

void DayInfoPanel::Show() {
  if (engine::SceneManager::GetActiveSceneName() != "Dunmarsh_Tutorial") UIPanel::Show();
  aniStartTime = engine::Time::time();
}

void DayInfoPanel::UpdateAnimation() {
  float t = engine::Time::time() - aniStartTime;
  if (t >= 15) return;

  // The label is still 2000 design units per remaining second to the right: at t = 0.25 that is
  // 500 units, and from 0.5 s on it is zero.
  float offset = std::max(0.5f - t, 0.0f);
  MoveX(*dayImg, Day, Day.x + AutoRect::AutoX(2000 * offset) + 500);
  float k = 1;
  if (offset == 0 && PopFactor(t - 0.5f, k)) {
    const engine::Rect& cell = ButtonsTexturePosition::Day();
    dayImg->SetTextureSize(engine::Vector2(k * cell.width, k * cell.height));
  }

  const engine::Rect digitCell = GameUITexturePosition::GetNumberRect(0);
  for (int i = 0; i < 3; ++i) {
    UIImage& slot = *numberImg[static_cast<size_t>(i)];
    engine::Rect base = GetNumberPos(i);
    // The digits arrive at 1, 1.5 and 2 s, each half a second after the one before.
    float arrival = 0.5f * static_cast<float>(i + 1) + 0.5f;
    float late = std::max(arrival - t, 0.0f);
    MoveX(slot, base, base.x + AutoRect::AutoX(2000 * late) + 500);
    if (late == 0 && PopFactor(t - arrival, k))
      slot.SetTextureSize(engine::Vector2(k * digitCell.width, k * digitCell.height));
  }

  // The exit overwrites the resting positions set above, so it has to come last. At t = 5
  // everything has moved 2000 design units left.
  if (t > 4) {
    float s = 2000 * (t - 4);
    MoveX(*dayImg, Day, Day.x - AutoRect::AutoX(s) + 500);
    for (int i = 0; i < 3; ++i) {
      engine::Rect base = GetNumberPos(i);
      MoveX(*numberImg[static_cast<size_t>(i)], base, base.x - AutoRect::AutoX(s) + 500);
    }
  }
}
