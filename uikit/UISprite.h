#pragma once
// The quad that controls own: a Sprite that can be cut to a clip rectangle in screen pixels.
// A rotated quad is cut in its own unrotated frame, and the texture loses one pixel per screen
// pixel cut, which matches the picture only for quads drawn at their texture rectangle's size.
#include "uikit/DrawState.h"
#include "uikit/Sprite.h"

class UISprite : public Sprite {
 public:
  UISprite() = default;
  // A screen that listed this quad lists its quads again.
  ~UISprite() override { DrawState::Changed(); }

  void SetSize(engine::Vector2 size) override;
  void SetPosition(engine::Vector2 position) override;

  bool Clip() const { return m_Clip; }
  const engine::Rect& ClipRect() const { return m_ClipRect; }
  void SetClip(const engine::Rect& clipRect);
  void ClearClip();

  void UpdateVertices() override;
  void UpdateUV() override;

 private:
  // True when the clip rectangle lies wholly beside the quad's snapped rectangle.
  bool ClippedAway(const engine::Rect& r) const;

  bool m_Clip = false;
  engine::Rect m_ClipRect;
};
