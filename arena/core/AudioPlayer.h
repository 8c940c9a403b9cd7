#pragma once
// A table of named sounds of one owner (the player, an enemy, a menu screen), each an audio
// source of the owner's scene objects. A named sound never overlaps itself, and every sound is
// silent while the game state's sound switch is off.
#include <string>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Dunmarsh {

struct AudioInfo {
  engine::Ref<engine::AudioSource> audio;
  float lastPlayingTime = 0;  // game time of the last start
};

class AudioPlayer {
 public:
  AudioPlayer() = default;

  // Registers the audio source of `folderTrans`'s child called `name`, unless the folder is
  // missing, has no such child, or the name is taken.
  void AddAudio(engine::Transform* folderTrans, const std::string& name);
  // Plays the named sound at volume 1 when the sound switch is on, the name is registered with
  // a live source, and strictly more than the clip's length has passed since its last start.
  // A call during the clip is dropped.
  void PlayAudio(const std::string& name);
  // Starts (or restarts) the source at volume 1 when the sound switch is on.
  static void PlayAudio(engine::AudioSource* audioSource);

  bool Has(const std::string& name) const { return audioTable.count(name) != 0; }
  const AudioInfo* Find(const std::string& name) const;

 private:
  std::unordered_map<std::string, AudioInfo> audioTable;
};

}  // namespace Dunmarsh
