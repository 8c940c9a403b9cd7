#pragma once
// A control with one quad per look (index = state: Normal 0, Pressed 1, Disabled 2) and an
// optional extra quad drawn on top while pressed. The Disabled look comes from the control's
// Enable flag; no toolkit operation sets the state to Disabled.
#include <memory>

#include "uikit/UIControlVisible.h"

class UIButtonBase : public UIControlVisible {
 public:
  enum State { Normal = 0, Pressed = 1, Disabled = 2 };

  UIButtonBase();

  State GetState() const { return m_State; }

  void SetTexture(State state, std::shared_ptr<engine::Material> material,
                  const engine::Rect& textureRect);
  void SetTexture(State state, std::shared_ptr<engine::Material> material,
                  const engine::Rect& textureRect, engine::Vector2 size);
  void SetTextureSize(State state, engine::Vector2 size);
  void SetColor(State state, const engine::Color& color);
  // The same rotation (radians) on the three state quads, not on the extra quad.
  void SetRotate(float rotate);
  // The rotation of the current state's quad.
  float GetRotate() const;

  // The extra quad, sized to the texture rectangle, centred at the rectangle's centre plus
  // centerDelta (which it keeps following while drawn).
  void SetHoverSprite(std::shared_ptr<engine::Material> material, const engine::Rect& textureRect);
  void SetHoverSprite(std::shared_ptr<engine::Material> material, const engine::Rect& textureRect,
                      engine::Vector2 centerDelta);
  UISprite* HoverSprite() const { return m_HoverSprite.get(); }

  // Clips the control, its three quads and the extra quad.
  void SetClip(const engine::Rect& clipRect) override;

  void Draw() override;

 protected:
  // Stores the rectangle and centres the three state quads on it.
  void PlaceRect(const engine::Rect& rect);

  Tracked<State> m_State = Normal;
  std::unique_ptr<UISprite> m_HoverSprite;
  engine::Vector2 m_HoverCenterDelta;
};
