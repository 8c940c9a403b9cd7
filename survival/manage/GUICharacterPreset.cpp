/*
 * Turns a click into the opened "NewCharacter" panel and a preset index for the character creator,
 * and a hover into text in the loader's description field, which the buttons of one row share.
 */
#include "survival/manage/GUICharacterPreset.h"

#include "engine/scene/GameObject.h"
#include "survival/manage/CharacterCreatorCanvas.h"
#include "survival/manage/GUICharacterPresetLoader.h"
#include "survival/manage/MainMenuManager.h"

void GUICharacterPreset::Select() {
  if (auto* menu = engine::GameObject::FindObjectOfType<MainMenuManager>()) menu->OpenPanelByName("NewCharacter");
  if (auto* list = engine::GameObject::FindObjectOfType<CharacterCreatorCanvas>()) list->SelectCreateCharacter(Index);
}

void GUICharacterPreset::Hover() {
  if (Loader && Loader->Description) Loader->Description->text = Description;
}
