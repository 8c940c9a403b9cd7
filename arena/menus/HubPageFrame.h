#pragma once
// The frame the hub's pages share: the "ArenaMenu" background over the whole screen and the
// return button, each placed at the page's own layout rectangle.
#include "engine/core/Rect.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIImage.h"

void BuildHubPageFrame(UIImage& background, UIClickButton& returnButton, const engine::Rect& backgroundRect,
                       const engine::Rect& returnRect);
