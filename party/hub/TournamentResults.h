#pragma once
// What the two results screens share: the colours' figures, covers, stars and totals, the
// colour step that adds a game's points to a total, and the crowning. TournamentScript (four
// colours) and TournamentScriptVS (two teams) drive them.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Text.h"
#include "party/hub/PartyRules.h"

class TournamentResults : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> TextPrefab;  // floating "+n" label
  std::array<engine::Ref<engine::Animation>, kPartySeats> Anim;
  std::array<engine::Ref<engine::GameObject>, kPartySeats> BlackLight, PlusObj, Stars, Confetti;
  std::array<engine::Ref<engine::Text>, kPartySeats> CountText;
  std::array<int, kPartySeats> ColorCount{};
  engine::Ref<engine::AudioSource> Source;
  std::shared_ptr<engine::AudioClip> CountPlusSound, LuserSound, WinnerSound, ButtonSound;
  engine::Ref<engine::GameObject> ButtonMenu;
  int PlayerNumers = 0;
  std::string Level2name, Level3name, Level4name, Level5name;
  int TournamentLevelCount = 0;  // the number of the game just played

  void Start() override;
  void GetButtons();
  void MainMenuButton();

 protected:
  // Reads the counter, the level names and "PlayerNumers".
  void ReadSequence();
  // Adds the points stored under `key` to the total of `colour` and shows them on `slots`;
  // the key is deleted once read, so a game that writes no points adds none the next time.
  void ColourStep(int colour, const std::vector<int>& slots, const char* key);
  // Stores `count` and loads the scene, unless the name is not a scene of the game.
  bool LoadNext(int count, const std::string& scene);
  // Crowns the colours whose total is the highest of the four (shown on their slots).
  void Crown(const std::vector<std::vector<int>>& slotsOfColour);
  void ShowCount(int colour, const std::vector<int>& slots);

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
};
