#pragma once
// Pixels for the sprite toolkit's atlases, made by the program, for runs that draw.
//
// The toolkit's atlases are only sizes (nothing is drawn headless). PaintAtlases registers a
// readable, transparent texture of each atlas's declared size under its name, and adds a step
// at the end of each frame that paints every picture cell the toolkit's quads show for the first
// time: a cell as wide as most of the atlas becomes a framed backdrop, a small square one a
// round icon, any other a rounded, bevelled button. Font atlases are left alone (their glyphs
// stay the toolkit's own blocks). Call once, before the first scene loads, only for a run that
// opens a window: headless runs never pay for the pixels.
namespace engine {
class Runtime;
}  // namespace engine

namespace content::kit {

void PaintAtlases(engine::Runtime& runtime);

}  // namespace content::kit
