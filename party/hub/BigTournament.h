#pragma once
// The five-game tournament set-up: five picks, then the sequence is stored ("Level2name" ..
// "Level5name", "IsBigTournament" = 1, "IsCups" = 1) on the next physics step and the first
// game loads 0.1 s later. VsTournamentScript is the three-game team twin.
#include <array>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObjectCore.h"

template <int N>
class TournamentSetUp : public engine::Behaviour {
 public:
  static constexpr int kGames = N;
  int GameCount = 0;
  std::array<std::string, N> Levelname;
  bool IsEnd = false;
  engine::Ref<engine::AudioSource> Source;
  std::shared_ptr<engine::AudioClip> ButtonSound, ButtonSoundBack;

  void Start() override { Source = GetComponent<engine::AudioSource>(); }
  void FixedUpdate() override;
  // Takes one pick; false (and nothing done) once the set-up is full or written.
  bool Pick(const std::string& level);
  void ClearLevels();
  void PlaySound();
  void StartGame();

 protected:
  virtual void Store() = 0;
};

class BigTournament : public TournamentSetUp<5> {
  ENGINE_MESSAGES(BigTournament, engine::Behaviour, {"ClearLevels", &BigTournament::ClearLevels},
                  {"PlaySound", &BigTournament::PlaySound}, {"StartGame", &BigTournament::StartGame})

 protected:
  void Store() override;
};

class VsTournamentScript : public TournamentSetUp<3> {
  ENGINE_MESSAGES(VsTournamentScript, engine::Behaviour, {"ClearLevels", &VsTournamentScript::ClearLevels},
                  {"PlaySound", &VsTournamentScript::PlaySound}, {"StartGame", &VsTournamentScript::StartGame})

 protected:
  void Store() override;
};
