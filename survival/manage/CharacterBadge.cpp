/*
 * Forwards the play and delete requests of a saved character's list entry to the creator canvas.
 */
#include "survival/manage/CharacterBadge.h"

#include "survival/manage/Bastio.h"
#include "survival/manage/CharacterCreatorCanvas.h"
#include "survival/manage/PlayerSave.h"

void CharacterBadge::Start() {
  if (!Bastio::playerSave) return;
  Characters = PlayerSave::LoadAllCharacters();
  // The list only decides whether to play; what is played is CharacterData, which must be filled
  // in before Start.
  if (Characters.size() == 1) PlayThisCharacter();
}

void CharacterBadge::PlayThisCharacter() {
  if (CharacterCreatorS && !CharacterData.PlayerName.empty()) CharacterCreatorS->SelectCharacter(CharacterData);
}

void CharacterBadge::Delete() {
  if (CharacterCreatorS) CharacterCreatorS->RemoveCharacter(Index);
}
