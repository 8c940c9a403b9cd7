#pragma once
// A 5 x 7 pixel font the program carries, for the toolkit's font atlases in runs that draw:
// capitals, digits and common signs (small letters take their capitals' shapes).
#include <array>
#include <cstdint>

namespace content::kit {

// The rows of a character's glyph from the top, five bits each (bit 4 the leftmost pixel);
// all zero for a character the font lacks.
std::array<uint8_t, 7> PixelGlyph(char c);

}  // namespace content::kit
