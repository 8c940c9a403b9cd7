/*
 * Recomputes the size on each GUI pass, so a changed screen shape is followed.
 */
#include "party/hub/CameraManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

float CameraManager::SizeFor(float horizontalResolution, int screenWidth, int screenHeight) {
  // A size of 0 tells OnGUI to leave the camera as it is.
  if (screenWidth <= 0 || screenHeight <= 0) return 0;
  float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  // Half the visible height: 1920 on a 1920 x 1080 screen gives 5.4, so 10.8 units high and 19.2
  // wide.
  return horizontalResolution / aspect / 200;
}

void CameraManager::OnGUI() {
  float size = SizeFor(horizontalResolution, engine::Screen::width(), engine::Screen::height());
  if (engine::Camera* camera = engine::Camera::main(); camera && size > 0) camera->orthographicSize = size;
}
