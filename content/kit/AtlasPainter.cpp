/*
 * Gives each toolkit atlas a blank texture at startup and fills it in piece by piece as its
 * pictures come into use. PaintAtlases registers the textures and hands them to AtlasPainterStep,
 * which at the end of each frame reads the quads of active meshes, turns their texture coordinates
 * into pixel cells and has PaintCell draw the cells not seen before. The cell fonts take another
 * path: FontAtlas draws all their glyphs at once from a config text, and the step never touches
 * them. Both paths write pixels through Put and then call Apply on the texture.
 */
#include "content/kit/AtlasPainter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "content/kit/PixelFont.h"
#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"

namespace content::kit {
namespace {

using engine::Color;
using engine::Texture;

// The toolkit's picture atlases, as the toolkit's manifest declares them (full and half size).
constexpr const char* kAtlases[] = {"StartMenu", "Dialog",  "Buttons", "ArenaMenu", "ShopUI",  "ShopUI2",
                                    "Weapons",   "Weapons2", "Weapons3", "Avatar",    "Map",     "GameUI",
                                    "Credits",   "Ostrel"};

// Button faces: a few calm tones, picked by where the cell sits so neighbours differ.
constexpr Color kFaces[] = {Color(0.20f, 0.45f, 0.80f), Color(0.85f, 0.45f, 0.15f), Color(0.25f, 0.60f, 0.35f),
                            Color(0.55f, 0.30f, 0.65f), Color(0.70f, 0.20f, 0.20f), Color(0.35f, 0.38f, 0.45f)};

// A picture's rectangle in atlas pixels, with y counted from the bottom. The ordering covers all
// four fields, so a std::set treats two cells as the same only if place and size both match.
struct Cell {
  int x, y, w, h;
  bool operator<(const Cell& o) const { return std::tie(x, y, w, h) < std::tie(o.x, o.y, o.w, o.h); }
};

// Writes outside the texture are dropped, so callers may pass cells or glyphs that run over an
// edge.
void Put(Texture& t, int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= t.width || y >= t.height) return;
  t.pixels[static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)] = engine::Color32(c);
}

// Distance outside a rounded rectangle of corner radius r (negative inside).
float RoundedDistance(float px, float py, float w, float h, float r) {
  // Take w = 40, h = 20, r = 5. At the centre qx = -15 and qy = -5, so the result is -5 - 5 = -10,
  // the depth below the nearest edge. At the corner (0, 0) both are 5, so it is 7.07 - 5 = 2.07,
  // just outside the rounding.
  float qx = std::fabs(px - w / 2) - (w / 2 - r), qy = std::fabs(py - h / 2) - (h / 2 - r);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

void PaintCell(Texture& t, const Cell& c) {
  const bool backdrop = c.w >= t.width / 2 && c.h >= t.height / 2;
  // Large pads (joysticks, fire buttons) let the game show through.
  const float see = std::min(c.w, c.h) >= t.width / 6 ? 0.55f : 1.0f;
  const float aspect = static_cast<float>(c.w) / static_cast<float>(std::max(c.h, 1));
  // On an atlas 1024 wide the limit is 1024 / 6 = 170. A 128 x 128 cell is an opaque icon, a 200 x
  // 200 one is too large for an icon and becomes a see-through button, and a 300 x 80 one is an
  // opaque button.
  const bool icon = !backdrop && aspect > 0.8f && aspect < 1.25f && c.w <= t.width / 6;
  // A cell at (64, 32) gives (4 + 2) % 6 = 0, the first tone; the choice depends on position
  // alone, so it is the same on every run.
  const Color face = kFaces[static_cast<size_t>((c.x / 16 + c.y / 16) % std::size(kFaces))];
  const float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
  for (int j = 0; j < c.h; ++j)
    for (int i = 0; i < c.w; ++i) {
      // Distances are measured from pixel centres, which keeps the shapes symmetrical within the
      // cell.
      const float px = static_cast<float>(i) + 0.5f, py = static_cast<float>(j) + 0.5f;
      const float up = py / h;  // 0 at the bottom row, 1 at the top
      Color out = Color::clear();
      if (backdrop) {
        const float border = std::min(std::min(px, w - px), std::min(py, h - py));
        out = Color::Lerp(Color(0.10f, 0.12f, 0.18f, 0.92f), Color(0.22f, 0.26f, 0.36f, 0.92f), up);
        // Centres at 0.5, 1.5, 2.5 and 3.5 pass the test, so the frame is four pixels thick.
        if (border < 4) out = Color(0.75f, 0.78f, 0.85f, 1);
      } else if (icon) {
        const float r = std::min(w, h) / 2, d = std::hypot(px - w / 2, py - h / 2);
        // The outer fifth of the radius becomes a pale ring; pixels beyond the radius keep the
        // clear colour.
        if (d <= r) out = d > r * 0.8f ? Color(0.95f, 0.95f, 0.95f, 1) : Color::Lerp(face * 0.8f, face, up);
      } else {
        const float dist = RoundedDistance(px, py, w, h, std::min(w, h) / 4);
        if (dist <= 0) {
          // Lit from above: the top half brighter, a dark rim all round.
          out = dist > -3 ? Color(0.08f, 0.08f, 0.10f, 1) : Color::Lerp(face * 0.75f, Color::Lerp(face, Color::white(), 0.35f), up);
        }
      }
      // Backdrops are left out because their fill already has its own alpha.
      if (!backdrop) out.a *= see;
      out.a = std::clamp(out.a, 0.0f, 1.0f);
      Put(t, c.x + i, c.y + j, out);
    }
}

// A cell font's atlas: each character's cell (from code 32 on, row by row from the top-left)
// holds its glyph of the pixel font, white on clear, as wide as its advance and centred up.
std::shared_ptr<Texture> FontAtlas(const std::string& name) {
  std::shared_ptr<engine::TextAsset> cfg = engine::Resources::LoadText("uikit/" + name + "_cfg");
  if (!cfg) return nullptr;
  std::istringstream in(cfg->text);
  int texW = 0, texH = 0, cellW = 0, cellH = 0, offX = 0, offY = 0;
  // The config starts with six integers, followed by one advance width per character. A short
  // header or a size below 1 yields no atlas, which also rules out dividing by zero further down.
  if (!(in >> texW >> texH >> cellW >> cellH >> offX >> offY) || texW < 1 || texH < 1 || cellW < 1 || cellH < 1)
    return nullptr;
  std::vector<int> widths;
  for (int w; in >> w;) widths.push_back(w);
  std::shared_ptr<Texture> t = Texture::Create(texW, texH, name);
  if (!t) return nullptr;
  // A cell wider than the texture would give 0 columns and break the modulo below, hence at least
  // one.
  const int columns = std::max(texW / cellW, 1);
  for (size_t g = 0; g < widths.size(); ++g) {
    const std::array<uint8_t, 7> rows = PixelGlyph(static_cast<char>(32 + g));
    const int cellX = cellW * (static_cast<int>(g) % columns), cellTop = cellH * (static_cast<int>(g) / columns);
    const int advance = std::clamp(widths[g], 1, cellW);
    // Whole pixels of the glyph grid, the glyph a little less tall than the cell.
    const float px = std::max(1.0f, std::min(static_cast<float>(advance) / 6.0f, static_cast<float>(cellH) / 9.0f));
    // With an advance of 12 and a cell height of 18, px is min(12 / 6, 18 / 9) = 2. The glyph is
    // then 10 x 14 pixels, with a margin of 1 at each side and 2 above and below.
    const float left = static_cast<float>(cellX + offX) + (static_cast<float>(advance) - 5 * px) / 2;
    const float top = static_cast<float>(cellTop) + (static_cast<float>(cellH) - 7 * px) / 2;
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 5; ++c) {
        // Bit 4 of a row is its leftmost column.
        if (!(rows[static_cast<size_t>(r)] & (0x10 >> c))) continue;
        // A block ends at the very value where the next one starts, so truncation leaves no gaps
        // between them. y runs down from the top here and is flipped when written, since texture
        // rows run upwards.
        for (int y = static_cast<int>(top + r * px); y < static_cast<int>(top + (r + 1) * px); ++y)
          for (int x = static_cast<int>(left + c * px); x < static_cast<int>(left + (c + 1) * px); ++x)
            Put(*t, x, texH - 1 - y, Color::white());
      }
  }
  t->Apply();
  return t;
}

// Keeps the atlases alive and remembers which of their cells are done, so the cost of painting
// falls only on frames that show something new.
class AtlasPainterStep : public engine::Subsystem {
 public:
  explicit AtlasPainterStep(engine::Runtime& runtime) : runtime_(runtime) {}
  // The raw pointer is the lookup key; the shared pointer stored with it keeps that address from
  // being reused by another texture.
  void Add(std::shared_ptr<Texture> t) { atlases_[t.get()] = std::move(t); }

  void EndFrame() override {
    std::set<Texture*> changed;
    for (const auto& owned : runtime_.objects()) {
      const engine::GameObject* go = owned.get();
      if (!go || !go->activeInHierarchy()) continue;
      auto* filter = go->GetComponent<engine::MeshFilter>();
      auto* renderer = go->GetComponent<engine::MeshRenderer>();
      if (!filter || !renderer || !filter->sharedMesh()) continue;
      const engine::Mesh& mesh = *filter->sharedMesh();
      const auto& materials = renderer->sharedMaterials();
      // Submesh n is drawn with material n, so submeshes beyond the material list are skipped.
      for (int sub = 0; sub < mesh.subMeshCount() && sub < static_cast<int>(materials.size()); ++sub) {
        const auto& m = materials[static_cast<size_t>(sub)];
        // Atlases are matched by texture identity, not by name, so a material holding some other
        // texture is ignored.
        auto found = m && m->mainTexture ? atlases_.find(m->mainTexture.get()) : atlases_.end();
        if (found == atlases_.end()) continue;
        Texture& t = *found->second;
        const std::vector<int> tris = mesh.GetTriangles(sub);
        std::set<int> quads;
        // The meshes are taken to hold four consecutive vertices per quad: indices 0 to 3 belong
        // to quad 0, 4 to 7 to quad 1. The set removes the repeats that two triangles per quad
        // produce.
        for (int i : tris) quads.insert(i / 4);
        for (int q : quads) {
          if (static_cast<size_t>(q) * 4 + 3 >= mesh.uv.size()) continue;
          // The bounds start inside out, so the corners pull them into place in whatever order
          // they come.
          float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
          for (int k = 0; k < 4; ++k) {
            const engine::Vector2 uv = mesh.uv[static_cast<size_t>(q) * 4 + static_cast<size_t>(k)];
            u0 = std::min(u0, uv.x), v0 = std::min(v0, uv.y), u1 = std::max(u1, uv.x), v1 = std::max(v1, uv.y);
          }
          // On a width of 1024, u from 0.25 to 0.375 gives x = 256 and w = 128. Rounding to the
          // nearest pixel absorbs small float errors that would otherwise make one picture look
          // like two cells.
          Cell c{static_cast<int>(std::lround(u0 * static_cast<float>(t.width))),
                 static_cast<int>(std::lround(v0 * static_cast<float>(t.height))),
                 static_cast<int>(std::lround((u1 - u0) * static_cast<float>(t.width))),
                 static_cast<int>(std::lround((v1 - v0) * static_cast<float>(t.height)))};
          // Empty cells are rejected before the insert. The insert itself reports whether the cell
          // is new, so testing and marking are one step.
          if (c.w <= 0 || c.h <= 0 || !painted_[&t].insert(c).second) continue;
          PaintCell(t, c);
          changed.insert(&t);
        }
      }
    }
    // Each changed texture is applied once per frame, however many of its cells were painted.
    for (Texture* t : changed) t->Apply();
  }

 private:
  engine::Runtime& runtime_;
  std::unordered_map<Texture*, std::shared_ptr<Texture>> atlases_;
  std::unordered_map<Texture*, std::set<Cell>> painted_;
};

}  // namespace

void PaintAtlases(engine::Runtime& runtime) {
  auto step = std::make_unique<AtlasPainterStep>(runtime);
  for (const char* base : kAtlases)
    for (const std::string& name : {std::string(base), std::string(base) + "_3gs"}) {
      std::shared_ptr<Texture> declared = engine::Resources::LoadTexture(name);
      if (!declared || declared->width < 1 || declared->height < 1) continue;
      // The declared texture supplies only the size and wrap mode; it must be read before the new
      // one is registered under the same name.
      std::shared_ptr<Texture> atlas = Texture::Create(declared->width, declared->height, name);
      if (!atlas) continue;
      atlas->wrapMode = declared->wrapMode;
      engine::Resources::Register(atlas);
      step->Add(atlas);
    }
  for (const char* font : {"font0", "font1", "font2", "font3"})
    if (std::shared_ptr<Texture> atlas = FontAtlas(font)) engine::Resources::Register(atlas);
  // The step is handed over last because step is empty after the move and no atlas could be added
  // through it.
  runtime.AddSubsystem(typeid(AtlasPainterStep), std::move(step));
}

}  // namespace content::kit
