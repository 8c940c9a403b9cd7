#pragma once
// The host of headless runs and tests. It records every call, traces it, and answers as its
// rules say. Times are the run's time, engine::Time::unscaledTimeAsDouble(), the clock the
// frame loop passes to TakeDue: a host keeps answering while the game is paused. Answers are
// only queued: the frame loop takes those due at the start of each frame, so an answer "at
// once" arrives at the start of the next frame, never inside the call that asked for it.
//
// Host script, a rule a line, read by ScriptReader: '#' comments, and a word in double quotes
// may hold blanks ("a toast text"):
//   answer get_UI_Type with GetUIType 0            every call of the method is answered
//   answer show_Inter_Video_Ad with GetVideoCallback true after 1.5
//   send 12.0 GetPayCallback true                 an unasked answer at that time
//   match "North camp" 1 4 [private]              a match the match service lists (name,
//                                                 players in it, room for, private flag)
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/HostActivity.h"

namespace engine {

// A match the simulated match service lists for the run.
struct ListedMatch {
  std::string name;
  int currentSize = 0;
  int maxSize = 0;
  bool isPrivate = false;
};

struct HostCall {
  double time = 0;
  std::string method;
  std::vector<HostArg> args;
};

class SimulatedHost : public HostActivity {
 public:
  // Records and traces the call and schedules the answers of its rules. "gameExit" also asks
  // the program to end after the current frame, as the activity would close the app.
  void Call(std::string_view method, std::vector<HostArg> args) override;

  // The latest calls, oldest first: at least kKeptCalls of them, so that a long run stays flat.
  static constexpr size_t kKeptCalls = 1024;
  const std::vector<HostCall>& Calls() const { return calls_; }
  // Calls of method since the start or the last ClearCalls, also those no longer kept.
  int Count(std::string_view method) const;
  void ClearCalls() {
    calls_.clear();
    counts_.clear();
  }

  // Every later call of method is answered delaySeconds after it. Several rules for one
  // method each answer.
  void AddRule(std::string method, std::string answerMethod, std::string arg,
               double delaySeconds = 0);
  // An answer nobody asked for, due at that game time.
  void AddSend(double time, std::string answerMethod, std::string arg);
  // Answers like a store build: UI type 1, video and comment buttons on, every video watched
  // and every purchase paid after 1 second.
  void UseStoreDefaults();

  // Removes and returns the answers due at or before now, by due time; answers due at the same
  // time keep the order they were scheduled in.
  std::vector<HostAnswer> TakeDue(double now);
  size_t PendingCount() const { return pending_.size(); }

  // The matches the script lists, in order.
  const std::vector<ListedMatch>& Matches() const { return matches_; }

  // Adds the rules, sends and matches of a host script. On failure returns false with error as
  // "FILE:LINE: what" and adds nothing.
  static bool ParseScript(std::string_view text, std::string_view fileName, SimulatedHost& into,
                          std::string& error);
  // Reads and parses a file; an unreadable file gives "FILE: cannot read".
  static bool LoadScript(const std::string& path, SimulatedHost& into, std::string& error);

 private:
  struct Rule {
    std::string method;
    std::string answerMethod;
    std::string arg;
    double delay = 0;
  };
  struct Pending {
    double due = 0;
    long long order = 0;
    HostAnswer answer;
  };
  void Schedule(double due, HostAnswer answer);

  std::vector<HostCall> calls_;
  std::map<std::string, int, std::less<>> counts_;  // one entry per method name the game calls
  std::vector<Rule> rules_;
  std::vector<Pending> pending_;
  std::vector<ListedMatch> matches_;
  long long nextOrder_ = 0;
};

}  // namespace engine
