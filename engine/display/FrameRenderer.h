#pragma once
// Draws the current runtime's frame from the render data the engine keeps, with OpenGL 3.3
// core: the cameras by depth (clear flags, viewport, culling mask and layer cull distances, their
// projection) with the renderers they see (the sprite toolkit's cameras after the scene's), then
// the canvases by sorting order, then the immediate-mode GUI's draws of the last pass. It only reads the scene: nothing it does changes
// what the game computes.
//
// The frame is drawn into an offscreen target of the screen's size (Screen::width() x
// Screen::height()), which Present copies into the window and Read reads back; so a hidden
// window draws frames as a shown one does. Needs the window's GL context current.
#include <memory>
#include <string>

#include "engine/render/ScreenCapture.h"

namespace engine {

class TextPainter;

class FrameRenderer {
 public:
  FrameRenderer();
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Makes the GL objects; false with the reason when the context cannot serve them. Without a
  // text face the frame is drawn without its texts (warned).
  bool Init(std::string& error);
  // Draws the current runtime's frame. A zero-sized screen, or a lost context, draws nothing
  // (warned once).
  void Draw();
  // Copies the last frame into the bound window framebuffer of that size, scaled to fit.
  void Present(int windowWidth, int windowHeight);
  // The last frame drawn, bottom row first; an empty image before the first.
  ScreenImage Read(int channels) const;
  bool contextLost() const;
  // Waits until the GL has finished what was asked of it (for measuring a frame's cost).
  void Finish();
  TextPainter& text();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
