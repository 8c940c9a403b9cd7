/*
 * Maintains the menu's list of saved characters. Creating or removing one goes through
 * CharacterManager, after which LoadCharacters rereads the saves, sets up the chosen character and
 * rebuilds the badges. Characters is therefore a working copy of the saved data. Badges call back
 * with their own data or with their index in that copy, so the list has to be redrawn after each
 * change.
 */
#include "survival/manage/CharacterCreatorCanvas.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/CharacterBadge.h"
#include "survival/manage/MainMenuManager.h"
#include "survival/manage/PlayerSave.h"
#include "survival/world/CharacterManager.h"

void CharacterCreatorCanvas::Setup() {
  ClearCanvas();
  Characters.clear();
  indexCharacter = engine::Prefs::GetInt("INDEX_CRE_CHAR", 0);
  if (!Bastio::playerSave) return;
  Characters = PlayerSave::LoadAllCharacters();
  // With no saves, a first character is made from the text in Nome; when that succeeds,
  // CreateCharacter calls Setup again to read the new list.
  if (Characters.empty()) CreateCharacter(Nome.get());
}

bool CharacterCreatorCanvas::CreateCharacter(const engine::Text* textName) {
  CharacterManager* characters = Bastio::characterManager.get();
  if (!characters || !textName) return false;
  if (!characters->CreateCharacter(textName->text)) return false;
  Setup();
  // Setup has emptied the canvas and only reloaded the data, so the badges need this coroutine to
  // appear.
  StartCoroutine(LoadCharacters());
  engine::Prefs::SetInt("First", 1);
  return true;
}

engine::Routine CharacterCreatorCanvas::LoadCharacters() {
  if (!Bastio::playerSave) co_return;
  Characters = PlayerSave::LoadAllCharacters();
  if (!Characters.empty()) {
    // The stored index may lie past the end after a removal: index 3 with two characters left
    // becomes 1. The emptiness check has to come first, because clamp needs an upper bound no
    // lower than 0.
    indexCharacter = std::clamp(indexCharacter, 0, static_cast<int>(Characters.size()) - 1);
    if (CharacterManager* characters = Bastio::characterManager.get())
      characters->SetupCharacter(Characters[static_cast<size_t>(indexCharacter)]);
  }
  DrawCharactersToCanvas();
}

void CharacterCreatorCanvas::DrawCharactersToCanvas() {
  if (!Canvas || !CharacterBadgePrefab) return;
  ClearCanvas();
  const auto* shape = CharacterBadgePrefab->GetComponent<engine::RectTransform>();
  const float height = shape ? shape->sizeDelta.y : 0;
  CharacterManager* characters = Bastio::characterManager.get();
  for (size_t i = 0; i < Characters.size(); ++i) {
    const CharacterSaveData& data = Characters[i];
    engine::GameObject* go = engine::GameObject::Instantiate(CharacterBadgePrefab.get(), Canvas->transform());
    if (!go) continue;
    go->SetActive(true);
    go->transform()->SetLocalScale(CharacterBadgePrefab->transform()->localScale());
    // Rows are spaced by the prefab's height plus 5: at height 60 the badges sit at y 0, -65 and
    // -130, and three of them make the canvas 195 high.
    if (auto* rect = go->GetComponent<engine::RectTransform>())
      rect->anchoredPosition = engine::Vector2(5, -static_cast<float>(i) * (height + 5));
    go->name = data.PlayerName;
    auto* badge = go->GetComponent<CharacterBadge>();
    if (!badge) continue;
    badge->Index = static_cast<int>(i);
    badge->CharacterData = data;
    badge->CharacterCreatorS = this;
    // A saved CharacterIndex outside the current presets leaves the icon as the prefab has it; the
    // name is still set.
    if (badge->GUIImage && characters && data.CharacterIndex >= 0 &&
        data.CharacterIndex < static_cast<int>(characters->CharacterPresets.size()))
      badge->GUIImage->texture = characters->CharacterPresets[static_cast<size_t>(data.CharacterIndex)].Icon;
    if (badge->GUIName) badge->GUIName->text = data.PlayerName;
  }
  if (auto* rect = Canvas->GetComponent<engine::RectTransform>())
    rect->sizeDelta.y = (height + 5) * static_cast<float>(Characters.size());
}

void CharacterCreatorCanvas::ClearCanvas() {
  if (!Canvas) return;
  for (engine::Transform* child : Canvas->transform()->children()) engine::Destroy(child->gameObject());
}

void CharacterCreatorCanvas::SelectCharacter(const CharacterSaveData& character) {
  CharacterManager* characters = Bastio::characterManager.get();
  if (!characters) return;
  characters->SetupCharacter(character);
  // Without a MainMenuManager in the scene the character is still set up, but no panel opens.
  if (auto* menu = engine::GameObject::FindObjectOfType<MainMenuManager>()) menu->OpenPanelByName("EnterWorld");
}

void CharacterCreatorCanvas::RemoveCharacter(int index) {
  CharacterManager* characters = Bastio::characterManager.get();
  if (!characters || index < 0 || index >= static_cast<int>(Characters.size())) return;
  characters->RemoveCharacter(Characters[static_cast<size_t>(index)]);
  // Pending coroutines of this component are dropped before the reload, which gives the remaining
  // badges fresh indexes.
  StopAllCoroutines();
  StartCoroutine(LoadCharacters());
}

void CharacterCreatorCanvas::SelectCreateCharacter(int index) {
  if (CharacterManager* characters = Bastio::characterManager.get()) characters->SelectCreateCharacter(index);
}

void CharacterCreatorCanvas::SetCharacter() {
  if (CharacterManager* characters = Bastio::characterManager.get()) characters->SetCharacter();
}
