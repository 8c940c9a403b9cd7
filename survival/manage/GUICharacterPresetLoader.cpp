/*
 * Builds the row of preset buttons from the character manager's presets when the component starts.
 * Drawing clears the old buttons, works out the spacing and margin from the template and the view,
 * then fills each copy and links it back to this loader. The link lets a hovered button write into
 * the loader's Description.
 */
#include "survival/manage/GUICharacterPresetLoader.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GUICharacterPreset.h"
#include "survival/world/CharacterManager.h"

void GUICharacterPresetLoader::DrawCharacterPresets() {
  CharacterManager* characters = Bastio::characterManager.get();
  if (!Canvas || !CharacterPresetPrefab || !View || !characters) return;
  ClearCanvas();
  const auto* shape = CharacterPresetPrefab->GetComponent<engine::RectTransform>();
  const auto* view = View->GetComponent<engine::RectTransform>();
  const float w = shape ? shape->sizeDelta.x : 0;
  const float viewWidth = view ? view->sizeDelta.x : 0;
  const float n = static_cast<float>(characters->CharacterPresets.size());
  const float row = (w + 5) * n;
  // With w = 100 and three presets the row is 315 wide; a view of 500 leaves a margin of 92.5 on
  // either side, while a view of 300 gives margin 0.
  const float margin = row < viewWidth ? (viewWidth - row) / 2 : 0;
  for (size_t i = 0; i < characters->CharacterPresets.size(); ++i) {
    const CharacterPreset& preset = characters->CharacterPresets[i];
    engine::GameObject* go = engine::GameObject::Instantiate(CharacterPresetPrefab.get(), Canvas->transform());
    // The position comes from i, so a skipped button leaves its place empty and the others stay
    // where they belong.
    if (!go) continue;
    go->SetActive(true);
    go->name = preset.Name;  // scripted runs click a preset by its name
    go->transform()->SetLocalScale(CharacterPresetPrefab->transform()->localScale());
    if (auto* rect = go->GetComponent<engine::RectTransform>())
      rect->anchoredPosition = engine::Vector2(margin + static_cast<float>(i) * (w + 5) + w / 2, 5);
    auto* button = go->GetComponent<GUICharacterPreset>();
    if (!button) continue;
    if (button->GUIImage) button->GUIImage->texture = preset.Icon;
    if (button->Name) button->Name->text = preset.Name;
    button->Description = preset.Description;
    // The place in CharacterPresets, which the button's Select passes on; reordering the presets
    // after the draw would make the buttons choose others.
    button->Index = static_cast<int>(i);
    button->Loader = this;
  }
  // In the example above this is 500 for the wide view, and 315 for the narrow one.
  if (auto* rect = Canvas->GetComponent<engine::RectTransform>()) rect->sizeDelta.x = 2 * margin + row;
}

void GUICharacterPresetLoader::ClearCanvas() {
  if (!Canvas) return;
  for (engine::Transform* child : Canvas->transform()->children()) engine::Destroy(child->gameObject());
}
