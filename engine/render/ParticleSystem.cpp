/*
 * Steps an emitter whose particles are just remaining lifetimes. Play arms a cycle; Advance ages
 * particles, emits what is due through Emit and ends or repeats the cycle; Stop halts emission
 * while Advance still ages what lives.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSystem.h"

namespace engine {

void ParticleSystem::Play() {
  // Resuming from pause keeps the clock, and Play on an emitting system changes nothing.
  if ((!live_.playing || !live_.emitting) && !live_.paused) {
    live_.time = 0;
    live_.cycleStart = startDelay;
    live_.cycleEmitted = 0;
  }
  live_.playing = true;
  live_.paused = false;
  live_.emitting = true;
}

void ParticleSystem::Stop() {
  live_.playing = false;
  live_.paused = false;
  live_.emitting = false;
  live_.time = 0;
}

void ParticleSystem::Pause() {
  if (live_.playing) live_.paused = true;
}

float ParticleSystem::NextLifetime() {
  // A zero state would stay zero under the xorshift steps. The seed is read only at the first
  // draw.
  if (live_.rng == 0) live_.rng = randomSeed ? randomSeed : 0x9E3779B9u;
  live_.rng ^= live_.rng << 13;
  live_.rng ^= live_.rng >> 17;
  live_.rng ^= live_.rng << 5;
  float u = static_cast<float>(live_.rng >> 8) / static_cast<float>(1u << 24);
  float lo = std::min(startLifetime.constantMin, startLifetime.constantMax);
  float hi = std::max(startLifetime.constantMin, startLifetime.constantMax);
  return lo + (hi - lo) * u;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    live_.particles.push_back(NextLifetime());
    ++live_.emitted;
  }
}

void ParticleSystem::Advance(float dt) {
  if (live_.paused || dt <= 0) return;
  for (float& life : live_.particles) life -= dt;
  std::erase_if(live_.particles, [](float life) { return life <= 0; });
  if (!live_.playing) return;
  live_.time += dt;
  // Counts by rate are worked out from the cycle's start, so float steps never lose one.
  auto emitUpTo = [&](float t) {
    float active = std::max(0.0f, std::min(t, live_.cycleStart + duration) - live_.cycleStart);
    // Rate 10 gives 2 due at 0.25 s and 3 at 0.35 s, so the second call emits one. The 1e-3
    // absorbs rounding just below a whole number.
    int due = static_cast<int>(std::floor(emissionRate * active + 1e-3f));
    if (live_.emitting && enableEmission) Emit(due - live_.cycleEmitted);
    // Updated even when emission is off, so switching it on causes no catch-up burst.
    live_.cycleEmitted = due;
  };
  // A step spanning several cycles closes each in turn; a duration of zero would never end the
  // loop.
  while (loop && duration > 0 && live_.time >= live_.cycleStart + duration) {
    emitUpTo(live_.cycleStart + duration);
    live_.cycleStart += duration;
    live_.cycleEmitted = 0;
  }
  emitUpTo(live_.time);
  if (!loop && live_.time >= live_.cycleStart + duration) {
    live_.emitting = false;
    if (live_.particles.empty()) {
      live_.playing = false;
      live_.time = 0;
    }
  }
}

void ParticleSystem::OnEnable() {
  Runtime::Current().Get<RenderSystem>().AddParticles(this);
  // Enabling again does not restart playback.
  if (!live_.enabledOnce) {
    live_.enabledOnce = true;
    if (playOnAwake) Play();
  }
}

void ParticleSystem::OnDisable() { Runtime::Current().Get<RenderSystem>().RemoveParticles(this); }

}  // namespace engine
