/*
 * Fills a background and a return button that the calling page owns, and leaves adding them to a
 * panel to the caller. The two rectangles go through AutoRect, while the background's texture size
 * is taken from the screen as it is and both button states share one size of 200 by 100.
 */
#include "arena/menus/HubPageFrame.h"

#include "arena/menus/ArenaMenuTexturePosition.h"
#include "engine/render/Screen.h"
#include "uikit/AutoRect.h"
#include "uikit/UIResourceMgr.h"

void BuildHubPageFrame(UIImage& background, UIClickButton& returnButton, const engine::Rect& backgroundRect,
                       const engine::Rect& returnRect) {
  auto arenaMenu = UIResourceMgr::GetInstance().GetMaterial("ArenaMenu");
  const ArenaMenuTexturePosition& cells = ArenaMenuTexturePosition::Get();
  background.SetTexture(arenaMenu, cells.Background,
                        engine::Vector2(static_cast<float>(engine::Screen::width()),
                                        static_cast<float>(engine::Screen::height())));
  background.SetRect(AutoRect::AutoPos(backgroundRect));
  returnButton.SetTexture(UIButtonBase::Normal, arenaMenu, cells.ReturnButtonNormal, engine::Vector2(200, 100));
  returnButton.SetTexture(UIButtonBase::Pressed, arenaMenu, cells.ReturnButtonPressed, engine::Vector2(200, 100));
  returnButton.SetRect(AutoRect::AutoPos(returnRect));
  returnButton.SetName("ReturnButton");
}
