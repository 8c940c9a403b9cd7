/*
 * Gives each clip a child object with a source of its own, so pieces overlap rather than cut each
 * other off. The name prefix on the child is the only record of its kind, and StopMusic relies on
 * it to find the music. A play request ends silently, before a child is made, when its option is
 * off or the clip does not load.
 */
#include "uikit/AudioManager.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/core/TextForm.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "uikit/OptionsInterface.h"

namespace {
constexpr const char* kMusicPrefix = "AudioMusic::";
constexpr const char* kSoundPrefix = "AudioSound::";
}  // namespace

void AudioManager::Awake() {
  transform()->SetPosition(engine::Vector3(0, 0, 0));
  transform()->SetRotation(engine::Quaternion::identity());
}

std::shared_ptr<engine::AudioClip> AudioManager::LoadMusic(const std::string& name) {
  return engine::Resources::LoadClip(name);
}

std::shared_ptr<engine::AudioClip> AudioManager::LoadSound(const std::string& name) {
  return engine::Resources::LoadClip(name);
}

void AudioManager::PlayMusic(const std::string& name) {
  if (!OptionsInterface::IsOpenMusic()) return;
  auto clip = LoadMusic(name);
  if (!clip) return;
  engine::GameObject* child = engine::GameObject::Create(kMusicPrefix + clip->name, transform());
  auto* source = child->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->clip = clip;
  source->loop = true;
  source->Play();
}

void AudioManager::PlaySound(const std::string& name) {
  if (!OptionsInterface::IsOpenSound()) return;
  auto clip = LoadSound(name);
  if (!clip) return;
  engine::GameObject* child = engine::GameObject::Create(kSoundPrefix + clip->name, transform());
  auto* source = child->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->clip = clip;
  source->Play();
  // The delay is the clip's own length, so the child goes when the sound ends; music loops and
  // gets no such timer.
  engine::Destroy(child, clip->length);
}

void AudioManager::StopMusic() {
  // Collected first and destroyed in a second loop, so the child list is not changed while it is
  // being walked.
  std::vector<engine::GameObject*> music;
  for (engine::Transform* t : transform()->children())
    if (engine::StartsWith(t->gameObject()->name, kMusicPrefix)) music.push_back(t->gameObject());
  for (engine::GameObject* go : music) engine::Destroy(go);
}
