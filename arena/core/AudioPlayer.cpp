/*
 * Registers scene audio sources under names and starts them on request. AddAudio fills the table
 * that Find and the named PlayAudio read, while the overload taking a source bypasses the table
 * and so has no overlap guard.
 */
#include "arena/core/AudioPlayer.h"

#include "arena/core/GameApp.h"
#include "arena/core/GameState.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObjectCore.h"

namespace Dunmarsh {

namespace {
bool SoundOn() { return GameApp::GetInstance()->GetGameState().GetMusicOn(); }
}  // namespace

void AudioPlayer::AddAudio(engine::Transform* folderTrans, const std::string& name) {
  if (!folderTrans || audioTable.count(name)) return;
  engine::Transform* child = nullptr;
  for (engine::Transform* c : folderTrans->children())
    if (c->gameObject()->name == name) {
      child = c;
      break;
    }
  if (!child) return;
  AudioInfo info;
  info.audio = child->gameObject()->GetComponent<engine::AudioSource>();
  // A child without an AudioSource is still entered; the name then counts as taken, and PlayAudio
  // skips it through its null check.
  audioTable.emplace(name, info);
}

const AudioInfo* AudioPlayer::Find(const std::string& name) const {
  auto it = audioTable.find(name);
  return it == audioTable.end() ? nullptr : &it->second;
}

void AudioPlayer::PlayAudio(const std::string& name) {
  if (!SoundOn()) return;
  auto it = audioTable.find(name);
  if (it == audioTable.end() || !it->second.audio) return;
  AudioInfo& info = it->second;
  float length = info.audio->clip ? info.audio->clip->length : 0;
  float now = engine::Time::time();
  // With a 2 s clip started at 10, a request at 12 is dropped and one at 12.1 plays.
  if (!(now - info.lastPlayingTime > length)) return;
  info.audio->volume = 1;
  info.audio->Play();
  info.lastPlayingTime = now;
}

void AudioPlayer::PlayAudio(engine::AudioSource* audioSource) {
  if (!audioSource || !SoundOn()) return;
  audioSource->volume = 1;
  audioSource->Play();
}

}  // namespace Dunmarsh
