/*
 * Forwards per-quad settings to the sprite at an index, with GetSprite as the shared bounds check.
 * CreateSprite has to run first, because with an empty array the indexed setters only log.
 */
#include "uikit/UIControlVisible.h"

#include <string>

#include "engine/core/Log.h"

// Destroys the earlier quads, so pointers taken from GetSprite dangle afterwards. A clip set
// before this call is not passed on to the new quads; call SetClip again to cut them.
void UIControlVisible::CreateSprite(int number) {
  m_Sprite.clear();
  DrawState::Changed();
  for (int i = 0; i < number; ++i) m_Sprite.push_back(std::make_unique<UISprite>());
}

UISprite* UIControlVisible::GetSprite(int index) const {
  if (index < 0 || index >= SpriteCount()) {
    engine::Debug::LogError("UIControlVisible: sprite " + std::to_string(index) + " of " +
                            std::to_string(SpriteCount()));
    return nullptr;
  }
  return m_Sprite[static_cast<size_t>(index)].get();
}

void UIControlVisible::SetSpriteTexture(int index, std::shared_ptr<engine::Material> material,
                                        const engine::Rect& textureRect) {
  SetSpriteTexture(index, std::move(material), textureRect, textureRect.size());
}

void UIControlVisible::SetSpriteTexture(int index, std::shared_ptr<engine::Material> material,
                                        const engine::Rect& textureRect, engine::Vector2 size) {
  if (UISprite* s = GetSprite(index)) {
    s->SetMaterial(std::move(material));
    s->SetTextureRect(textureRect);
    s->SetSize(size);
  }
}

void UIControlVisible::SetSpriteSize(int index, engine::Vector2 size) {
  if (UISprite* s = GetSprite(index)) s->SetSize(size);
}

void UIControlVisible::SetSpritePosition(int index, engine::Vector2 position) {
  if (UISprite* s = GetSprite(index)) s->SetPosition(position);
}

void UIControlVisible::SetSpriteColor(int index, const engine::Color& color) {
  if (UISprite* s = GetSprite(index)) s->SetColor(color);
}

void UIControlVisible::SetSpriteRotation(int index, float rotation) {
  if (UISprite* s = GetSprite(index)) s->SetRotation(rotation);
}

float UIControlVisible::GetSpriteRotation(int index) const {
  UISprite* s = GetSprite(index);
  // An index outside the array reads as 0, which looks the same as an unrotated quad; only the log
  // tells them apart.
  return s ? s->Rotation() : 0;
}

void UIControlVisible::SetClip(const engine::Rect& clipRect) {
  // The base call keeps the rectangle for PtInRect and the loop cuts the quads; both are needed
  // for touches to match what is drawn.
  UIControl::SetClip(clipRect);
  for (auto& s : m_Sprite) s->SetClip(clipRect);
}

void UIControlVisible::ClearClip() {
  UIControl::ClearClip();
  for (auto& s : m_Sprite) s->ClearClip();
}
