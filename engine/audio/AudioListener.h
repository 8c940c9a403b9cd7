#pragma once
// The ears of the scene. The master volume and pause flag are engine-wide and outlive scene
// loads; the component itself only marks where the listener is.
#include "engine/scene/Component.h"

namespace engine {

class AudioListener : public Behaviour {
 public:
  // Master volume, 0..1 (values outside are clamped).
  static float volume();
  static void SetVolume(float v);
  // While set, sources are taken as paused by the player; kept as data headless.
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace engine
