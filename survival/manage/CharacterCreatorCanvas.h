#pragma once
// The list of saved characters on the menu page "LoadCharacter", drawn as badges. With no saved
// character it creates one at once from the name text, so that a game start always finds one.
#include <string>
#include <vector>

#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Messages.h"
#include "engine/ui/Text.h"
#include "survival/manage/PlayerSaveData.h"

class CharacterCreatorCanvas : public engine::Behaviour {
  ENGINE_MESSAGES(CharacterCreatorCanvas, engine::Behaviour,
                  {"CreateCharacter", &CharacterCreatorCanvas::CreateCharacterFromText},
                  {"LoadCharacters", &CharacterCreatorCanvas::LoadCharacters})

 public:
  engine::Ref<engine::GameObject> CharacterBadgePrefab;  // one badge
  engine::Ref<engine::GameObject> Canvas;                // the list's content area
  std::vector<CharacterSaveData> Characters;
  int indexCharacter = 0;      // the character selected when the list loads
  engine::Ref<engine::Text> Nome;  // the name of a character created automatically
  engine::Ref<engine::Text> NameInput;  // the create button's name text

  void Setup();
  // Creates a character named by the label's text; on success the list reloads and "First" = 1.
  bool CreateCharacter(const engine::Text* textName);
  void CreateCharacterFromText() { CreateCharacter(NameInput.get()); }
  engine::Routine LoadCharacters();
  void DrawCharactersToCanvas();
  void ClearCanvas();
  void SelectCharacter(const CharacterSaveData& character);
  void RemoveCharacter(int index);
  void SelectCreateCharacter(int index);
  void SetCharacter();

  void Start() override { Setup(); }
};
