/*
 * Renders strings into GL textures and caches them under everything that changes the picture. Init
 * has to succeed before Get or Measure give a result; both pick their font through FaceFor, which
 * opens faces on demand and keeps them until destruction. Get stamps each entry with the frame
 * counter, and EndFrame advances that counter and frees what has gone unused. A reference returned
 * by Get is therefore good only until its entry ages out.
 */
#include "engine/display/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/display/detail/Warnings.h"

namespace engine {
namespace {

// An image last used in frame 10 is kept while frame_ is at most 310 and freed when it reaches
// 311.
constexpr uint64_t kKeepFrames = 300;

std::string FontDir() {
  // A variable that is set but empty counts as unset.
  if (const char* dir = std::getenv("TRIO_FONT_DIR"); dir && *dir) return dir;
  return "/usr/share/fonts/truetype/dejavu";
}

constexpr const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The code points of a UTF-8 text; a broken sequence ends the list (the renderer warns of it).
std::vector<uint32_t> CodePoints(const std::string& text) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes follow: 0xE4 starts with the bits 1110, so two. A stray
    // continuation byte gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) break;
    // The shifted mask strips the length marker. For E4 B8 AD it is 0x0F, and cp goes from 0x4 to
    // 0x138 to 0x4E2D.
    uint32_t cp = extra == 0 ? c : c & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3Fu);
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace

TextPainter::~TextPainter() {
  for (auto& [key, entry] : images_)
    if (entry.image.texture) glDeleteTextures(1, &entry.image.texture);
  for (auto& [key, face] : faces_)
    if (face) TTF_CloseFont(static_cast<TTF_Font*>(face));
  // Comes after the fonts are closed, as they belong to the library being shut down.
  if (started_) TTF_Quit();
}

bool TextPainter::Init(std::string& error) {
  if (ready_) return true;
  // started_ stays set when a later step fails, so a second Init does not start the library twice.
  if (!started_) {
    if (TTF_Init() != 0) {
      error = std::string("cannot start the text library: ") + TTF_GetError();
      return false;
    }
    started_ = true;
  }
  std::error_code ec;
  std::filesystem::path dir = FontDir();
  regular_ = (dir / "DejaVuSans.ttf").string();
  bold_ = (dir / "DejaVuSans-Bold.ttf").string();
  if (!std::filesystem::exists(regular_, ec)) {
    error = "no font at " + regular_ + " (Debian's fonts-dejavu-core)";
    return false;
  }
  // Only the regular face is required: bold falls back to it, and an empty cjk_ switches the CJK
  // choice off in FaceFor.
  if (!std::filesystem::exists(bold_, ec)) bold_ = regular_;
  if (std::filesystem::exists(kCjkFont, ec)) cjk_ = kCjkFont;
  // Opening one face shows that the file is a usable font and not merely present.
  ready_ = Face(16, false) != nullptr;
  if (!ready_) error = "cannot open the font " + regular_ + ": " + TTF_GetError();
  return ready_;
}

void* TextPainter::Face(int pixelSize, bool bold, bool cjk) {
  auto key = std::make_tuple(pixelSize, bold, cjk);
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second;
  const std::string& path = cjk ? cjk_ : bold ? bold_ : regular_;
  TTF_Font* face = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
  if (!face && !path.empty()) detail::WarnOnce("font", std::string("the font cannot be opened: ") + TTF_GetError());
  // One CJK file serves both weights, so SDL2_ttf thickens the glyphs for bold.
  if (face && cjk && bold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
  // A failed open is stored as null, so later calls get null without trying the file again.
  faces_[key] = face;
  return face;
}

// One face draws the whole text: a single character missing from DejaVu moves its Latin letters to
// the CJK face too. ASCII is not looked up.
void* TextPainter::FaceFor(const std::string& text, int pixelSize, bool bold) {
  auto* latin = static_cast<TTF_Font*>(Face(pixelSize, bold));
  if (cjk_.empty() || !latin) return latin;
  std::vector<uint32_t> points = CodePoints(text);
  bool lacking = std::any_of(points.begin(), points.end(), [&](uint32_t cp) {
    return cp > 0x7F && !TTF_GlyphIsProvided32(latin, cp);
  });
  if (!lacking) return latin;
  auto* cjk = static_cast<TTF_Font*>(Face(pixelSize, bold, true));
  return cjk ? cjk : latin;
}

bool TextPainter::Measure(const std::string& text, int pixelSize, bool bold, int& width, int& height) {
  width = height = 0;
  if (!ready_ || text.empty()) return false;
  // Same clamp and same face choice as Get, so the measure fits the image Get would make of a
  // single line.
  auto* face = static_cast<TTF_Font*>(FaceFor(text, std::clamp(pixelSize, 1, 400), bold));
  return face && TTF_SizeUTF8(face, text.c_str(), &width, &height) == 0;
}

const TextImage& TextPainter::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align) {
  if (!ready_ || text.empty()) return none_;
  // Done before the key is built, so sizes 400 and 900, or wrap widths 0 and -5, share one image.
  pixelSize = std::clamp(pixelSize, 1, 400);
  wrapWidth = std::max(wrapWidth, 0);
  Key key{text, pixelSize, bold, wrapWidth, align};
  auto it = images_.find(key);
  if (it != images_.end()) {
    it->second.lastUsed = frame_;
    return it->second.image;
  }
  // The entry exists before anything is drawn, so a text that fails stays cached with texture 0
  // and is not tried again every frame.
  Entry& entry = images_[key];
  entry.lastUsed = frame_;
  auto* face = static_cast<TTF_Font*>(FaceFor(text, pixelSize, bold));
  if (!face) return entry.image;
  // Alignment is a setting of the shared font, so it is set anew before each render.
  TTF_SetFontWrappedAlign(face, align == 1 ? TTF_WRAPPED_ALIGN_CENTER : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_LEFT);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), white, static_cast<Uint32>(wrapWidth));
  if (!drawn) {
    detail::WarnOnce("text:" + text, "a text cannot be drawn (" + std::string(TTF_GetError()) + "): \"" + text + "\"");
    return entry.image;
  }
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which is how the upload
  // below reads them.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return entry.image;
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // SDL may pad its rows. The pitch is in bytes and GL counts pixels, hence the division by 4.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  // This setting belongs to the whole context; left in place it would skew GlDraw's uploads, which
  // expect tightly packed rows.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  entry.image = TextImage{tex, rgba->w, rgba->h};
  SDL_FreeSurface(rgba);
  return entry.image;
}

void TextPainter::EndFrame() {
  ++frame_;
  for (auto it = images_.begin(); it != images_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.image.texture) glDeleteTextures(1, &it->second.image.texture);
      it = images_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
