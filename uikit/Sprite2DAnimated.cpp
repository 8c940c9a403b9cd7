/*
 * PlayAnimation picks an animation and restarts its clock, and each Update moves the sprite,
 * advances the clock and passes the frame due to SetImageFrame. Stopping clears the current
 * pointer, after which Update only moves.
 */
#include "uikit/Sprite2DAnimated.h"

void Sprite2DAnimated::AddAnimation(const std::string& name, const Animation& animation) {
  // Assigning keeps the map node, so a current animation of that name stays valid.
  m_Animations[name] = animation;
}

void Sprite2DAnimated::PlayAnimation(const std::string& name) {
  auto it = m_Animations.find(name);
  if (it == m_Animations.end()) return;
  m_CurrentAnimation = &it->second;
  m_AnimationTime = 0;
  Show(it->second, 0);
}

void Sprite2DAnimated::StopAnimation() {
  m_CurrentAnimation = nullptr;
  m_AnimationTime = 0;
}

void Sprite2DAnimated::Update(float dt) {
  Sprite2D::Update(dt);
  if (!m_CurrentAnimation) return;
  const Animation& a = *m_CurrentAnimation;
  m_AnimationTime += dt;
  if (a.Frames.empty()) return;
  const int count = static_cast<int>(a.Frames.size());
  int index = static_cast<int>(m_AnimationTime * static_cast<float>(a.FrameRate));
  if (index < 0) index = 0;
  // At 10 frames per second, 1.25 seconds give index 12; with 5 frames, looping shows frame 2 and
  // otherwise frame 4 stays.
  if (index >= count) index = a.Loop ? index % count : count - 1;
  Show(a, static_cast<size_t>(index));
}

void Sprite2DAnimated::Show(const Animation& animation, size_t index) {
  if (index >= animation.Frames.size()) return;
  SetImageFrame(animation.Frames[index]);
}
