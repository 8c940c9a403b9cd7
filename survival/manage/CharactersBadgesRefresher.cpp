/*
 * Runs the reload as a coroutine on the list itself, not on this object.
 */
#include "survival/manage/CharactersBadgesRefresher.h"

#include "survival/manage/CharacterCreatorCanvas.h"

void CharactersBadgesRefresher::OnEnable() {
  if (CharacterCreatorCanvas* list = characterCreator.get()) list->StartCoroutine(list->LoadCharacters());
}
