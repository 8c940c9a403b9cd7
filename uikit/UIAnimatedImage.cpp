/*
 * Plays a list of atlas frames by loading the current one into the base image at each draw, then
 * stepping on once its time is up. The step comes after drawing, so a new frame shows from the
 * next draw.
 */
#include "uikit/UIAnimatedImage.h"

#include "engine/core/Clock.h"

void UIAnimatedImage::AddAnimation(std::shared_ptr<engine::Material> material,
                                   const engine::Rect& textureRect, engine::Vector2 size) {
  animationTexturesList.emplace_back(std::move(material), textureRect, size);
}

void UIAnimatedImage::Draw() {
  DrawState::Live();
  SetEnable(false);
  if (animationTexturesList.empty()) return;
  if (currentFrame >= static_cast<int>(animationTexturesList.size())) currentFrame = 0;
  const TexturePosInfo& frame = animationTexturesList[static_cast<size_t>(currentFrame)];
  SetTexture(frame.m_Material, frame.m_TexRect, frame.m_Size);
  UIImage::Draw();
  // Also keeps the division below away from zero.
  if (frameRate <= 0) return;
  float now = engine::Time::time();
  // At rate 10 a frame holds for more than 0.1 seconds.
  if (now - lastFrameChangeTime > 1.0f / static_cast<float>(frameRate)) {
    currentFrame = (currentFrame + 1) % static_cast<int>(animationTexturesList.size());
    lastFrameChangeTime = now;
  }
}
