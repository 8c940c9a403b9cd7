#pragma once
// The hub's turntable: the player's avatar as a 3D model holding the first battle weapon, at
// the frame's world position, turned by a sideways drag over the frame's rectangle. Every
// 7 seconds the model plays a showcase motion chosen by the kind of weapon it holds, then goes
// back to its idle loop. Each of the main page, the equipment and the avatar panel owns one.
#include <string>

#include "arena/core/ArenaTypes.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "uikit/UI3DFrame.h"

namespace engine {
class Animation;
}

class Avatar3DFrame : public UI3DFrame {
 public:
  // Builds the frame and shows the current avatar at once (the model active as its template
  // is; the owner's Hide deactivates it).
  Avatar3DFrame(const engine::Rect& rect, const engine::Vector3& position, const engine::Vector3& scale);

  // Replaces the model by avatar aType holding the current first battle weapon, turned to 200
  // degrees, playing its idle loop; restarts the 7-second count. With no battle weapon the
  // avatar stands bare with the plain idle loop.
  void ChangeAvatar(Dunmarsh::AvatarType aType);
  void ChangeAvatar(int aType) { ChangeAvatar(static_cast<Dunmarsh::AvatarType>(aType)); }
  // The showcase timer; the owner runs it every frame, shown or hidden.
  void UpdateAnimation();

  float LastMotionTime() const { return lastMotionTime; }
  const engine::Vector3& Scale() const { return scale; }
  // The animation of the model, or null.
  engine::Animation* ModelAnimation() const;

 private:
  engine::Vector3 scale;
  float lastMotionTime = 0;
};
