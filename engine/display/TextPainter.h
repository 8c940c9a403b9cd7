#pragma once
// Text into GL textures through SDL2_ttf, with a DejaVu face, and a CJK face (Debian's
// fonts-wqy-microhei) for texts with characters DejaVu lacks, as the games' Chinese labels. Each image is the text in white
// on clear (the drawer tints it), cached by text, size, face, wrap width and alignment while it
// is drawn; images not drawn for a while are dropped. Needs the GL context current.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace engine {

struct TextImage {
  unsigned texture = 0;  // GL name; 0 when nothing could be drawn
  int width = 0;
  int height = 0;
};

class TextPainter {
 public:
  TextPainter() = default;
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // Starts SDL2_ttf and finds the faces (TRIO_FONT_DIR, else Debian's DejaVu folder); false
  // with the reason when no face can be opened. Texts are then skipped.
  bool Init(std::string& error);
  bool ready() const { return ready_; }

  // The image of the text at that pixel size (clamped to 1..400). wrapWidth > 0 breaks lines
  // at that width; align 0, 1, 2 places wrapped lines left, centre, right. An empty text, or
  // one the face cannot draw, gives an image with texture 0 (the failure is warned once).
  const TextImage& Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align);
  // Width and height the text would take on one line, without making an image.
  bool Measure(const std::string& text, int pixelSize, bool bold, int& width, int& height);
  // Ages the cache: images unused for the last few hundred frames are freed.
  void EndFrame();
  size_t cached() const { return images_.size(); }

 private:
  void* Face(int pixelSize, bool bold, bool cjk = false);
  // The face for this text: the CJK one when DejaVu lacks one of its characters and the CJK
  // face has them.
  void* FaceFor(const std::string& text, int pixelSize, bool bold);

  using Key = std::tuple<std::string, int, bool, int, int>;
  struct Entry {
    TextImage image;
    uint64_t lastUsed = 0;
  };
  std::map<Key, Entry> images_;
  std::map<std::tuple<int, bool, bool>, void*> faces_;
  std::string regular_, bold_, cjk_;
  uint64_t frame_ = 0;
  bool ready_ = false;
  bool started_ = false;
  TextImage none_;
};

}  // namespace engine
