#include "engine/display/SoundMixer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr float kTau = 6.28318530718f;

std::string Lower(const std::string& s) {
  std::string out(s);
  // The cast to unsigned char matters: tolower is undefined for negative values, which plain char
  // can hold for non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool Has(const std::string& text, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (text.find(w) != std::string::npos) return true;
  return false;
}

// A stable hash of the name, so a clip sounds the same in every run.
uint32_t Hash(const std::string& s) {
  // FNV-1a; the unsigned multiply wraps modulo 2^32 by design. std::hash promises no equal values
  // across runs.
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

std::vector<float> Make(SoundMixer::Kind kind, uint32_t h) {
  const float rate = static_cast<float>(SoundMixer::kRate);
  std::vector<float> out;
  auto seconds = [&](float s) { out.resize(static_cast<size_t>(s * rate)); };
  switch (kind) {
    case SoundMixer::Kind::Blip: {
      seconds(0.07f);
      float f = 700 + static_cast<float>(h % 400);
      for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        out[i] = std::sin(kTau * f * t) * std::exp(-t * 45);
      }
      break;
    }
    case SoundMixer::Kind::Burst: {
      bool big = (h & 1) != 0;
      seconds(big ? 0.5f : 0.22f);
      // Xorshift never leaves zero, so the low bit is forced on to keep the noise running.
      uint32_t noise = h | 1;
      float low = 0;
      for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
        float white = static_cast<float>(noise) / 2147483648.0f - 1;
        low += (white - low) * (big ? 0.08f : 0.3f);  // a darker rumble for the big ones
        out[i] = low * std::exp(-t * (big ? 7.0f : 18.0f)) * 1.6f;
      }
      break;
    }
    case SoundMixer::Kind::Sweep: {
      seconds(0.28f);
      float f0 = 300 + static_cast<float>(h % 300), f1 = f0 * 2.5f, phase = 0;
      for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / rate, k = t / 0.28f;
        // The phase is summed step by step because the pitch changes; sin(kTau * f * t) with a
        // moving f would sweep too far.
        phase += kTau * (f0 + (f1 - f0) * k) / rate;
        out[i] = std::sin(phase) * (1 - k);
      }
      break;
    }
    case SoundMixer::Kind::Tone: {
      seconds(0.2f);
      // Picks one of 24 semitones from 220 Hz up: a remainder of 12 gives 440 Hz.
      float f = 220 * std::pow(2.0f, static_cast<float>(h % 24) / 12.0f);
      for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        out[i] = (std::sin(kTau * f * t) + 0.3f * std::sin(kTau * 2 * f * t)) * std::exp(-t * 12);
      }
      break;
    }
    case SoundMixer::Kind::Music: {
      // Four bars of a soft arpeggio over a root chosen by the name, played round and round.
      const float steps[4][3] = {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}};
      float root = 196 * std::pow(2.0f, static_cast<float>(h % 7) / 12.0f);
      const float note = 0.25f;
      seconds(note * 16);
      for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        // Sixteen quarter-second notes, four to a bar. At t = 1.3, n is 5 and in is 0.05: bar 1,
        // chord tone 5 % 3 = 2, so 4 semitones above the root.
        int n = static_cast<int>(t / note);
        float in = t - static_cast<float>(n) * note;
        float f = root * std::pow(2.0f, steps[(n / 4) % 4][n % 3] / 12.0f);
        float bass = root / 2 * std::pow(2.0f, steps[(n / 4) % 4][0] / 12.0f);
        // A 5 ms attack, then decay; without the ramp each note would start with a click.
        float env = std::min(1.0f, in * 200) * std::exp(-in * 6);
        out[i] = 0.5f * std::sin(kTau * f * t) * env + 0.25f * std::sin(kTau * bass * t);
      }
      break;
    }
  }
  return out;
}

}  // namespace

// The first matching group wins and words match anywhere in the name, so order matters:
// "bomb_tick" is a Blip, not a Burst. A looping clip is Music whatever its name.
SoundMixer::Kind SoundMixer::KindOf(const std::string& clip, bool loop) {
  std::string name = Lower(clip);
  if (loop || Has(name, {"music", "bgm", "theme", "song", "ambient", "loop"})) return Kind::Music;
  if (Has(name, {"click", "button", "select", "tap", "menu", "tick"})) return Kind::Blip;
  if (Has(name, {"shot", "shoot", "fire", "gun", "rifle", "pistol", "explo", "bomb", "grenade", "hit", "crash",
                 "punch", "bullet", "blast", "boom", "die", "dead", "hurt", "attack", "bite"}))
    return Kind::Burst;
  if (Has(name, {"jump", "coin", "win", "pick", "power", "level", "gold", "bonus", "up", "reward", "buy"}))
    return Kind::Sweep;
  return Kind::Tone;
}

std::shared_ptr<const std::vector<float>> SoundMixer::SoundOf(const std::string& clip, bool loop) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The loop flag is part of the key because the same clip can be Music when looped and another
  // kind when played once.
  std::string key = (loop ? "loop:" : "once:") + clip;
  auto it = sounds_.find(key);
  if (it != sounds_.end()) return it->second;
  auto made = std::make_shared<const std::vector<float>>(Make(KindOf(clip, loop), Hash(clip)));
  sounds_[key] = made;
  return made;
}

int SoundMixer::Start(const std::string& clip, float volume, bool loop) {
  // Must come before the lock below: SoundOf takes the same non-recursive mutex.
  auto samples = SoundOf(clip, loop);
  std::lock_guard<std::mutex> lock(mutex_);
  int id = next_++;
  Voice v;
  v.samples = std::move(samples);
  // Clamp would let NaN through and spoil the whole mix; any non-finite volume, infinity included,
  // becomes silence.
  v.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0;
  v.loop = loop;
  voices_[id] = std::move(v);
  return id;
}

void SoundMixer::SetVolume(int voice, float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = voices_.find(voice);
  // An id whose voice has ended or been stopped is ignored.
  if (it != voices_.end()) it->second.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0;
}

void SoundMixer::Stop(int voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  voices_.erase(voice);
}

void SoundMixer::StopAll() {
  std::lock_guard<std::mutex> lock(mutex_);
  voices_.clear();
}

void SoundMixer::SetMaster(float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  master_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0;
}

void SoundMixer::SetPaused(bool paused) {
  std::lock_guard<std::mutex> lock(mutex_);
  paused_ = paused;
}

int SoundMixer::voices() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(voices_.size());
}

void SoundMixer::Mix(float* out, int frames) {
  // Filled before the pause check, so a paused mixer still hands out silence while the voices keep
  // their positions.
  std::fill(out, out + std::max(frames, 0), 0.0f);
  std::lock_guard<std::mutex> lock(mutex_);
  if (paused_ || frames <= 0) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    const auto& s = *v.samples;
    float gain = v.volume * master_ * 0.3f;
    for (int i = 0; i < frames && !s.empty(); ++i) {
      // Wrapping happens inside the loop, so a looped sound shorter than the block repeats within
      // it.
      if (v.at >= s.size()) {
        if (!v.loop) break;
        v.at = 0;
      }
      out[i] += s[v.at++] * gain;
    }
    // A one-shot that ends exactly with the block goes now, not a block later. Empty sounds go
    // even when looped, as they could never advance.
    if ((!v.loop && v.at >= s.size()) || s.empty())
      it = voices_.erase(it);
    else
      ++it;
  }
  // Many voices at once bend softly instead of clipping.
  for (int i = 0; i < frames; ++i) out[i] = std::tanh(out[i]);
}

}  // namespace engine
