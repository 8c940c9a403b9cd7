#include "uikit/UISprite.h"

#include <algorithm>

void UISprite::SetSize(engine::Vector2 size) {
  Sprite::SetSize(size);
  if (m_Clip) m_UpdateUV = true;
}

void UISprite::SetPosition(engine::Vector2 position) {
  Sprite::SetPosition(position);
  if (m_Clip) m_UpdateUV = true;
}

void UISprite::SetClip(const engine::Rect& clipRect) {
  m_ClipRect = clipRect;
  m_Clip = true;
  m_UpdateVertices = true;
  m_UpdateUV = true;
  Touch();
}

void UISprite::ClearClip() {
  m_Clip = false;
  m_UpdateVertices = true;
  m_UpdateUV = true;
  Touch();
}

bool UISprite::ClippedAway(const engine::Rect& r) const {
  const engine::Rect& k = m_ClipRect;
  return k.xMin() > r.xMax() || k.xMax() < r.xMin() || k.yMin() > r.yMax() || k.yMax() < r.yMin();
}

void UISprite::UpdateVertices() {
  if (!m_Clip) {
    Sprite::UpdateVertices();
    return;
  }
  engine::Rect r = SnappedRect();
  if (ClippedAway(r)) {
    m_Vertices.fill(engine::Vector3(-1, -1, 0));
    m_UpdateVertices = false;
    return;
  }
  const engine::Rect& k = m_ClipRect;
  float x0 = std::max(r.xMin(), k.xMin()), x1 = std::min(r.xMax(), k.xMax());
  float y0 = std::max(r.yMin(), k.yMin()), y1 = std::min(r.yMax(), k.yMax());
  if (m_Rotation == 0) {
    m_Vertices[0] = {x0, y1, 0};
    m_Vertices[1] = {x1, y1, 0};
    m_Vertices[2] = {x1, y0, 0};
    m_Vertices[3] = {x0, y0, 0};
  } else {
    m_Vertices[0] = Turned({x0, y1});
    m_Vertices[1] = Turned({x1, y1});
    m_Vertices[2] = Turned({x1, y0});
    m_Vertices[3] = Turned({x0, y0});
  }
  m_UpdateVertices = false;
}

void UISprite::UpdateUV() {
  if (!m_Clip) {
    Sprite::UpdateUV();
    return;
  }
  engine::Rect r = SnappedRect();
  if (ClippedAway(r)) {
    m_UV.fill(engine::Vector3(0, 0, 0));
    m_UpdateUV = false;
    return;
  }
  const engine::Rect& k = m_ClipRect;
  engine::Rect t = m_TextureRect;
  if (float d = k.xMin() - r.xMin(); d > 0) t.SetXMin(t.xMin() + d);
  if (float d = r.xMax() - k.xMax(); d > 0) t.SetXMax(t.xMax() - d);
  // The texture's y runs downwards: losing the bottom of the quad shrinks yMax.
  if (float d = k.yMin() - r.yMin(); d > 0) t.SetYMax(t.yMax() - d);
  if (float d = r.yMax() - k.yMax(); d > 0) t.SetYMin(t.yMin() + d);
  ComputeUV(t);
  m_UpdateUV = false;
}
