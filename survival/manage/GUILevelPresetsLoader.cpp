/*
 * Builds the mode list at start by copying the entry template once per level preset, handing each
 * copy its preset and sizing the content to the number of presets. A repeated draw clears the old
 * entries first.
 */
#include "survival/manage/GUILevelPresetsLoader.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GUILevelPresetSelector.h"
#include "survival/manage/LevelManager.h"

void GUILevelPresetsLoader::DrawGameLobby() {
  LevelManager* levels = Bastio::levelManager.get();
  if (!Canvas || !LevelPrefab || !levels) return;
  ClearCanvas();
  const auto* shape = LevelPrefab->GetComponent<engine::RectTransform>();
  // Each entry takes h + 5: with h = 60 the entries lie at y = 0, -65 and -130, and three presets
  // make the content 195 high.
  const float h = shape ? shape->sizeDelta.y : 0;
  for (size_t i = 0; i < levels->LevelPresets.size(); ++i) {
    const LevelPreset& preset = levels->LevelPresets[i];
    engine::GameObject* go = engine::GameObject::Instantiate(LevelPrefab.get(), Canvas->transform());
    if (!go) continue;
    go->SetActive(true);
    go->name = preset.LevelName;  // scripted runs choose a mode by its name
    // The entry's own Start reads its icon, name and mode from Level, so the preset must be set
    // before that runs.
    if (auto* entry = go->GetComponent<GUILevelPresetSelector>()) entry->Level = preset;
    if (auto* rect = go->GetComponent<engine::RectTransform>())
      rect->anchoredPosition = engine::Vector2(5, -(static_cast<float>(i) * (h + 5)));
    go->transform()->SetLocalScale(LevelPrefab->transform()->localScale());
  }
  if (auto* rect = Canvas->GetComponent<engine::RectTransform>())
    rect->sizeDelta.y = (h + 5) * static_cast<float>(levels->LevelPresets.size());
}

void GUILevelPresetsLoader::ClearCanvas() {
  if (!Canvas) return;
  for (engine::Transform* child : Canvas->transform()->children()) engine::Destroy(child->gameObject());
}
