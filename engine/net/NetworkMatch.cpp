#include "engine/net/NetworkMatch.h"

#include "engine/scene/Runtime.h"

namespace engine {

namespace {
const char* const kNoService = "no match service can be reached";
}

void NetworkMatch::Queue(std::function<void()> answer) {
  pending_.push_back({Runtime::Current().clock().frameCount, std::move(answer)});
}

void NetworkMatch::CreateMatch(const std::string&, unsigned, bool, const std::string&, const std::string&,
                               const std::string&, int, int, MatchCallback callback) {
  Queue([callback = std::move(callback)] {
    if (callback) callback(false, kNoService, nullptr);
  });
}

void NetworkMatch::ListMatches(int, int, const std::string&, bool, int, int, ListCallback callback) {
  Queue([callback = std::move(callback)] {
    static const std::vector<MatchInfoSnapshot> none;
    if (callback) callback(true, "", &none);
  });
}

void NetworkMatch::JoinMatch(NetworkID, const std::string&, const std::string&, const std::string&, int, int,
                             MatchCallback callback) {
  Queue([callback = std::move(callback)] {
    if (callback) callback(false, kNoService, nullptr);
  });
}

void NetworkMatch::DropConnection(NetworkID, NodeID, int, BasicCallback callback) {
  Queue([callback = std::move(callback)] {
    if (callback) callback(true, "");
  });
}

void NetworkMatch::Update() {
  int64_t now = Runtime::Current().clock().frameCount;
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->frame < now) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  Ref<NetworkMatch> self(this);
  for (auto& p : due) {
    if (!self) return;
    p.answer();
  }
}

}  // namespace engine
