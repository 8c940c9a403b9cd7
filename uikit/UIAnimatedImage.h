#pragma once
// An image that cycles through atlas frames at a fixed rate of game time, advancing at most one
// frame per draw (a slow screen slows the animation rather than skipping frames). Once drawn it
// takes no touches.
#include <memory>
#include <vector>

#include "uikit/TexturePosInfo.h"
#include "uikit/UIImage.h"

class UIAnimatedImage : public UIImage {
 public:
  UIAnimatedImage() = default;

  void AddAnimation(std::shared_ptr<engine::Material> material, const engine::Rect& textureRect,
                    engine::Vector2 size);
  // Frames per second; 0 or less holds the current frame.
  void SetAnimationFrameRate(int frameRate) { this->frameRate = frameRate; }
  int CurrentFrame() const { return currentFrame; }

  // With no frame nothing is drawn.
  void Draw() override;

 private:
  std::vector<TexturePosInfo> animationTexturesList;
  int currentFrame = 0;
  int frameRate = 10;
  float lastFrameChangeTime = 0;
};
