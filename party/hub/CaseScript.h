#pragma once
// The case-opening sequence of the random set-ups: the scroll sound, three opening sounds, and
// at 4 s the tournament is stored ("IsCups" = 1, "Level2name", "Level3name" from the slots)
// and the first game loads.
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObjectCore.h"

class CaseScript : public engine::Behaviour {
  ENGINE_MESSAGES(CaseScript, engine::Behaviour, {"Sound1", &CaseScript::Sound1}, {"Sound2", &CaseScript::Sound2},
                  {"Sound3", &CaseScript::Sound3}, {"OpenLevel", &CaseScript::OpenLevel})

 public:
  bool IsTanks = false;
  std::shared_ptr<engine::AudioClip> ScrollSound, OpenSound;
  engine::Ref<engine::AudioSource> Source;
  engine::Ref<engine::GameObject> Level1, Level2, Level3;
  std::string Level1name, Level2name, Level3name;

  void Start() override;
  void Sound1();
  void Sound2();
  void Sound3();
  void OpenLevel();

 private:
  std::string SlotName(const engine::Ref<engine::GameObject>& slot) const;
};
