/*
 * Hides one Canvas text when called, through the shared lookup.
 */
#include "arena/hud/ClosePowerTxt.h"

#include "arena/hud/CanvasObjects.h"

void ClosePowerTxt::ClosePower() { hud_canvas::SetActive("Power_txt", false); }
