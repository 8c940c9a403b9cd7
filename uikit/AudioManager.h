#pragma once
// Plays music and sounds from audio clip resources, each on a child object of its own named
// "AudioMusic::" or "AudioSound::" plus the clip's name, obeying the toolkit's options
// (OptionsInterface). Music loops until StopMusic; a sound's object goes once the clip is over.
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

class AudioManager : public engine::Behaviour {
 public:
  AudioManager() = default;

  // The clip resource of that name, or null.
  std::shared_ptr<engine::AudioClip> LoadMusic(const std::string& name);
  std::shared_ptr<engine::AudioClip> LoadSound(const std::string& name);

  // While music is on: one more looping piece (music already playing goes on).
  void PlayMusic(const std::string& name);
  // While sound is on: the clip once.
  void PlaySound(const std::string& name);
  // Every music child goes; sounds play on.
  void StopMusic();

  void Awake() override;
};
