/*
 * Setters store a value, mark either the corners or the texture coordinates stale, and give the
 * quad a new revision number. The arrays are rebuilt only when Vertices or UV is next asked for,
 * so several changes in a row cost one rebuild. One counter serves all quads, which lets a reader
 * compare a single number to learn whether anything changed.
 */
#include "uikit/Sprite.h"

#include <cmath>

void Sprite::SetSize(engine::Vector2 size) {
  m_Size = size;
  m_UpdateVertices = true;
  Touch();
}

void Sprite::SetPosition(engine::Vector2 position) {
  m_Position = position;
  m_UpdateVertices = true;
  Touch();
}

void Sprite::SetRotation(float rotation) {
  m_Rotation = rotation;
  m_UpdateVertices = true;
  Touch();
}

void Sprite::SetLayer(int layer) {
  if (layer < MinLayer || layer > MaxLayer) return;
  m_Layer = layer;
  m_UpdateVertices = true;
  Touch();
}

namespace {
uint64_t gLastRevision = 0;
}  // namespace

// Raised before it is returned, so the first number handed out is 1 and none repeats.
uint64_t Sprite::NextRevision() { return ++gLastRevision; }
uint64_t Sprite::LastRevision() { return gLastRevision; }

// The texture coordinates are divided by the texture's size, so a new material makes them stale
// although the rectangle stays the same.
void Sprite::SetMaterial(std::shared_ptr<engine::Material> material) {
  m_Material = std::move(material);
  m_UpdateUV = true;
  Touch();
}

void Sprite::SetTextureRect(const engine::Rect& rect) {
  m_TextureRect = rect;
  m_UpdateUV = true;
  Touch();
}

void Sprite::SetFlipX(bool flip) {
  m_FlipX = flip;
  m_UpdateUV = true;
  Touch();
}

void Sprite::SetFlipY(bool flip) {
  m_FlipY = flip;
  m_UpdateUV = true;
  Touch();
}

const std::array<engine::Vector3, 4>& Sprite::Vertices() {
  if (m_UpdateVertices) {
    UpdateVertices();
    // A subclass may raise the flag without calling Touch, as Sprite2D::Update does; the quad's
    // own revision then moves here.
    Touch();
  }
  return m_Vertices;
}

const std::array<engine::Vector3, 4>& Sprite::UV() {
  if (m_UpdateUV) {
    UpdateUV();
    Touch();
  }
  return m_UV;
}

engine::Rect Sprite::SnappedRect() const {
  float w = m_Size.x, h = m_Size.y;
  // Only the corner is cut: centre 10 and width 5 give 7.5, cut to 7, and the right edge is 12.
  return {std::trunc(m_Position.x - w / 2), std::trunc(m_Position.y - h / 2), w, h};
}

engine::Vector3 Sprite::Turned(engine::Vector2 p) const {
  float s = std::sin(m_Rotation), c = std::cos(m_Rotation);
  float x = p.x - m_Position.x, y = p.y - m_Position.y;
  return {m_Position.x + x * c - y * s, m_Position.y + x * s + y * c, 0};
}

void Sprite::UpdateVertices() {
  // Turned corners are not snapped to whole pixels.
  if (m_Rotation == 0) {
    engine::Rect r = SnappedRect();
    m_Vertices[0] = {r.xMin(), r.yMax(), 0};
    m_Vertices[1] = {r.xMax(), r.yMax(), 0};
    m_Vertices[2] = {r.xMax(), r.yMin(), 0};
    m_Vertices[3] = {r.xMin(), r.yMin(), 0};
  } else {
    float hx = m_Size.x / 2, hy = m_Size.y / 2;
    float px = m_Position.x, py = m_Position.y;
    m_Vertices[0] = Turned({px - hx, py + hy});
    m_Vertices[1] = Turned({px + hx, py + hy});
    m_Vertices[2] = Turned({px + hx, py - hy});
    m_Vertices[3] = Turned({px - hx, py - hy});
  }
  m_UpdateVertices = false;
}

void Sprite::ComputeUV(const engine::Rect& t) {
  // A material without a (sized) texture would divide by zero; it is read as one pixel.
  float w = 1, h = 1;
  if (m_Material && m_Material->mainTexture) {
    if (m_Material->mainTexture->width > 0) w = static_cast<float>(m_Material->mainTexture->width);
    if (m_Material->mainTexture->height > 0)
      h = static_cast<float>(m_Material->mainTexture->height);
  }
  float uL = t.xMin() / w, uR = t.xMax() / w;
  // The rectangle counts y downward and v runs upward: in a texture 200 high, y 50 to 100 gives vT
  // 0.75 and vB 0.5.
  float vT = 1 - t.yMin() / h, vB = 1 - t.yMax() / h;
  if (m_FlipX) std::swap(uL, uR);
  if (m_FlipY) std::swap(vT, vB);
  m_UV[0] = {uL, vT, 0};
  m_UV[1] = {uR, vT, 0};
  m_UV[2] = {uR, vB, 0};
  m_UV[3] = {uL, vB, 0};
}

void Sprite::UpdateUV() {
  ComputeUV(m_TextureRect);
  m_UpdateUV = false;
}
