/*
 * Answers matchmaking requests from a queue of closures, each stamped with the frame it was made
 * in. Update runs those from earlier frames, so a callback is not called from inside the request
 * itself.
 */
#include "engine/net/NetworkMatch.h"

#include <algorithm>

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

void NetworkMatch::ListMatches(int startPageNumber, int resultPageSize, const std::string& matchNameFilter,
                               bool filterOutPrivateMatchesFromResults, int, int, ListCallback callback) {
  std::vector<MatchInfoSnapshot> page;
  // Negative arguments count as 0. Page 1 with size 10 skips ten matches and returns the 11th to
  // the 20th.
  const size_t first = static_cast<size_t>(std::max(0, startPageNumber)) * static_cast<size_t>(std::max(0, resultPageSize));
  size_t seen = 0;
  for (const MatchInfoSnapshot& match : listed_) {
    if (match.name.find(matchNameFilter) == std::string::npos) continue;
    if (filterOutPrivateMatchesFromResults && match.isPrivate) continue;
    // Only matches that passed both filters are counted, so pages do not shrink when entries are
    // filtered out.
    if (seen++ < first) continue;
    if (page.size() >= static_cast<size_t>(std::max(0, resultPageSize))) break;
    page.push_back(match);
  }
  Queue([callback = std::move(callback), page = std::move(page)] {
    if (callback) callback(true, "", &page);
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
    // A request made in frame 12 is left alone in frame 12 and answered in frame 13.
    if (it->frame < now) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Answers run from the separate list because a callback may queue new requests into pending_. If
  // one destroys this component, the remaining answers are dropped.
  Ref<NetworkMatch> self(this);
  for (auto& p : due) {
    if (!self) return;
    p.answer();
  }
}

}  // namespace engine
