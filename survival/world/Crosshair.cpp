/*
 * Draws the crosshair anew on each OnGUI call: the controller that Start finds at the root decides
 * between the zoom and the plain picture, and a recent Hit call adds the hit picture on top.
 */
#include "survival/world/Crosshair.h"

#include "engine/core/Clock.h"
#include "engine/core/Rect.h"
#include "engine/gui/GUI.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObjectCore.h"
#include "survival/world/FPSController.h"

namespace {
void Centred(const std::shared_ptr<engine::Texture>& image) {
  if (!image) return;
  const int x = engine::Screen::width() / 2 - image->width / 2;
  const int y = engine::Screen::height() / 2 - image->height / 2;
  engine::GUI::DrawTexture(engine::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(image->width),
                                        static_cast<float>(image->height)),
                           image);
}
}  // namespace

void Crosshair::Start() {
  fpsController = transform()->root()->gameObject()->GetComponent<FPSController>();
}

void Crosshair::Hit() { timeTemp = engine::Time::time(); }

void Crosshair::OnGUI() {
  const bool zooming = fpsController && fpsController->zooming;
  Centred(zooming ? CrosshairZoomImg : CrosshairImg);
  // With HitDuration 0.2, a hit at 10.0 s shows until 10.2 s; the starting timeTemp of -1000 keeps
  // the picture off before the first hit.
  if (engine::Time::time() < timeTemp + HitDuration) Centred(CrosshairHit);
}
