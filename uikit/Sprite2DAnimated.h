#pragma once
// A 2D sprite that plays named frame animations: after moving, each Update shows the frame
// that the time since PlayAnimation reaches, looping or holding the last frame. An animation
// without frames shows nothing new; a frame rate of 0 or less holds the first frame.
#include <map>
#include <string>
#include <vector>

#include "uikit/Sprite2DStatic.h"

class Sprite2DAnimated : public Sprite2DStatic {
 public:
  struct Animation {
    std::vector<Frame> Frames;
    int FrameRate = 0;  // frames per second
    bool Loop = false;
  };

  Sprite2DAnimated() = default;

  // Stores the animation under the name, replacing one of that name.
  void AddAnimation(const std::string& name, const Animation& animation);
  // Starts the stored animation of that name from its first frame, shown at once; an unknown
  // name changes nothing.
  void PlayAnimation(const std::string& name);
  // No current animation; the frame last shown stays.
  void StopAnimation();
  const Animation* CurrentAnimation() const { return m_CurrentAnimation; }

  void Update(float dt) override;

 private:
  void Show(const Animation& animation, size_t index);

  std::map<std::string, Animation> m_Animations;
  const Animation* m_CurrentAnimation = nullptr;  // into m_Animations
  float m_AnimationTime = 0;
};
