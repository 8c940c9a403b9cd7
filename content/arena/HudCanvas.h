#pragma once
// The battle HUD's Canvas objects, shared by every battle scene: the counters, the weapon texts,
// the game-over text and buttons, the revive request, the tutorial dialog's click, and a probe
// that traces the HUD's panels for scripted runs.
#include "content/kit/CanvasBuilder.h"

namespace content {

// Call after the scene's "SceneGUI", "Canvas" (with the revive offer and "DialogBtn") and
// "CameraFade" are authored.
void BuildHudCanvas(kit::CanvasBuilder& canvas);

}  // namespace content
