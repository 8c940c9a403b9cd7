#pragma once
// The GL side of the frame: one shader program for everything (meshes lit or unlit, canvas and
// GUI quads, text images, lines and points), geometry streamed each draw, engine textures
// uploaded once per change, and the offscreen frame target.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine::detail {

struct Vertex {
  float x = 0, y = 0, z = 0;
  float nx = 0, ny = 0, nz = 0;
  float u = 0, v = 0;
  float r = 1, g = 1, b = 1, a = 1;
};

inline Vertex MakeVertex(Vector3 p, Vector2 uv, Color c) {
  Vertex v;
  v.x = p.x, v.y = p.y, v.z = p.z;
  v.u = uv.x, v.v = uv.y;
  v.r = c.r, v.g = c.g, v.b = c.b, v.a = c.a;
  return v;
}

enum class Primitive { Triangles, Lines, LineStrip, LineLoop, Points };

struct DrawState {
  Matrix4x4 mvp = Matrix4x4::identity();
  Matrix4x4 model = Matrix4x4::identity();
  Color tint = Color::white();
  unsigned texture = 0;  // 0: plain white
  Vector2 uvScale = Vector2::one();
  Vector2 uvOffset = Vector2::zero();
  bool lit = false;
  bool depthTest = false;
  bool depthWrite = false;
  float pointSize = 1;
};

struct Lighting {
  Vector3 direction = Vector3(0, -1, 0);  // where the light travels
  Color color = Color::black();
  Color ambient = Color(0.2f, 0.2f, 0.2f, 1);
};

class GlDraw {
 public:
  GlDraw() = default;
  ~GlDraw();
  GlDraw(const GlDraw&) = delete;
  GlDraw& operator=(const GlDraw&) = delete;

  bool Init(std::string& error);
  void SetLighting(const Lighting& light);
  // Streams the vertices (and indices, when given) and draws them.
  void Submit(Primitive primitive, const std::vector<Vertex>& vertices, const std::vector<uint32_t>* indices,
              const DrawState& state);

  // The GL texture of an engine texture that holds pixels, uploaded again after every change;
  // 0 for one without pixels (or whose pixel count disagrees with its size, warned once).
  unsigned TextureOf(const std::shared_ptr<Texture>& texture);
  // Frees the uploads of textures nobody holds any longer.
  void ForgetDeadTextures();

  // The offscreen frame: made or resized to width x height and bound; false when it cannot be.
  bool BindFrame(int width, int height);
  int frameWidth() const { return frameWidth_; }
  int frameHeight() const { return frameHeight_; }
  unsigned frameBuffer() const { return fbo_; }

 private:
  unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
  unsigned fbo_ = 0, colour_ = 0, depth_ = 0;
  int frameWidth_ = 0, frameHeight_ = 0;
  int maxTexture_ = 2048;
  int uMvp_ = -1, uModel_ = -1, uTint_ = -1, uTex_ = -1, uLit_ = -1, uLightDir_ = -1, uLightColor_ = -1,
      uAmbient_ = -1, uUvScale_ = -1, uUvOffset_ = -1, uPointSize_ = -1;
  struct Upload {
    std::weak_ptr<Texture> source;
    unsigned name = 0;
    int updateCount = -1;
    int width = 0, height = 0;
    size_t pixelCount = 0;
    TextureWrapMode wrap = TextureWrapMode::Repeat;
  };
  std::map<const Texture*, Upload> uploads_;
};

}  // namespace engine::detail
