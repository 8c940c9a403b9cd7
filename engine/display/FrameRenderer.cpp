/*
 * Draws one frame of the running scene into an offscreen framebuffer, which can then be copied to
 * the window or read back. A draw gathers renderers, particles and the light once, runs them
 * through each camera, then lays the canvases and the immediate-mode GUI on top in pixel
 * coordinates. The drawing methods fill shared vertex and index buffers and hand them to GlDraw
 * with a DrawState. Init must succeed with a current GL context before anything is drawn, and a
 * lost context turns later calls into no-ops.
 */
#include "engine/display/FrameRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/core/Mathf.h"
#include "engine/display/TextPainter.h"
#include "engine/display/detail/GlDraw.h"
#include "engine/display/detail/Warnings.h"
#include "engine/gui/GUISystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

using detail::DrawState;
using detail::MakeVertex;
using detail::Primitive;
using detail::Vertex;

namespace {

// Pixels as whole numbers; NaN reads 0 and the far-off are held within reach of any frame.
int Pixel(float v) {
  // NaN fails both comparisons and gives 0, while the infinities give plus or minus 1048576.
  // Finite values are clamped before the cast, because converting a float outside int's range is
  // undefined.
  if (!std::isfinite(v)) return v > 0 ? (1 << 20) : v < 0 ? -(1 << 20) : 0;
  return static_cast<int>(std::clamp(v, -1048576.0f, 1048576.0f));
}

bool FiniteRect(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// A scissor box in frame pixels; `on` false means the whole frame.
struct Clip {
  bool on = false;
  int x = 0, y = 0, w = 0, h = 0;
  // Rounds outwards, so pixels the rectangle covers in part stay inside: 10.3 to 20.2 becomes 10
  // to 21, a width of 11. Within an outer clip of 15 to 40 that leaves 15 to 21. Rectangles that
  // do not meet give a size of 0 with `on` still set, which means nothing shows rather than
  // everything.
  Clip Intersect(const Rect& r) const {
    int x0 = Pixel(std::floor(r.xMin())), y0 = Pixel(std::floor(r.yMin()));
    int x1 = Pixel(std::ceil(r.xMax())), y1 = Pixel(std::ceil(r.yMax()));
    if (on) {
      x0 = std::max(x0, x), y0 = std::max(y0, y);
      x1 = std::min(x1, x + w), y1 = std::min(y1, y + h);
    }
    Clip c;
    c.on = true;
    c.x = x0, c.y = y0, c.w = std::max(0, x1 - x0), c.h = std::max(0, y1 - y0);
    return c;
  }
  // A clip that is off also has zero width and height but stands for the whole frame, so `on` is
  // tested first.
  bool empty() const { return on && (w <= 0 || h <= 0); }
};

// The sprite toolkit's screens draw through cameras on objects of this name.
constexpr const char* kToolkitCamera = "SpriteCamera";

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Shaders named unlit, and the 2D and toolkit ones, take no light.
bool LitShader(const std::string& shader) {
  // Works on parts of the name, with case. The empty name used for a mesh without a material
  // matches none of them and so counts as lit.
  return !(Contains(shader, "Unlit") || Contains(shader, "UI/") || Contains(shader, "Sprites/") ||
           Contains(shader, "GUI/") || Contains(shader, "Particles/") || Contains(shader, "AlphaBlend") ||
           Contains(shader, "SolidTexture") || Contains(shader, "Transparent"));
}

// Decides whether a mesh writes depth: "Transparent/Diffuse", for instance, is blended and leaves
// the depth buffer as it was.
bool BlendedShader(const std::string& shader) {
  return Contains(shader, "Transparent") || Contains(shader, "Alpha") || Contains(shader, "Particles/") ||
         Contains(shader, "Blend");
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Horizontal (0 left, 1 centre, 2 right) and vertical (0 upper, 1 middle, 2 lower) place.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
// Both helpers rely on the anchors being numbered row by row from the upper left: value 5 gives
// column 2 and row 1, the middle right.
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

std::string MeshLabel(const Mesh& mesh, const GameObject* go) {
  return "\"" + (mesh.name.empty() ? std::string("(unnamed)") : mesh.name) + "\" of " + go->name;
}

}  // namespace

// Holds the GL objects and the state between frames. `ready` is set once by Init, `lost` is never
// cleared, and `drawn` says that a frame exists to show or read. The vertex and index vectors are
// scratch space that the next shape overwrites, so each shape is submitted before another is
// built.
struct FrameRenderer::Impl {
  detail::GlDraw gl;
  TextPainter text;
  bool ready = false;
  bool lost = false;
  bool drawn = false;
  int width = 0, height = 0;

  // Reused between draws.
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  // ---- frame ----
  void Draw();
  void DrawCamera(Camera& camera, const std::vector<Renderer*>& renderers,
                  const std::vector<ParticleSystem*>& particles);
  bool Culled(const Camera& camera, const GameObject& go, const Vector3& at) const;
  void DrawMesh(const Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials, const Matrix4x4& model,
                const Matrix4x4& viewProj, const GameObject& go);
  void DrawLine(const LineRenderer& line, const Matrix4x4& viewProj);
  void DrawParticles(const ParticleSystem& ps, const Matrix4x4& viewProj);
  void DrawSprite(const SpriteRenderer& sr, const Matrix4x4& viewProj);

  // ---- screen space: pixels from the lower-left corner ----
  Matrix4x4 ScreenProjection() const {
    return Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1);
  }
  // The scissor is GL state that outlives the call, so the off case has to disable it explicitly.
  // Intersect never yields a negative size, which glScissor would reject.
  void ApplyClip(const Clip& clip) {
    if (clip.on) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(clip.x, clip.y, clip.w, clip.h);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
  }
  void Quad(const Vector3 (&corners)[4], const Vector2 (&uv)[4], Color color, unsigned texture);
  void FlatRect(const Rect& r, Color color);
  void TextIn(const Rect& r, const std::string& text, int pixelSize, bool bold, TextAnchor anchor, bool wrap,
              Color color);

  void DrawCanvases();
  void DrawElement(GameObject& go, Clip clip);
  void DrawImage(const Image& image, const RectTransform& rt);
  void DrawRawImage(const RawImage& image, const RectTransform& rt);
  void DrawText(const Text& text, const RectTransform& rt);
  void DrawGui();
};

FrameRenderer::FrameRenderer() : impl_(std::make_unique<Impl>()) {}
FrameRenderer::~FrameRenderer() = default;

bool FrameRenderer::Init(std::string& error) {
  if (impl_->ready) return true;
  // A failure here is fatal, whereas a missing text painter below is only warned about and TextIn
  // then draws nothing. A second Init returns at once.
  if (!impl_->gl.Init(error)) return false;
  std::string why;
  if (!impl_->text.Init(why)) detail::WarnOnce("text", why + "; texts are not drawn");
  impl_->ready = true;
  return true;
}

TextPainter& FrameRenderer::text() { return impl_->text; }
bool FrameRenderer::contextLost() const { return impl_->lost; }

void FrameRenderer::Finish() {
  // Blocks until GL has carried out the commands given so far.
  if (impl_->ready && !impl_->lost) glFinish();
}

void FrameRenderer::Draw() {
  if (!impl_->ready || impl_->lost) return;
  impl_->Draw();
  // Errors are looked at once per frame, not after each call, so a warning tells that something in
  // the frame failed but not which call.
  GLenum e = glGetError();
  if (e == GL_CONTEXT_LOST) {
    // Once set, Draw, Present, Read and Finish return early, so no further GL calls are made from
    // them.
    impl_->lost = true;
    detail::WarnOnce("context", "the GL context was lost; the game goes on without drawing");
  } else if (e != GL_NO_ERROR) {
    detail::WarnOnce("gl-error:" + std::to_string(e), "GL error " + std::to_string(e) + " while drawing a frame");
    // GL may hold several error flags and returns one per call; draining them keeps this frame's
    // errors from being reported against the next.
    while (glGetError() != GL_NO_ERROR) {
    }
  }
}

void FrameRenderer::Present(int windowWidth, int windowHeight) {
  if (!impl_->ready || impl_->lost || !impl_->drawn || windowWidth <= 0 || windowHeight <= 0) return;
  // The scissor test limits both the clear and the blit, so one left on would cut the picture.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->gl.frameBuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth, windowHeight);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Stretches the whole frame over the whole window: a 960x640 frame in a 1920x1280 window is
  // doubled, with linear filtering in between. Other proportions are stretched too, not
  // letterboxed.
  glBlitFramebuffer(0, 0, impl_->gl.frameWidth(), impl_->gl.frameHeight(), 0, 0, windowWidth, windowHeight,
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Returns an image of size 0 until a frame has been drawn. Rows come as GL delivers them, bottom
// row first, and a channel count other than 3 or 4 is treated as 4.
ScreenImage FrameRenderer::Read(int channels) const {
  ScreenImage image;
  if (!impl_->ready || impl_->lost || !impl_->drawn) return image;
  if (channels != 3 && channels != 4) channels = 4;
  image.width = impl_->gl.frameWidth();
  image.height = impl_->gl.frameHeight();
  image.channels = channels;
  image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * static_cast<size_t>(channels));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->gl.frameBuffer());
  // GL pads rows to 4 bytes by default: 5 RGB pixels would take 16 bytes instead of 15 and run
  // past the buffer, which is sized without padding.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, channels == 4 ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, image.rgba.data());
  if (channels == 4)
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the screen is opaque
  return image;
}

// ---------------------------------------------------------------------------------------------

void FrameRenderer::Impl::Draw() {
  width = Screen::width();
  height = Screen::height();
  if (!gl.BindFrame(width, height)) {
    detail::WarnOnce("zero-screen", "the screen is " + std::to_string(width) + "x" + std::to_string(height) +
                                        "; nothing is drawn");
    return;
  }
  // Set before the runtime is looked at: without one, the frame is still cleared to black and can
  // be shown or read.
  drawn = true;
  // glClear obeys the scissor box and the depth mask, and the previous draws may have changed
  // either, so both are reset before the clear.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClearDepth(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!Runtime::HasCurrent()) return;
  Runtime& rt = Runtime::Current();

  // Scene order: what every camera may draw, gathered once.
  std::vector<Renderer*> renderers;
  std::vector<ParticleSystem*> particles;
  detail::Lighting lighting;
  bool lightFound = false;
  for (const auto& owned : rt.objects()) {
    GameObject* go = owned.get();
    // Inactive objects, those being destroyed and templates are left out here, so the cameras need
    // not test for them again.
    if (!go || !go->activeInHierarchy() || go->IsDestroying() || go->isTemplate()) continue;
    for (const auto& c : go->components()) {
      // The pointers gathered here are borrowed from the scene and used within this one draw only.
      if (auto* r = dynamic_cast<Renderer*>(c.get())) {
        if (r->isActiveAndEnabled() && !r->IsDestroying()) renderers.push_back(r);
      } else if (auto* p = dynamic_cast<ParticleSystem*>(c.get())) {
        if (p->isActiveAndEnabled() && p->particleCount() > 0) particles.push_back(p);
      } else if (auto* l = dynamic_cast<Light*>(c.get())) {
        // The first enabled directional light in scene order lights the whole frame; further
        // lights are ignored.
        if (!lightFound && l->isActiveAndEnabled() && l->type == LightType::Directional) {
          lightFound = true;
          Vector3 d = go->transform()->forward();
          // A direction that is zero or not finite cannot be normalised, so the light then shines
          // straight down.
          lighting.direction = Finite(d) && d.sqrMagnitude() > 0 ? d.normalized() : Vector3(0, -1, 0);
          lighting.color = l->color * l->intensity;
        }
      }
    }
  }
  // This grey holds when the runtime has no RenderSystem; otherwise the scene's ambient settings
  // replace it.
  Color ambient = Color(0.2f, 0.2f, 0.2f, 1);
  if (auto* rs = rt.Find<RenderSystem>()) ambient = rs->settings().ambientLight * rs->settings().ambientIntensity;
  lighting.ambient = ambient;
  if (!lightFound) {
    // A scene with no sun of its own is lit from above and in front, so shapes still read.
    lighting.direction = Vector3(0.3f, -1, 0.5f).normalized();
    lighting.color = Color(0.8f, 0.8f, 0.8f, 1);
  }
  gl.SetLighting(lighting);
  // Sorting layers and orders decide among renderers; scene order keeps the rest stable.
  std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
    // The layer outranks the order: layer 0 with order 9 is drawn before layer 1 with order 0.
    if (a->sortingLayerID != b->sortingLayerID) return a->sortingLayerID < b->sortingLayerID;
    return a->sortingOrder < b->sortingOrder;
  });

  // The scene's cameras by depth, then the sprite toolkit's screens through their cameras (the
  // objects the toolkit names "SpriteCamera"), then the canvas, which lies over every camera,
  // then the GUI. A screen of both kinds shows the canvas's buttons over the toolkit's page.
  std::vector<Camera*> scene, toolkit;
  if (auto* rs = rt.Find<RenderSystem>()) {
    std::vector<Camera*> cameras = rs->Cameras();
    // A lower depth draws first and can be covered by later cameras; cameras of equal depth keep
    // the order Cameras() gave.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras) {
      if (camera->targetTexture) continue;  // draws into a texture nobody shows
      (camera->gameObject()->name == kToolkitCamera ? toolkit : scene).push_back(camera);
    }
  }
  for (Camera* camera : scene) DrawCamera(*camera, renderers, particles);
  for (Camera* camera : toolkit) DrawCamera(*camera, renderers, particles);
  // Each camera sets a viewport of its own, while the screen projection spans the whole frame, so
  // the full viewport is put back before the canvases.
  glViewport(0, 0, width, height);
  DrawCanvases();
  glViewport(0, 0, width, height);
  DrawGui();
  glDisable(GL_SCISSOR_TEST);
  gl.ForgetDeadTextures();
  text.EndFrame();
}

// True means the object is skipped for this camera. The test uses one point, the object's
// position, not the extent of what is drawn.
bool FrameRenderer::Impl::Culled(const Camera& camera, const GameObject& go, const Vector3& at) const {
  // The mask keeps the layer within 0 to 31, so that the shift and the index into the 32 cull
  // distances stay in range. Layer 5 tests bit 32 of the culling mask.
  int layer = go.layer & 31;
  if (!(camera.cullingMask & (1 << layer))) return true;
  float cull = camera.layerCullDistances[static_cast<size_t>(layer)];
  // A distance of zero or less means the layer has no limit.
  if (cull <= 0) return false;
  Vector3 eye = camera.transform()->position();
  // Spherical culling measures straight from the eye, the other kind only along the view
  // direction. An object 3 ahead and 4 to the side is 5 away by the first and 3 by the second, so
  // a limit of 4 hides it only in the first case.
  if (camera.layerCullSpherical) return Vector3::Distance(at, eye) > cull;
  return Vector3::Dot(at - eye, camera.transform()->forward()) > cull;
}

void FrameRenderer::Impl::DrawCamera(Camera& camera, const std::vector<Renderer*>& renderers,
                                     const std::vector<ParticleSystem*>& particles) {
  Rect px = camera.pixelRect();
  // The edges are rounded, not the size, so cameras side by side meet without a gap: if one ends
  // at 480.5 and the next starts there, both use 481.
  int x0 = Pixel(std::round(px.xMin())), y0 = Pixel(std::round(px.yMin()));
  int w = Pixel(std::round(px.xMax())) - x0, h = Pixel(std::round(px.yMax())) - y0;
  // Pixel has already turned odd values into bounded integers, so the arithmetic above is well
  // defined even for a rectangle this test then rejects.
  if (!FiniteRect(px) || w <= 0 || h <= 0) {
    detail::WarnOnce("viewport:" + camera.gameObject()->name,
                     "the camera " + camera.gameObject()->name + " has an empty viewport; it draws nothing");
    return;
  }
  glViewport(x0, y0, w, h);
  // The viewport does not limit glClear, but the scissor does; without it, one camera's clear
  // would wipe the parts of the frame that belong to others.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x0, y0, w, h);
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: {
      Color bg = camera.backgroundColor;
      // A skybox is shown as one flat colour, that of its material, or the camera's background
      // when none is set.
      if (camera.clearFlags == CameraClearFlags::Skybox)
        if (auto* rs = Runtime::Current().Find<RenderSystem>(); rs && rs->settings().skybox)
          bg = rs->settings().skybox->color;
      glClearColor(bg.r, bg.g, bg.b, 1);
      // With depth writes off, glClear would leave the depth buffer untouched, and a mesh drawn
      // earlier may have switched them off.
      glDepthMask(GL_TRUE);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case CameraClearFlags::Depth:
      // Only depth is cleared, so this camera's picture goes over the colours already there
      // without being hidden by their geometry.
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing: break;
  }
  // Matrices apply from right to left: world to camera first, then projection. The drawing methods
  // add the model matrix on the right.
  Matrix4x4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
  for (Renderer* r : renderers) {
    GameObject* go = r->gameObject();
    Transform* t = go->transform();
    if (Culled(camera, *go, t->position())) continue;
    if (dynamic_cast<MeshRenderer*>(r)) {
      auto* filter = go->GetComponent<MeshFilter>();
      // The mesh sits on a separate MeshFilter; a renderer without one, or with no mesh in it, is
      // passed over.
      if (filter && filter->sharedMesh()) DrawMesh(*filter->sharedMesh(), r->sharedMaterials(), t->localToWorldMatrix(), viewProj, *go);
    } else if (auto* sk = dynamic_cast<SkinnedMeshRenderer*>(r)) {
      // The mesh has no weights of its own: it follows the skeleton's root where there is one.
      Transform* root = sk->rootBone ? sk->rootBone.get() : t;
      if (sk->sharedMesh) DrawMesh(*sk->sharedMesh, r->sharedMaterials(), root->localToWorldMatrix(), viewProj, *go);
    } else if (auto* line = dynamic_cast<LineRenderer*>(r)) {
      DrawLine(*line, viewProj);
    } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) {
      DrawSprite(*sprite, viewProj);
    }
  }
  // Particles follow the renderers, so their depth test works against the geometry those have
  // already written.
  for (ParticleSystem* ps : particles)
    if (!Culled(camera, *ps->gameObject(), ps->transform()->position())) DrawParticles(*ps, viewProj);
  glDisable(GL_SCISSOR_TEST);
}

void FrameRenderer::Impl::DrawMesh(const Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials,
                                   const Matrix4x4& model, const Matrix4x4& viewProj, const GameObject& go) {
  const size_t n = mesh.vertices.size();
  if (n == 0) return;
  // An attribute array counts only when it has one entry per point. Otherwise normals and texture
  // coordinates become zero and the colour white, and a mesh without normals is drawn unlit.
  const bool hasNormals = mesh.normals.size() == n;
  const bool hasUv = mesh.uv.size() == n;
  const bool hasColors = mesh.colors.size() == n;
  vertices.resize(n);
  bool finite = true;
  for (size_t i = 0; i < n; ++i) {
    Vertex& v = vertices[i];
    const Vector3& p = mesh.vertices[i];
    // One bad point rules out the whole mesh. The loop still fills the shared buffer, but nothing
    // is submitted.
    finite = finite && Finite(p);
    v.x = p.x, v.y = p.y, v.z = p.z;
    if (hasNormals) v.nx = mesh.normals[i].x, v.ny = mesh.normals[i].y, v.nz = mesh.normals[i].z;
    else v.nx = v.ny = v.nz = 0;
    if (hasUv) v.u = mesh.uv[i].x, v.v = mesh.uv[i].y;
    else v.u = v.v = 0;
    Color c = hasColors ? mesh.colors[i] : Color::white();
    v.r = c.r, v.g = c.g, v.b = c.b, v.a = c.a;
  }
  if (!finite) {
    detail::WarnOnce("mesh-nan:" + mesh.name, "the mesh " + MeshLabel(mesh, &go) + " has points that are not finite; skipped");
    return;
  }
  DrawState state;
  state.mvp = viewProj * model;
  state.model = model;
  state.depthTest = true;
  for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
    std::vector<int> list = mesh.GetTriangles(sub);
    indices.clear();
    indices.reserve(list.size());
    bool broken = list.size() % 3 != 0;
    // Takes whole triangles only: with 7 indices the last one is left over and `broken` brings the
    // warning, while the two complete triangles are drawn.
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
      int a = list[i], b = list[i + 1], c = list[i + 2];
      // An index outside the points would make GL read beyond the vertex data, so a triangle with
      // such a corner is dropped and the rest are kept.
      auto ok = [n](int k) { return k >= 0 && static_cast<size_t>(k) < n; };
      if (!ok(a) || !ok(b) || !ok(c)) {
        broken = true;
        continue;
      }
      indices.push_back(static_cast<uint32_t>(a));
      indices.push_back(static_cast<uint32_t>(b));
      indices.push_back(static_cast<uint32_t>(c));
    }
    if (broken)
      detail::WarnOnce("mesh-indices:" + mesh.name + ":" + go.name,
                       "the mesh " + MeshLabel(mesh, &go) + " has triangles outside its points; they are left out");
    if (indices.empty()) continue;
    std::shared_ptr<Material> material;
    // When there are fewer materials than submeshes, the last one serves the remainder: with 2
    // materials, submesh 3 uses material 1.
    if (!materials.empty()) material = materials[std::min(static_cast<size_t>(sub), materials.size() - 1)];
    state.tint = material ? material->color : Color::white();
    state.texture = material ? gl.TextureOf(material->mainTexture) : 0;
    // Scale and offset apply only where there is a texture; otherwise they stay at the neutral 1
    // and 0.
    state.uvScale = material && state.texture ? material->mainTextureScale : Vector2::one();
    state.uvOffset = material && state.texture ? material->mainTextureOffset : Vector2::zero();
    const std::string shader = material ? material->shader : std::string();
    state.lit = hasNormals && LitShader(shader);
    // See-through surfaces are tested against depth but do not write it, so what is drawn later
    // behind them still shows. A tint alpha under 0.999 counts as see-through whatever the
    // shader's name.
    state.depthWrite = state.tint.a >= 0.999f && !BlendedShader(shader);
    gl.Submit(Primitive::Triangles, vertices, &indices, state);
  }
}

void FrameRenderer::Impl::DrawLine(const LineRenderer& line, const Matrix4x4& viewProj) {
  const size_t n = line.positions.size();
  // A single point makes no segment, and returning here also keeps the division by n - 1 below
  // from being one by zero.
  if (n < 2) return;
  vertices.clear();
  for (size_t i = 0; i < n; ++i) {
    // Runs from 0 to 1 by point number, not by length: 5 points get 0, 0.25, 0.5, 0.75 and 1,
    // however far apart they lie.
    float t = static_cast<float>(i) / static_cast<float>(n - 1);
    // One point that is not finite drops the whole line, before anything is submitted.
    if (!Finite(line.positions[i])) return;
    vertices.push_back(MakeVertex(line.positions[i], Vector2::zero(), Color::Lerp(line.startColor, line.endColor, t)));
  }
  DrawState state;
  // World-space positions need no model matrix; local ones follow the object's transform.
  state.model = line.useWorldSpace ? Matrix4x4::identity() : line.transform()->localToWorldMatrix();
  state.mvp = viewProj * state.model;
  state.depthTest = true;
  if (auto m = line.sharedMaterial()) state.tint = m->color;
  gl.Submit(line.loop ? Primitive::LineLoop : Primitive::LineStrip, vertices, nullptr, state);
}

void FrameRenderer::Impl::DrawParticles(const ParticleSystem& ps, const Matrix4x4& viewProj) {
  // Particles keep no places of their own: they are spread on a sphere around the emitter that
  // grows with the cycle's time, each at a fixed direction.
  int count = std::min(ps.particleCount(), 2000);
  // Kept above zero because fmod by zero gives NaN, which would spoil the positions.
  float lifetime = std::max(ps.startLifetime.constant(), 0.01f);
  float speed = ps.startSpeed.constant();
  Vector3 origin = ps.transform()->position();
  vertices.clear();
  for (int i = 0; i < count; ++i) {
    float fi = static_cast<float>(i);
    // Direction depends on the particle's number alone, so it holds still from frame to frame.
    // Particle 0 gets z = 0, r = 1 and a = 0, which points along +x; particle 1 gets z of about
    // 0.76. Here z is the height, used as the vector's y.
    float z = 1 - 2 * std::fmod(fi * 0.618034f + 0.5f, 1.0f);
    float a = fi * 2.3999632f;
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    Vector3 dir(r * std::cos(a), z, r * std::sin(a));
    // The offset per particle spreads the ages so they do not move as one shell. At time 1 with a
    // lifetime of 1.5, particle 2 has age 1.74 modulo 1.5, or 0.24, and at speed 5 sits 1.2 from
    // the emitter.
    float age = std::fmod(ps.time() + fi * 0.37f, lifetime);
    vertices.push_back(MakeVertex(origin + dir * (speed * age), Vector2::zero(), ps.startColor));
  }
  DrawState state;
  state.mvp = viewProj;
  state.depthTest = true;
  // A start size of 1 gives 4; 0.1 is raised to 2 and 10 is held at 16. Distance from the camera
  // plays no part in this value.
  state.pointSize = std::clamp(ps.startSize.constant() * 4, 2.0f, 16.0f);
  gl.Submit(Primitive::Points, vertices, nullptr, state);
}

void FrameRenderer::Impl::DrawSprite(const SpriteRenderer& sr, const Matrix4x4& viewProj) {
  if (!sr.sprite) return;
  const Sprite& s = *sr.sprite;
  // Turns texture pixels into world units, with 100 per unit when the sprite has no usable value:
  // 64 pixels then make 0.64 units.
  float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100;
  float w = s.rect.width / ppu, h = s.rect.height / ppu;
  // The pivot is a fraction of the size and lands on the object's origin: a pivot of 0.5 with a
  // width of 0.64 puts the quad from -0.32 to 0.32.
  float x0 = -s.pivot.x * w, y0 = -s.pivot.y * h;
  unsigned tex = gl.TextureOf(s.texture);
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  // The texture's size is read only once a GL texture is known to exist; without one the quad is
  // drawn in plain colour.
  if (tex) {
    u0 = s.rect.xMin() / static_cast<float>(s.texture->width), u1 = s.rect.xMax() / static_cast<float>(s.texture->width);
    v0 = s.rect.yMin() / static_cast<float>(s.texture->height), v1 = s.rect.yMax() / static_cast<float>(s.texture->height);
  }
  // Flipping swaps texture coordinates and leaves the corners alone, so the quad keeps its place.
  if (sr.flipX) std::swap(u0, u1);
  if (sr.flipY) std::swap(v0, v1);
  vertices = {MakeVertex({x0, y0, 0}, {u0, v0}, sr.color), MakeVertex({x0 + w, y0, 0}, {u1, v0}, sr.color),
              MakeVertex({x0 + w, y0 + h, 0}, {u1, v1}, sr.color), MakeVertex({x0, y0 + h, 0}, {u0, v1}, sr.color)};
  indices = {0, 1, 2, 0, 2, 3};
  DrawState state;
  state.model = sr.transform()->localToWorldMatrix();
  state.mvp = viewProj * state.model;
  state.depthTest = true;
  state.texture = tex;
  if (auto m = sr.sharedMaterial()) state.tint = m->color;
  gl.Submit(Primitive::Triangles, vertices, &indices, state);
}

// ---- screen space ---------------------------------------------------------------------------

void FrameRenderer::Impl::Quad(const Vector3 (&c)[4], const Vector2 (&uv)[4], Color color, unsigned texture) {
  vertices.clear();
  // Corners and texture coordinates must come in the same order around the quad, because the
  // indices cut it into two triangles along the diagonal from corner 0 to corner 2.
  for (int i = 0; i < 4; ++i) vertices.push_back(MakeVertex(c[i], uv[i], color));
  indices = {0, 1, 2, 0, 2, 3};
  DrawState state;
  state.mvp = ScreenProjection();
  state.texture = texture;
  gl.Submit(Primitive::Triangles, vertices, &indices, state);
}

void FrameRenderer::Impl::FlatRect(const Rect& r, Color color) {
  Vector3 c[4] = {{r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMin(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMin(), r.yMax(), 0}};
  Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Texture 0 stands for none, so the coordinates have no effect and the colour fills the
  // rectangle.
  Quad(c, uv, color, 0);
}

void FrameRenderer::Impl::TextIn(const Rect& r, const std::string& s, int pixelSize, bool bold, TextAnchor anchor,
                                 bool wrap, Color color) {
  if (s.empty() || !text.ready() || !FiniteRect(r)) return;
  int column = Column(anchor), row = Row(anchor);
  // A width of 0 tells the painter not to wrap, so a wrapped text in a very narrow rectangle gets
  // at least 1 to keep wrapping on.
  int wrapWidth = wrap ? std::max(1, Pixel(std::floor(r.width))) : 0;
  const TextImage& image = text.Get(s, pixelSize, bold, wrapWidth, column);
  if (!image.texture) return;
  float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
  // In a rectangle from 0 to 100, an image 40 wide starts at 0, 30 or 60. Since y grows upwards,
  // the upper row hangs from yMax below.
  float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - w / 2 : r.xMax() - w;
  float y = row == 0 ? r.yMax() - h : row == 1 ? r.center().y - h / 2 : r.yMin();
  // Whole-pixel positions keep the text image's pixels on those of the frame; a centred text could
  // otherwise fall on a half pixel and blur.
  x = std::round(x), y = std::round(y);
  Vector3 c[4] = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
  // The image's first row is its top.
  Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  Quad(c, uv, color, image.texture);
}

void FrameRenderer::Impl::DrawCanvases() {
  // Only root canvases start a walk; nested ones are reached through their parents in DrawElement,
  // so listing them here would draw them twice. A lower sorting order draws first and lies
  // beneath.
  std::vector<Canvas*> roots;
  for (Canvas* c : GameObject::FindObjectsOfType<Canvas>())
    if (c->isRootCanvas() && !c->IsDestroying()) roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : roots) DrawElement(*c->gameObject(), Clip{});
  // Turns the scissor off again, as the last element may have left one behind.
  ApplyClip(Clip{});
}

// Draws an element, then its children over it. The clip is passed by value, so a mask narrows it
// for its own subtree and siblings keep the wider one. An inactive element, or one with a disabled
// canvas, ends the walk for everything below it.
void FrameRenderer::Impl::DrawElement(GameObject& go, Clip clip) {
  if (!go.activeInHierarchy() || go.IsDestroying()) return;
  if (auto* canvas = go.GetComponent<Canvas>(); canvas && !canvas->isActiveAndEnabled()) return;
  auto* rt = go.GetComponent<RectTransform>();
  bool masks = false, showMask = true;
  if (auto* m = go.GetComponent<Mask>(); m && m->isActiveAndEnabled()) masks = true, showMask = m->showMaskGraphic;
  if (auto* m = go.GetComponent<RectMask2D>(); m && m->isActiveAndEnabled()) masks = true;
  // An empty clip or a hidden mask graphic skips only this element's own drawing; the children are
  // still visited, each with its own tests.
  if (!clip.empty() && rt && showMask) {
    // Set anew for each element that draws, because a sibling's subtree may have left a narrower
    // scissor active.
    ApplyClip(clip);
    for (const auto& comp : go.components()) {
      auto* g = dynamic_cast<Graphic*>(comp.get());
      if (!g || g->IsDestroying() || !g->IsVisible()) continue;
      if (auto* image = dynamic_cast<Image*>(g)) DrawImage(*image, *rt);
      else if (auto* raw = dynamic_cast<RawImage*>(g)) DrawRawImage(*raw, *rt);
      else if (auto* txt = dynamic_cast<Text*>(g)) DrawText(*txt, *rt);
    }
  }
  if (masks && rt) {
    Rect local = rt->rect();
    Transform* t = go.transform();
    // The mask limits the children only, as the element's own graphic was drawn above with the
    // incoming clip. A mirrored transform can swap the two corners, so the smaller and larger
    // values are picked out again.
    Vector3 a = t->TransformPoint({local.xMin(), local.yMin(), 0}), b = t->TransformPoint({local.xMax(), local.yMax(), 0});
    clip = clip.Intersect(Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)));
  }
  for (Transform* child : go.transform()->children()) DrawElement(*child->gameObject(), clip);
}

void FrameRenderer::Impl::DrawImage(const Image& image, const RectTransform& rt) {
  Rect r = rt.rect();
  Transform* t = rt.transform();
  Color color = image.DisplayedColor();
  const auto& sprite = image.activeSprite();
  unsigned tex = sprite ? gl.TextureOf(sprite->texture) : 0;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (tex) {
    float tw = static_cast<float>(sprite->texture->width), th = static_cast<float>(sprite->texture->height);
    // A sprite without an area of its own falls back to the whole texture. Its rectangle is in
    // texture pixels, so dividing by the texture's size gives the 0 to 1 range GL wants.
    if (sprite->rect.width > 0 && sprite->rect.height > 0)
      u0 = sprite->rect.xMin() / tw, u1 = sprite->rect.xMax() / tw, v0 = sprite->rect.yMin() / th, v1 = sprite->rect.yMax() / th;
  }
  // Maps a point of the rectangle into the sprite's part of the texture: with r from 0 to 100 and
  // u from 0.25 to 0.75, x = 50 gives 0.5. A rectangle of no width or height uses the low edge
  // instead of dividing by zero.
  auto uvAt = [&](float lx, float ly) {
    float fx = r.width != 0 ? (lx - r.xMin()) / r.width : 0, fy = r.height != 0 ? (ly - r.yMin()) / r.height : 0;
    return Vector2(u0 + (u1 - u0) * fx, v0 + (v1 - v0) * fy);
  };
  float amount = image.fillAmount();
  // A filled image at 1 or more skips all this and is drawn as a plain quad; at 0 or less nothing
  // is drawn.
  if (image.type == Image::Type::Filled && amount < 1) {
    if (amount <= 0) return;
    if (image.fillMethod == Image::FillMethod::Horizontal || image.fillMethod == Image::FillMethod::Vertical) {
      Rect part = r;
      bool horizontal = image.fillMethod == Image::FillMethod::Horizontal;
      if (horizontal) {
        // With a width of 200 and an amount of 0.25 the part is 50 wide, from 0 to 50, or from 150
        // to 200 when the origin is 1. The vertical case does the same with height, from the
        // bottom or the top.
        part.width = r.width * amount;
        if (image.fillOrigin == 1) part.x = r.xMax() - part.width;
      } else {
        part.height = r.height * amount;
        if (image.fillOrigin == 1) part.y = r.yMax() - part.height;
      }
      r = part;
    } else {
      // A radial fill: a fan from the centre (Radial360), an edge's middle (Radial180) or a
      // corner (Radial90), swept over the part shown and cut by the rectangle.
      Vector2 centre = r.center();
      float start = 0, total = 2 * Mathf::PI;
      // Brings the origin into 0 to 3 even when it is negative, as it indexes the tables below: -1
      // becomes 3 and 5 becomes 1.
      int origin = ((image.fillOrigin % 4) + 4) % 4;
      if (image.fillMethod == Image::FillMethod::Radial360) {
        const float starts[4] = {-Mathf::PI / 2, Mathf::PI, Mathf::PI / 2, 0};  // bottom, left, top, right
        // Angles are in radians, counterclockwise from +x. From the top (origin 2), clockwise with
        // an amount of 0.25, the sweep runs from PI/2 to 0 and shows the upper right quarter.
        start = starts[origin];
      } else if (image.fillMethod == Image::FillMethod::Radial180) {
        total = Mathf::PI;
        // Each pivot is paired with the angle from which a counterclockwise half turn covers the
        // rectangle: from the bottom middle, 0 to PI looks upwards. The corner tables below do the
        // same with a quarter turn, so the pairs must stay in step.
        const Vector2 pivots[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        const float starts[4] = {0, -Mathf::PI / 2, Mathf::PI, Mathf::PI / 2};
        centre = pivots[origin];
        start = starts[origin];
      } else {
        total = Mathf::PI / 2;
        const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        const float starts[4] = {0, -Mathf::PI / 2, Mathf::PI, Mathf::PI / 2};
        centre = corners[origin];
        start = starts[origin];
      }
      float sweep = total * amount * (image.fillClockwise ? -1.0f : 1.0f);
      if (image.fillMethod != Image::FillMethod::Radial360) {
        // The tables hold the counterclockwise start, so a clockwise fill begins at the far end
        // and runs back. For a corner with origin 0 and an amount of 0.5 it goes from PI/2 down to
        // PI/4.
        start = image.fillClockwise ? start + total : start;
        sweep = image.fillClockwise ? -total * amount : total * amount;
      }
      // Follows a ray from the centre to the first side it meets. In a 100 x 50 rectangle at 45
      // degrees from the middle, the right side is about 70.7 away and the top about 35.4, so the
      // top wins and the point is (75, 50). Components near zero are skipped, since dividing by
      // them would give huge distances.
      auto edge = [&](float angle) {
        Vector2 d(std::cos(angle), std::sin(angle));
        float best = 1e30f;
        if (d.x > 1e-6f) best = std::min(best, (r.xMax() - centre.x) / d.x);
        if (d.x < -1e-6f) best = std::min(best, (r.xMin() - centre.x) / d.x);
        if (d.y > 1e-6f) best = std::min(best, (r.yMax() - centre.y) / d.y);
        if (d.y < -1e-6f) best = std::min(best, (r.yMin() - centre.y) / d.y);
        if (best > 1e29f) best = 0;
        return centre + d * std::max(best, 0.0f);
      };
      const int steps = 48;
      vertices.clear();
      vertices.push_back(MakeVertex(t->TransformPoint({centre.x, centre.y, 0}), uvAt(centre.x, centre.y), color));
      // Goes up to and including the last step, giving 49 edge points after the centre. The 48
      // triangles below each join the centre to two neighbours, and the last one uses index 49,
      // the final vertex.
      for (int i = 0; i <= steps; ++i) {
        Vector2 p = edge(start + sweep * static_cast<float>(i) / steps);
        vertices.push_back(MakeVertex(t->TransformPoint({p.x, p.y, 0}), uvAt(p.x, p.y), color));
      }
      indices.clear();
      for (uint32_t i = 1; i <= steps; ++i) indices.insert(indices.end(), {0, i, i + 1});
      DrawState state;
      state.mvp = ScreenProjection();
      state.texture = tex;
      gl.Submit(Primitive::Triangles, vertices, &indices, state);
      return;
    }
  }
  Vector3 c[4] = {t->TransformPoint({r.xMin(), r.yMin(), 0}), t->TransformPoint({r.xMax(), r.yMin(), 0}),
                  t->TransformPoint({r.xMax(), r.yMax(), 0}), t->TransformPoint({r.xMin(), r.yMax(), 0})};
  Vector2 uv[4] = {uvAt(r.xMin(), r.yMin()), uvAt(r.xMax(), r.yMin()), uvAt(r.xMax(), r.yMax()), uvAt(r.xMin(), r.yMax())};
  Quad(c, uv, color, tex);
}

void FrameRenderer::Impl::DrawRawImage(const RawImage& image, const RectTransform& rt) {
  Rect r = rt.rect();
  Transform* t = rt.transform();
  unsigned tex = gl.TextureOf(image.texture);
  // These coordinates are already fractions of the texture, so unlike a sprite's rectangle they
  // are not divided by its size.
  const Rect& u = image.uvRect;
  Vector3 c[4] = {t->TransformPoint({r.xMin(), r.yMin(), 0}), t->TransformPoint({r.xMax(), r.yMin(), 0}),
                  t->TransformPoint({r.xMax(), r.yMax(), 0}), t->TransformPoint({r.xMin(), r.yMax(), 0})};
  Vector2 uv[4] = {{u.xMin(), u.yMin()}, {u.xMax(), u.yMin()}, {u.xMax(), u.yMax()}, {u.xMin(), u.yMax()}};
  Quad(c, uv, image.DisplayedColor(), tex);
}

void FrameRenderer::Impl::DrawText(const Text& txt, const RectTransform& rt) {
  // Rich text tags are removed, not applied: the whole text gets one size, weight and colour.
  std::string shown = txt.supportRichText ? Text::StripRichText(txt.text) : txt.text;
  if (shown.empty()) return;
  Rect local = rt.rect();
  Transform* t = rt.transform();
  Vector3 a = t->TransformPoint({local.xMin(), local.yMin(), 0}), b = t->TransformPoint({local.xMax(), local.yMax(), 0});
  Rect screen = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  // Fonts follow the size of the rectangle on screen: a local height of 50 shown as 100 pixels
  // gives 2, so a font size of 14 is drawn at 28. A flat or broken rectangle falls back to 1.
  float scale = local.height != 0 ? screen.height / std::fabs(local.height) : 1;
  if (!std::isfinite(scale) || scale <= 0) scale = 1;
  bool bold = txt.fontStyle == FontStyle::Bold || txt.fontStyle == FontStyle::BoldAndItalic;
  bool wrap = txt.horizontalOverflow == HorizontalWrapMode::Wrap;
  if (!FiniteRect(screen)) return;
  // Sizes are held between 1 and 400 pixels, whatever the scale.
  auto sized = [scale](int points) { return std::clamp(Pixel(std::round(static_cast<float>(points) * scale)), 1, 400); };
  int size = sized(txt.fontSize);
  if (txt.resizeTextForBestFit) {
    // The largest size from the range whose lines fit the rectangle.
    int hi = sized(txt.resizeTextMaxSize);
    int lo = sized(txt.resizeTextMinSize);
    // If the range is given the wrong way round, the minimum wins and the loop does not run.
    size = std::max(lo, hi);
    while (size > lo) {
      const TextImage& im = text.Get(shown, size, bold, wrap ? Pixel(screen.width) : 0, Column(txt.alignment));
      // One pixel of slack allows for rounding in the rectangle's size.
      if (im.width <= screen.width + 1 && im.height <= screen.height + 1) break;
      // Goes down in steps of about an eighth, such as 40, 35, 30, 26, to keep the number of text
      // images made small. The integer division always shrinks the size, so the loop ends, and the
      // minimum is used even if it does not fit.
      size = std::max(lo, size * 7 / 8);
    }
  }
  TextIn(screen, shown, size, bold, txt.alignment, wrap, txt.DisplayedColor());
}

// ---- immediate-mode GUI -----------------------------------------------------------------------

void FrameRenderer::Impl::DrawGui() {
  if (!Runtime::HasCurrent()) return;
  auto* gui = Runtime::Current().Find<GUISystem>();
  if (!gui) return;
  const auto& pass = gui->lastPass();
  std::vector<const GUIDraw*> draws;
  // Sorts pointers into the recorded pass, which stays as it is; entries of equal depth keep the
  // order in which they were recorded.
  for (const GUIDraw& d : pass.draws) draws.push_back(&d);
  // A lower depth is nearer: it draws later.
  std::stable_sort(draws.begin(), draws.end(), [](const GUIDraw* a, const GUIDraw* b) { return a->depth > b->depth; });
  ApplyClip(Clip{});
  const float H = static_cast<float>(height);
  for (const GUIDraw* d : draws) {
    if (!std::isfinite(d->rect.x) || !std::isfinite(d->rect.y) || !std::isfinite(d->rect.width) ||
        !std::isfinite(d->rect.height))
      continue;
    // GUI rectangles count y down from the top, the frame counts up from the bottom. In a frame
    // 640 high, y = 10 with height 30 becomes 600, and its upper edge is at 630.
    Rect r(d->rect.x, H - d->rect.y - d->rect.height, d->rect.width, d->rect.height);
    // A disabled control is drawn at half its alpha, text and background alike.
    float fade = d->enabled ? 1.0f : 0.5f;
    Color text = d->color;
    text.a *= fade;
    auto background = [&](Color base) {
      Color c = base * d->backgroundColor;
      c.a *= fade;
      FlatRect(r, c);
    };
    // A font size of 0 or less means none was chosen.
    int size = d->fontSize > 0 ? d->fontSize : 12;
    // Leaves 4 pixels at the sides and 2 above and below for the text; a rectangle smaller than
    // that gets a size of 0, not a negative one.
    Rect inner(r.x + 4, r.y + 2, std::max(0.0f, r.width - 8), std::max(0.0f, r.height - 4));
    switch (d->kind) {
      case GUIDrawKind::Label:
        // Labels have no background, and their text wraps, unlike that of boxes and buttons.
        TextIn(inner, d->text, size, false, d->alignment, true, text);
        break;
      case GUIDrawKind::Box:
        background(Color(0.1f, 0.1f, 0.1f, 0.7f));
        TextIn(inner, d->text, size, false, d->alignment, false, text);
        break;
      case GUIDrawKind::Button:
      case GUIDrawKind::RepeatButton:
        background(Color(0.28f, 0.28f, 0.3f, 0.92f));
        TextIn(inner, d->text, size, false, d->alignment, false, text);
        break;
      case GUIDrawKind::Toolbar:
        // A nonzero value marks the chosen button, which gets the lighter background.
        background(d->value != 0 ? Color(0.45f, 0.45f, 0.5f, 0.95f) : Color(0.28f, 0.28f, 0.3f, 0.92f));
        TextIn(inner, d->text, size, false, d->alignment, false, text);
        break;
      case GUIDrawKind::Toggle: {
        // The box is at most 12 pixels and shrinks with a low row. The mark sits 3 pixels in from
        // each side, so a full box holds one of 6 x 6, and the label starts at 15, leaving a gap
        // of 3.
        float side = std::min(12.0f, r.height);
        Rect box(r.x, r.center().y - side / 2, side, side);
        FlatRect(box, Color(0.2f, 0.2f, 0.2f, 0.9f * fade));
        if (d->value != 0) FlatRect(Rect(box.x + 3, box.y + 3, side - 6, side - 6), Color(0.9f, 0.9f, 0.9f, fade));
        Rect label(r.x + 15, r.y, std::max(0.0f, r.width - 15), r.height);
        TextIn(label, d->text, size, false, d->alignment, false, text);
        break;
      }
      case GUIDrawKind::TextField:
      case GUIDrawKind::TextArea:
      case GUIDrawKind::PasswordField:
        background(Color(0.05f, 0.05f, 0.05f, 0.9f));
        // Of these three kinds only the text area wraps its lines.
        TextIn(inner, d->text, size, false, d->alignment, d->kind == GUIDrawKind::TextArea, text);
        break;
      case GUIDrawKind::Texture: {
        Color tint = d->color;
        tint.a *= fade;
        unsigned tex = gl.TextureOf(d->texture);
        Vector3 c[4] = {{r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMin(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMin(), r.yMax(), 0}};
        Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Quad(c, uv, tint, tex);
        break;
      }
      case GUIDrawKind::Slider: {
        Rect track(r.x, r.center().y - 2, r.width, 4);
        FlatRect(track, Color(0.2f, 0.2f, 0.2f, 0.9f * fade));
        break;
      }
      case GUIDrawKind::Window:
        background(Color(0.15f, 0.15f, 0.17f, 0.94f));
        // The title takes the top 18 pixels, measured down from yMax as y grows upwards, and is
        // centred whatever alignment was recorded.
        TextIn(Rect(r.x, r.yMax() - 18, r.width, 18), d->text, size, false, TextAnchor::MiddleCenter, false, text);
        break;
    }
  }
}

}  // namespace engine
