/*
 * Holds the screen size for the whole process; SetSize ignores a dimension that is not positive
 * and keeps the old one.
 */
#include "engine/render/Screen.h"

namespace engine {
namespace {
int gWidth = 960;
int gHeight = 640;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
void Screen::SetSize(int width, int height) {
  if (width > 0) gWidth = width;
  if (height > 0) gHeight = height;
}
float Screen::dpi() { return 160; }

}  // namespace engine
