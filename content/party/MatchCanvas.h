#pragma once
// Authoring helpers that the party scenes share: the match controller's camera and
// canvas (clock, scores, banners, end panel with its buttons, start animation, music) and
// small clips.
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/scene/GameObjectCore.h"
#include "party/hub/PartyGameController.h"

namespace content::kit {
class CanvasBuilder;
}

namespace content::party_match {

std::shared_ptr<engine::AudioClip> Clip(const char* name, float length = 0.5f);
std::shared_ptr<engine::AnimationClip> AnimClip(const char* name, float length);

// "Main Camera" with the host bridge and an audio source; the persistent party services.
engine::GameObject* Camera();
void Services();

// The controller's sounds, banners ("Canvas/GameOver/<Colour>Win"), tie, end panel and
// buttons, start animation ("Canvas/Go") and looping `music`; a clock text when `clock` holds,
// and with `scores` the four colours' score texts ("Canvas/Score<Colour>").
void Panel(kit::CanvasBuilder& canvas, PartyGameController* game, engine::GameObject* camera, const char* clock,
           const char* music = "PartyMusic", bool scores = false);

// A top-down walker's object: a square dynamic 2D body without gravity or spin, with `drag`, a
// silent audio source and its stop and move animations. The walker component is the caller's.
engine::GameObject* WalkerBody(const std::string& name, int layer, engine::Vector2 at, float drag,
                               const char* moveClip = "PlayerMoveAnimation", float size = 0.6f);

// A template object that plays a clip once and goes after a second (explosions, stars).
engine::GameObject* Effect(const char* name, const char* clip);

}  // namespace content::party_match
