#pragma once
// A particle emitter as data: how many particles live and for how long, stepped by the render
// system after the frame step. Lifetimes are drawn from the emitter's own seeded sequence, so
// they never disturb the game's Random.
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// A value that is either a constant or drawn between two constants.
struct MinMaxValue {
  float constantMin = 0;
  float constantMax = 0;
  constexpr MinMaxValue() = default;
  constexpr MinMaxValue(float c) : constantMin(c), constantMax(c) {}
  constexpr MinMaxValue(float lo, float hi) : constantMin(lo), constantMax(hi) {}
  constexpr float constant() const { return constantMax; }
};

class ParticleSystem : public Behaviour {
 public:
  float duration = 5;  // seconds of one emission cycle
  bool loop = true;
  bool playOnAwake = true;  // plays when first enabled
  float startDelay = 0;
  MinMaxValue startLifetime = MinMaxValue(5);
  MinMaxValue startSpeed = MinMaxValue(5);
  MinMaxValue startSize = MinMaxValue(1);
  Color startColor = Color::white();
  float emissionRate = 10;     // particles per second while emitting
  bool enableEmission = true;  // emission on or off; Emit(count) works either way
  int maxParticles = 1000;
  uint32_t randomSeed = 1;

  void Play();
  // Stops emitting; particles alive live out their lifetime.
  void Stop();
  // Stops emitting and removes every particle.
  void StopAndClear() { Stop(); Clear(); }
  void Pause();
  void Clear() { live_.particles.clear(); }
  // Adds particles at once (up to maxParticles), playing or not.
  void Emit(int count);

  bool isPlaying() const { return live_.playing && !live_.paused; }
  bool isPaused() const { return live_.paused; }
  bool isStopped() const { return !live_.playing && !live_.paused; }
  bool isEmitting() const { return live_.playing && !live_.paused && live_.emitting; }
  // Playing, or still showing particles.
  bool IsAlive() const { return live_.playing || !live_.particles.empty(); }
  int particleCount() const { return static_cast<int>(live_.particles.size()); }
  // Seconds into the current cycle.
  float time() const { return live_.time > live_.cycleStart ? live_.time - live_.cycleStart : 0; }
  // Every particle emitted so far.
  int emittedCount() const { return live_.emitted; }

  // One step of dt seconds; the render system calls it every frame.
  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float NextLifetime();
  // Not copied: a copy of the object starts with no particles, as a new emitter does.
  struct Live {
    std::vector<float> particles;  // remaining life of each particle
    float time = 0;         // since Play
    float cycleStart = 0;   // when the current emission cycle began
    int cycleEmitted = 0;   // emitted by rate in the current cycle
    uint32_t rng = 0;
    int emitted = 0;
    bool playing = false;
    bool paused = false;
    bool emitting = false;
    bool enabledOnce = false;
    Live() = default;
    Live(const Live&) {}
    Live& operator=(const Live&) { return *this; }
  } live_;
};

}  // namespace engine
