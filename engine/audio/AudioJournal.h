#pragma once
// What played where: one entry per play of the running game, in order. Headless nothing is
// heard; tests read this instead (the trace gets its own event of each play). Only the latest
// plays are kept, at least kKept of them, so that a long run stays flat.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct AudioPlay {
  float time = 0;        // game time when it started
  std::string clip;
  std::string object;    // the playing source's object
  float volume = 1;      // the source's volume (times the scale for one-shots)
  bool oneShot = false;
  bool muted = false;
};

class AudioJournal {
 public:
  static constexpr size_t kKept = 1024;

  static const std::vector<AudioPlay>& Entries();
  static void Clear();
  // The entries of one clip, in order.
  static std::vector<AudioPlay> Of(const std::string& clip);
};

}  // namespace engine
