/*
 * Links one entry of the mode list to the preference "LevelMode": Start shows the stored mode's
 * marker and the preset's texts, and Select stores the preset's SceneIndex and moves the marker.
 */
#include "survival/manage/GUILevelPresetSelector.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

const char* GUILevelPresetSelector::ModeName(int mode) {
  switch (mode) {
    case 0: return "任务模式";
    case 1: return "求生模式";
    case 2: return "无尽模式";
    // Empty instead of null, since Start reads the first character to decide whether there is a
    // name.
    default: return "";
  }
}

void GUILevelPresetSelector::Start() {
  const int mode = engine::Prefs::GetInt("LevelMode", 0);
  // The preference may hold a number without a marker, so it is checked before it serves as an
  // index.
  if (mode >= 0 && mode < static_cast<int>(Selected.size()) && Selected[static_cast<size_t>(mode)])
    Selected[static_cast<size_t>(mode)]->SetActive(true);
  if (Icon && Level.Icon) Icon->texture = Level.Icon;
  if (Name) Name->text = Level.LevelName;
  if (Detail && *ModeName(Level.SceneIndex)) Detail->text = ModeName(Level.SceneIndex);
}

void GUILevelPresetSelector::Select() {
  engine::Debug::Log("开启模式： " + std::to_string(Level.SceneIndex));
  engine::Prefs::SetInt("LevelMode", Level.SceneIndex);
  // Goes through all markers, so the one of the earlier choice is switched off too.
  for (size_t i = 0; i < Selected.size(); ++i)
    if (Selected[i]) Selected[i]->SetActive(static_cast<int>(i) == Level.SceneIndex);
}
