#pragma once
// The matchmaker of a network manager (added by NetworkManager::StartMatchMaker). No match
// service is reachable from this build: every request is answered on the next frame, on the
// main thread: a list holds the matches the run's simulated service lists (none unless a host
// script names some), creating and joining fail, dropping succeeds.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/NetworkTypes.h"
#include "engine/scene/Component.h"

namespace engine {

class NetworkMatch final : public Behaviour {
 public:
  using MatchCallback = std::function<void(bool success, const std::string& extendedInfo, const MatchInfo* info)>;
  using ListCallback =
      std::function<void(bool success, const std::string& extendedInfo, const std::vector<MatchInfoSnapshot>* matches)>;
  using BasicCallback = std::function<void(bool success, const std::string& extendedInfo)>;

  void CreateMatch(const std::string& matchName, unsigned matchSize, bool matchAdvertise,
                   const std::string& matchPassword, const std::string& publicClientAddress,
                   const std::string& privateClientAddress, int eloScoreForMatch, int requestDomain,
                   MatchCallback callback);
  void ListMatches(int startPageNumber, int resultPageSize, const std::string& matchNameFilter,
                   bool filterOutPrivateMatchesFromResults, int eloScoreTarget, int requestDomain,
                   ListCallback callback);
  void JoinMatch(NetworkID netId, const std::string& matchPassword, const std::string& publicClientAddress,
                 const std::string& privateClientAddress, int eloScoreForClient, int requestDomain,
                 MatchCallback callback);
  void DropConnection(NetworkID netId, NodeID dropNodeId, int requestDomain, BasicCallback callback);

  // Answers still to come.
  size_t pending() const { return pending_.size(); }

  // The matches the simulated service lists for this run, in order; a list request answers
  // those whose name holds its filter (private ones unless filtered out). Set by the program's
  // runner before the first frame.
  static void SetListedMatches(std::vector<MatchInfoSnapshot> matches) { listed_ = std::move(matches); }
  static const std::vector<MatchInfoSnapshot>& ListedMatches() { return listed_; }

  void Update() override;

 private:
  struct Pending {
    int64_t frame;
    std::function<void()> answer;
  };
  void Queue(std::function<void()> answer);
  std::vector<Pending> pending_;
  static inline std::vector<MatchInfoSnapshot> listed_;
};

}  // namespace engine
