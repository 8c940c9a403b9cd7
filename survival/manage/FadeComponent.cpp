/*
 * Eases an opacity toward a target in Update and paints it in OnGUI; Fade only sets the three
 * values these two read, so a new call takes over a running fade at once.
 */
#include "survival/manage/FadeComponent.h"

#include "engine/core/Clock.h"
#include "engine/core/Mathf.h"
#include "engine/gui/GUI.h"
#include "engine/net/NetworkManager.h"
#include "engine/render/Screen.h"

void FadeComponent::Fade(float start, float end, float delay) {
  Alpha = start;
  alphaTarget = end;
  Delay = delay;
}

// Each frame covers a share of the distance still left, so the fade slows as it nears the target:
// with Delay 0.5 and a frame of 0.02 s the share is 1%. A larger Delay is faster.
void FadeComponent::Update() { Alpha = engine::Mathf::Lerp(Alpha, alphaTarget, Delay * engine::Time::deltaTime()); }

void FadeComponent::OnGUI() {
  if (!BG) return;
  engine::GUI::SetDepth(1);
  const engine::Rect screen(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  // The easing only creeps toward 0, so a nearly invisible fade is cut off here.
  if (Alpha > 0.01f) {
    engine::GUI::SetColor(engine::Color(1, 1, 1, Alpha));
    engine::GUI::DrawTexture(screen, BG);
  }
  engine::NetworkManager* network = engine::NetworkManager::singleton();
  // Drawn after the fade, so the loading picture lies on top of it.
  if (network && network->isNetworkActive() && !network->clientLoadedScene() && LoadingBG)
    engine::GUI::DrawTexture(screen, LoadingBG);
  engine::GUI::SetDepth(0);
}
