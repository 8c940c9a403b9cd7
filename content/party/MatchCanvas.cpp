/*
 * Builds the pieces that the party match scenes share and hands them to a PartyGameController. The
 * controller must exist before Panel runs, because Panel fills its fields with the objects it
 * creates and binds the end buttons, by method name, to the camera object passed in. The parts
 * meant for later moments (banners, tie, buttons, end panel, start animation) are left inactive
 * and are reached through those fields. WalkerBody and Effect make gameplay objects and do not
 * touch the controller.
 */
#include "content/party/MatchCanvas.h"

#include <array>

#include "content/kit/Kit.h"
#include "content/party/OutcomeProbe.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "party/hub/DestroyByTime.h"
#include "party/hub/PartyRules.h"
#include "services/AdsControl.h"
#include "services/OptionsIntro.h"
#include "services/Service.h"

namespace content::party_match {

using engine::GameObject;
using kit::RectDef;

namespace {

constexpr const auto& kColours = PartyRules::kColourNames;

RectDef At(float x, float y, float w = 160, float h = 60) { return RectDef::Centered({x, y}, {w, h}); }

}  // namespace

std::shared_ptr<engine::AudioClip> Clip(const char* name, float length) {
  return std::make_shared<engine::AudioClip>(engine::AudioClip{name, length});
}

std::shared_ptr<engine::AnimationClip> AnimClip(const char* name, float length) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = length;
  return clip;
}

GameObject* WalkerBody(const std::string& name, int layer, engine::Vector2 at, float drag, const char* moveClip,
                       float size) {
  GameObject* go = kit::Box2D({.name = name, .tag = "Player", .layer = layer, .position = at, .size = {size, size},
                               .body = engine::RigidbodyType2D::Dynamic});
  auto* body = go->GetComponent<engine::Rigidbody2D>();
  // Seen from above, gravity would pull a walker down the screen, so it is off; the given drag is
  // then what slows a walker that is no longer pushed.
  body->gravityScale = 0;
  body->drag = drag;
  body->SetFreezeRotation(true);
  go->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* anim = go->AddComponent<engine::Animation>();
  anim->AddClip(AnimClip("PlayerStopAnimation", 1), {});
  anim->AddClip(AnimClip(moveClip, 0.5f), {});
  return go;
}

GameObject* Camera() {
  GameObject* camera = kit::MainCamera({0, 0, -10});
  // The match fields are laid out for a phone's wide screen; a narrower window sees more
  // above and below rather than losing the field's sides.
  kit::KeepWidth(camera, 16.0f / 9);
  camera->AddComponent<Service>();
  camera->AddComponent<engine::AudioSource>()->playOnAwake = false;
  return camera;
}

void Services() {
  GameObject::Create("OptionsIntro")->AddComponent<OptionsIntro>();
  GameObject::Create("AdsControl")->AddComponent<AdsControl>();
}

void Panel(kit::CanvasBuilder& canvas, PartyGameController* game, GameObject* camera, const char* clock,
           const char* music, bool scores) {
  // The probe looks the controller up with GetComponent on its own object, so it has to sit beside
  // it.
  game->gameObject()->AddComponent<MatchOutcomeProbe>();
  game->ButtonSound = Clip("ButtonSound", 0.2f);
  game->SoundGo = Clip("SoundGo", 1.0f);
  game->TimerSound = Clip("TimerSound", 2.0f);
  if (clock) game->TimerText.push_back(canvas.AddText("Canvas/Timer", clock, 40, At(0, 290, 240, 60)));
  // Seats run left to right in steps of 240: seat 0 is at x -360 and seat 3 at -360 + 240 * 3 =
  // 360.
  if (scores)
    for (size_t seat = 0; seat < 4; ++seat)
      game->ColorText[seat] =
          canvas.AddText(std::string("Canvas/Score") + kColours[seat], "0", 32, At(-360.0f + 240 * seat, 240, 120, 50));
  GameObject* panel = canvas.Element("Canvas/GameOver", RectDef::Stretch());
  // The banners and the tie share one spot, so two of them shown together would overlap.
  for (size_t seat = 0; seat < 4; ++seat) {
    GameObject* banner = canvas.Element(std::string("Canvas/GameOver/") + kColours[seat] + "Win", At(0, 80, 400, 80));
    banner->SetActive(false);
    game->WinObject[seat] = banner;
  }
  GameObject* tie = canvas.Element("Canvas/GameOver/Tie", At(0, 80, 400, 80));
  tie->SetActive(false);
  GameObject* buttons = canvas.Element("Canvas/GameOver/Buttons", RectDef::Stretch());
  canvas.AddButton("Canvas/GameOver/Buttons/Menu", At(-120, -120), "Menu")
      ->onClick.AddPersistent(camera, "MainMenuButton");
  canvas.AddButton("Canvas/GameOver/Buttons/Restart", At(120, -120), "Again")
      ->onClick.AddPersistent(camera, "RestartButton");
  buttons->SetActive(false);
  // The children are hidden one by one as well as the panel, so switching the panel on reveals no
  // banner, tie or button until that object is switched on too.
  panel->SetActive(false);
  game->GameOverPanel = panel;
  game->GameOverTie = tie;
  game->GameOverButtons = buttons;
  GameObject* go = canvas.Element("Canvas/Go", At(0, 0, 300, 120));
  go->SetActive(false);
  game->TimerAnimation = go;
  GameObject* bgm = GameObject::Create("BGMusic");
  auto* source = bgm->AddComponent<engine::AudioSource>();
  source->clip = Clip(music, 30);
  source->loop = true;
  game->BGMusic = bgm;
}

// The sound lasts 0.5 s and the object 1 s, so an instance outlives its clip. The lambda holds the
// two pointers, not the text, which suits the string literals that callers pass.
GameObject* Effect(const char* name, const char* clip) {
  return engine::Runtime::Current().BuildTemplate([name, clip] {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<engine::AudioSource>()->clip = Clip(clip, 0.5f);
    go->AddComponent<DestroyByTime>()->LifeTime = 1;
  });
}

}  // namespace content::party_match
