/*
 * Owns the GL objects behind all drawing: one shader program, one vertex array with two streamed
 * buffers, a white pixel, an offscreen frame and a cache of uploaded engine textures. Init must
 * succeed before the rest is used. BindFrame chooses the offscreen target, TextureOf turns an
 * engine texture into a GL name, and Submit draws into whatever framebuffer is bound at the time.
 * Light set by SetLighting holds for later draws until it is set again. The context has to be
 * current throughout, the destructor included.
 */
#include "engine/display/detail/GlDraw.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/display/detail/Warnings.h"

namespace engine::detail {
namespace {

// Locations 0 to 3 must match the attribute pointers in Init. Normals leave here at whatever
// length the model matrix gives them; the fragment shader divides that out. gl_PointSize takes
// effect only because Init enables GL_PROGRAM_POINT_SIZE.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform float uPointSize;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uMvp * vec4(aPos, 1.0);
  vNormal = mat3(uModel) * aNormal;
  vUv = aUv;
  vColor = aColor;
  gl_PointSize = uPointSize;
}
)";

// uLightDir points the way the light travels, hence the minus: a normal facing the light gives d =
// 1, one 60 degrees off gives 0.5. A normal of nearly zero length counts as fully lit, which
// avoids a division by zero. Light changes the colour and leaves alpha alone.
const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uTint;
uniform sampler2D uTex;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
out vec4 fragColor;
void main() {
  vec4 c = uTint * vColor * texture(uTex, vUv * uUvScale + uUvOffset);
  if (uLit == 1) {
    float len = length(vNormal);
    float d = len > 1e-6 ? max(dot(vNormal / len, -uLightDir), 0.0) : 1.0;
    c.rgb *= uAmbient + uLightColor * d;
  }
  fragColor = c;
}
)";

// Returns 0 on failure, with the shader already deleted and up to 1023 characters of the driver's
// log in error.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("a shader does not compile: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// With no default case, a compiler can warn when a primitive is added but not handled here.
GLenum ModeOf(Primitive p) {
  switch (p) {
    case Primitive::Lines: return GL_LINES;
    case Primitive::LineStrip: return GL_LINE_STRIP;
    case Primitive::LineLoop: return GL_LINE_LOOP;
    case Primitive::Points: return GL_POINTS;
    case Primitive::Triangles: break;
  }
  return GL_TRIANGLES;
}

}  // namespace

// Names are tested first because Init may have stopped partway and BindFrame may never have run.
GlDraw::~GlDraw() {
  for (auto& [key, up] : uploads_) glDeleteTextures(1, &up.name);
  if (white_) glDeleteTextures(1, &white_);
  if (colour_) glDeleteTextures(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
}

bool GlDraw::Init(std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // An attached shader is only marked by this and lives on until the program is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "the shader program does not link";
    return false;
  }
  // Looked up once, since Submit sets most of them on every draw. A uniform the GL has optimised
  // away gives -1, which glUniform calls ignore.
  uMvp_ = glGetUniformLocation(program_, "uMvp");
  uModel_ = glGetUniformLocation(program_, "uModel");
  uTint_ = glGetUniformLocation(program_, "uTint");
  uTex_ = glGetUniformLocation(program_, "uTex");
  uLit_ = glGetUniformLocation(program_, "uLit");
  uLightDir_ = glGetUniformLocation(program_, "uLightDir");
  uLightColor_ = glGetUniformLocation(program_, "uLightColor");
  uAmbient_ = glGetUniformLocation(program_, "uAmbient");
  uUvScale_ = glGetUniformLocation(program_, "uUvScale");
  uUvOffset_ = glGetUniformLocation(program_, "uUvOffset");
  uPointSize_ = glGetUniformLocation(program_, "uPointSize");

  glGenVertexArrays(1, &vao_);
  // The vertex array has to be bound first, because it records the index buffer binding and the
  // attribute layout set below.
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  // The last argument is a byte offset into the buffer bound to GL_ARRAY_BUFFER, not an address;
  // offsetof keeps it right if Vertex's fields move.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, nx)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));

  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  // Draws without a texture sample this pixel. Multiplying by white changes nothing, so one shader
  // serves both cases.
  const uint8_t pixel[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  // The default minifying filter expects mipmaps; with none uploaded the texture would be
  // incomplete and would not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  maxTexture_ = largest > 0 ? largest : 2048;
  glUseProgram(program_);
  // Unit 0 is the one Submit binds its texture to.
  glUniform1i(uTex_, 0);
  glEnable(GL_PROGRAM_POINT_SIZE);
  glEnable(GL_BLEND);
  // Colour blends by source alpha, but alpha itself uses a factor of one so that coverage builds
  // up in the offscreen frame: 0.5 over 0.5 gives 0.75, where GL_SRC_ALPHA would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  // Passing on equal depth lets geometry drawn later at the same depth appear over what is there.
  glDepthFunc(GL_LEQUAL);
  // Uniforms are zero after linking, so Lighting's defaults are sent before the first lit draw.
  SetLighting(Lighting{});
  return glGetError() == GL_NO_ERROR;
}

// glUniform acts on the current program, so this binds it first. Submit does not, and relies on
// program_ still being current.
void GlDraw::SetLighting(const Lighting& light) {
  glUseProgram(program_);
  glUniform3f(uLightDir_, light.direction.x, light.direction.y, light.direction.z);
  glUniform3f(uLightColor_, light.color.r, light.color.g, light.color.b);
  glUniform3f(uAmbient_, light.ambient.r, light.ambient.g, light.ambient.b);
}

// Takes every setting in s afresh, so a draw inherits none of them from the one before. Program,
// blending and light stay as they were last set.
void GlDraw::Submit(Primitive primitive, const std::vector<Vertex>& vertices, const std::vector<uint32_t>* indices,
                    const DrawState& s) {
  // Null indices mean the vertices are drawn in their own order; an empty index list means nothing
  // is drawn.
  if (vertices.empty() || (indices && indices->empty())) return;
  // GL_FALSE sends the matrices untransposed, so m has to be in column-major order.
  glUniformMatrix4fv(uMvp_, 1, GL_FALSE, s.mvp.m);
  glUniformMatrix4fv(uModel_, 1, GL_FALSE, s.model.m);
  glUniform4f(uTint_, s.tint.r, s.tint.g, s.tint.b, s.tint.a);
  glUniform1i(uLit_, s.lit ? 1 : 0);
  glUniform2f(uUvScale_, s.uvScale.x, s.uvScale.y);
  glUniform2f(uUvOffset_, s.uvOffset.x, s.uvOffset.y);
  glUniform1f(uPointSize_, s.pointSize);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, s.texture ? s.texture : white_);
  if (s.depthTest)
    glEnable(GL_DEPTH_TEST);
  else
    glDisable(GL_DEPTH_TEST);
  // The mask also governs depth clears, so one made after a draw with depthWrite off has no effect
  // until the mask is on again. With the depth test disabled, nothing is written to depth even
  // when the mask is on.
  glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Orphaning the store each draw lets the driver hand out a fresh one instead of waiting.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
  if (indices) {
    // Stored in the vertex array, so vao_ has to be bound by now.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices->size() * sizeof(uint32_t)), indices->data(),
                 GL_STREAM_DRAW);
    glDrawElements(ModeOf(primitive), static_cast<GLsizei>(indices->size()), GL_UNSIGNED_INT, nullptr);
  } else {
    glDrawArrays(ModeOf(primitive), 0, static_cast<GLsizei>(vertices.size()));
  }
}

// Gives 0 for a texture that is null, empty, of the wrong pixel count or too large, and Submit
// then draws with the white pixel.
unsigned GlDraw::TextureOf(const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->pixels.empty()) return 0;
  // The sides are widened before multiplying so the product cannot overflow an int. A side of zero
  // or less expects 0 pixels, which a texture that has some never matches.
  size_t expected = texture->width > 0 && texture->height > 0
                        ? static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height)
                        : 0;
  if (texture->pixels.size() != expected) {
    WarnOnce("texture-size:" + texture->name, "the texture \"" + texture->name + "\" has " +
                                                   std::to_string(texture->pixels.size()) + " pixels for " +
                                                   std::to_string(texture->width) + "x" +
                                                   std::to_string(texture->height) + "; drawn without it");
    return 0;
  }
  const int largest = maxTexture_;
  if (texture->width > largest || texture->height > largest) {
    WarnOnce("texture-large:" + texture->name, "the texture \"" + texture->name + "\" is larger than the GL takes (" +
                                                    std::to_string(largest) + " pixels a side); drawn without it");
    return 0;
  }
  // The key is a bare address, so the weak pointer beside it has to confirm that the entry is
  // still about this texture.
  Upload& up = uploads_[texture.get()];
  if (up.source.lock() != texture) {
    // A new texture at the address of a freed one.
    up.source = texture;
    // The GL name is kept and refilled; -1 differs from any count of zero or more, which forces
    // the upload. A newly made entry passes through here too.
    up.updateCount = -1;
  }
  bool fresh = up.name == 0;
  if (fresh) glGenTextures(1, &up.name);
  // Size, pixel count and wrap mode are compared as well, so a change in them is uploaded even
  // when updateCount stands still. Pixels edited in place are noticed only through updateCount.
  if (fresh || up.updateCount != texture->updateCount || up.width != texture->width || up.height != texture->height ||
      up.pixelCount != texture->pixels.size() || up.wrap != texture->wrapMode) {
    glBindTexture(GL_TEXTURE_2D, up.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Every mode other than Clamp repeats.
    GLint wrap = texture->wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    up.updateCount = texture->updateCount;
    up.width = texture->width;
    up.height = texture->height;
    up.pixelCount = texture->pixels.size();
    up.wrap = texture->wrapMode;
  }
  return up.name;
}

// The cache holds textures weakly and keeps none alive, but their GL names last until this runs.
void GlDraw::ForgetDeadTextures() {
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.name);
      it = uploads_.erase(it);
    } else {
      ++it;
    }
  }
}

// Binds the offscreen frame and gives it new storage only when the size changes. A size of zero or
// less fails before any binding is touched. Viewport and clearing are left to the caller.
bool GlDraw::BindFrame(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  if (!fbo_) glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  if (width != frameWidth_ || height != frameHeight_) {
    if (!colour_) glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    // Null data reserves the storage without filling it, so the contents are undefined until
    // something clears or draws the frame.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    if (!depth_) glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Depth and stencil share this one buffer, hence the combined attachment point below.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      WarnOnce("frame-target", "the offscreen frame of " + std::to_string(width) + "x" + std::to_string(height) +
                                   " cannot be made");
      // Forgetting the size makes the next call try again, where a matching size would skip the
      // check and report success.
      frameWidth_ = frameHeight_ = 0;
      return false;
    }
    frameWidth_ = width;
    frameHeight_ = height;
  }
  return true;
}

}  // namespace engine::detail
