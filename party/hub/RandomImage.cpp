/*
 * Draws 1 or 2, the upper bound being exclusive, and activates that image.
 */
#include "party/hub/RandomImage.h"

#include "engine/core/Random.h"

void RandomImage::Start() {
  int pick = engine::Random::RangeI(1, 3);
  if (Image[static_cast<size_t>(pick - 1)]) Image[static_cast<size_t>(pick - 1)]->SetActive(true);
}
