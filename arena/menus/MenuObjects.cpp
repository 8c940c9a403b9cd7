/*
 * Creates the front screens' two lasting objects. Each method first looks its object up by name,
 * so a screen can call it on every visit without making a second one.
 */
#include "arena/menus/MenuObjects.h"

#include "arena/core/GameApp.h"
#include "arena/core/ResourceConfigScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "services/MenuMusicScript.h"

namespace {
// The HUD's menu-music volume; the HUD keeps it, and nothing sets another value.
constexpr float kSoundSize = 1;
}  // namespace

void MenuObjects::EnsureResourceConfig() {
  if (engine::GameObject::Find("ResourceConfig")) return;
  engine::GameObject* prefab = engine::Runtime::Current().GetTemplate("ResourceConfig");
  // Without the template the error is logged and no object is made, so callers cannot count on one
  // existing afterwards.
  if (!prefab) {
    engine::Debug::LogError("no built-in template \"ResourceConfig\"");
    return;
  }
  engine::GameObject* copy = engine::GameObject::Instantiate(prefab);
  // The lookup at the top searches for this exact name, so the copy must carry it to be found by
  // the next call.
  copy->name = "ResourceConfig";
  engine::DontDestroyOnLoad(copy);
}

void MenuObjects::EnsureMusic() {
  if (engine::GameObject::Find("Music")) return;
  Dunmarsh::GameApp* app = Dunmarsh::GameApp::GetInstance();
  app->Init();
  engine::GameObject* music = engine::GameObject::Create("Music");
  engine::DontDestroyOnLoad(music);
  music->transform()->SetPosition(engine::Vector3(0, 1, -10));
  auto* source = music->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  // With no registry the clip is left unset, and the object is still finished and kept.
  if (ResourceConfigScript* registry = app->GetResourceConfig()) source->clip = registry->menuAudio;
  source->loop = true;
  source->bypassEffects = true;
  source->rolloffMode = engine::AudioRolloffMode::Linear;
  source->volume = kSoundSize;
  music->AddComponent<MenuMusicScript>();
  source->Play();
}
