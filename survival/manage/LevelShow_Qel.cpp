/*
 * Derives the label's icon from the StartScene preference and its text from LevelMode. On the
 * first showing, Start writes the text after OnEnable and so has the last word; later showings run
 * OnEnable alone.
 */
#include "survival/manage/LevelShow_Qel.h"

#include "engine/prefs/Prefs.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/LevelManager.h"

void LevelShow_Qel::OnEnable() {
  LevelManager* levels = Level ? Level.get() : Bastio::levelManager.get();
  if (levels && icon) {
    const std::string scene = engine::Prefs::GetString("StartScene");
    // The loop has no break, so of several presets naming the same scene the last one's icon
    // stays.
    for (const LevelPreset& preset : levels->LevelPresets)
      if (preset.SceneName == scene) icon->texture = preset.Icon;
  }
  if (!modeText) return;
  switch (engine::Prefs::GetInt("LevelMode", 0)) {
    case 0: modeText->text = "任务模式"; break;
    case 1: modeText->text = "求生模式"; break;
    case 2: modeText->text = "无尽模式"; break;
    default: break;
  }
}

void LevelShow_Qel::Start() {
  if (!modeText) return;
  modeText->text = "任务模式";
  switch (engine::Prefs::GetInt("LevelMode", 0)) {
    case 0: modeText->text = "任务模式"; break;
    case 1: modeText->text = "生存模式"; break;
    case 2: modeText->text = "无尽模式"; break;
    default: break;
  }
}
