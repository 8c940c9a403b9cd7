/*
 * Turns calls from the game into timed answers that wait in one queue. Call compares the method
 * with the rules and queues an answer for each match, while AddSend queues one without a call;
 * both go through Schedule, which numbers the entries. TakeDue later removes what is due and puts
 * it in order, so the queue itself needs no sorting. The script parser fills a temporary host with
 * the same methods and merges it into the real one after the last line has passed.
 */
#include "engine/host/SimulatedHost.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/ScriptReader.h"
#include "engine/core/TextForm.h"
#include "engine/core/Trace.h"

namespace engine {

void SimulatedHost::Call(std::string_view method, std::vector<HostArg> args) {
  double now = Time::unscaledTimeAsDouble();
  Trace::Emit(TraceEvent("host").Str("method", method).Raw("args", HostArgsJson(args)));
  // A call at 10.0 under a rule with delay 1.5 is answered at 11.5. Only rules present at the time
  // of the call count.
  for (const Rule& rule : rules_)
    if (rule.method == method) Schedule(now + rule.delay, {rule.answerMethod, rule.arg});
  // Trims in bulk so that the erase does not run on every call: at 2048 kept calls the oldest 1025
  // go, 1023 stay, and the push below makes 1024.
  if (calls_.size() >= 2 * kKeptCalls)
    calls_.erase(calls_.begin(), calls_.end() - static_cast<std::ptrdiff_t>(kKeptCalls - 1));
  calls_.push_back({now, std::string(method), std::move(args)});
  auto counted = counts_.find(method);
  if (counted == counts_.end()) counted = counts_.emplace(std::string(method), 0).first;
  // The count stays at the largest int instead of overflowing.
  if (counted->second < std::numeric_limits<int>::max()) ++counted->second;
  // The activity closes the app when asked to; a run ends after this frame.
  if (method == "gameExit") Application::Quit();
}

int SimulatedHost::Count(std::string_view method) const {
  auto counted = counts_.find(method);
  return counted == counts_.end() ? 0 : counted->second;
}

void SimulatedHost::AddRule(std::string method, std::string answerMethod, std::string arg,
                            double delaySeconds) {
  rules_.push_back({std::move(method), std::move(answerMethod), std::move(arg), delaySeconds});
}

void SimulatedHost::AddSend(double time, std::string answerMethod, std::string arg) {
  Schedule(time, {std::move(answerMethod), std::move(arg)});
}

void SimulatedHost::UseStoreDefaults() {
  // Rules are appended, so running this twice would answer each of these calls twice.
  AddRule("get_UI_Type", "GetUIType", "1");
  AddRule("get_Show_Video_Button", "GetValueOfVideoCallback", "1");
  AddRule("get_Show_Cm_Button", "GetValueOfCommentCallback", "1");
  AddRule("show_Inter_Video_Ad", "GetVideoCallback", "true", 1);
  AddRule("SDKPay", "GetPayCallback", "true", 1);
}

void SimulatedHost::Schedule(double due, HostAnswer answer) {
  // The rising order number is what later separates answers with equal due times.
  pending_.push_back({due, nextOrder_++, std::move(answer)});
}

std::vector<HostAnswer> SimulatedHost::TakeDue(double now) {
  std::vector<Pending> due;
  std::erase_if(pending_, [&](Pending& p) {
    if (p.due > now) return false;
    due.push_back(std::move(p));
    return true;
  });
  // The order number is needed because std::sort is not stable. Entries due at 2.0 (order 0), 1.0
  // (order 1) and 1.0 (order 2) come out as orders 1, 2, 0.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  std::vector<HostAnswer> answers;
  answers.reserve(due.size());
  for (Pending& p : due) answers.push_back(std::move(p.answer));
  return answers;
}

namespace {

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

}  // namespace

bool SimulatedHost::ParseScript(std::string_view text, std::string_view fileName,
                                SimulatedHost& into, std::string& error) {
  std::vector<ScriptLine> lines;
  if (!ScriptReader::Read(text, fileName, lines, error)) return false;
  SimulatedHost parsed;  // filled first so that a failing script adds nothing
  int lineNo = 0;
  // Captures lineNo by reference, so the message names the line the loop has reached. It returns
  // false so that a check can fail and leave in one statement.
  auto fail = [&](const std::string& what) {
    error = ScriptReader::Error(fileName, lineNo, what);
    return false;
  };
  // A negative time counts as unreadable; 0 is accepted.
  auto seconds = [](const std::string& word) -> std::optional<double> {
    auto v = ParseDouble(word);
    if (!v || *v < 0) return std::nullopt;
    return v;
  };
  for (const ScriptLine& line : lines) {
    lineNo = line.number;
    std::vector<std::string> w;
    for (const ScriptWord& word : line.words) w.push_back(word.text);
    if (w[0] == "answer") {
      // answer METHOD with ANSWER ARG [after SECONDS]
      if (w.size() < 5) return fail("missing argument: answer METHOD with ANSWER ARG [after SECONDS]");
      if (w[2] != "with") return fail("expected 'with', got " + Quoted(w[2]));
      double delay = 0;
      // Five words mean no delay and seven carry one. The size is checked before w[6] is read, so
      // a line ending in "after" fails with a message instead of reading past the end.
      if (w.size() > 5) {
        if (w[5] != "after") return fail("expected 'after' or the end of the line, got " + Quoted(w[5]));
        if (w.size() < 7) return fail("missing argument: after SECONDS");
        if (w.size() > 7) return fail("unexpected " + Quoted(w[7]));
        auto d = seconds(w[6]);
        if (!d) return fail("bad number " + Quoted(w[6]));
        delay = *d;
      }
      parsed.AddRule(w[1], w[3], w[4], delay);
    } else if (w[0] == "send") {
      // send TIME ANSWER ARG
      if (w.size() < 4) return fail("missing argument: send TIME ANSWER ARG");
      if (w.size() > 4) return fail("unexpected " + Quoted(w[4]));
      auto t = seconds(w[1]);
      if (!t) return fail("bad number " + Quoted(w[1]));
      parsed.AddSend(*t, w[2], w[3]);
    } else if (w[0] == "match") {
      // match NAME CURRENT MAX [private]
      if (w.size() < 4) return fail("missing argument: match NAME CURRENT MAX [private]");
      if (w.size() > 5) return fail("unexpected " + Quoted(w[5]));
      if (w.size() == 5 && w[4] != "private") return fail("expected 'private' or the end of the line, got " + Quoted(w[4]));
      auto current = ParseInt(w[2]);
      auto most = ParseInt(w[3]);
      if (!current || *current < 0) return fail("bad number " + Quoted(w[2]));
      // A full match such as 4 of 4 passes, while 3 of 2 fails and names the 2.
      if (!most || *most < *current) return fail("bad number " + Quoted(w[3]));
      parsed.matches_.push_back({w[1], *current, *most, w.size() == 5});
    } else {
      return fail("unknown command " + Quoted(w[0]));
    }
  }
  for (ListedMatch& match : parsed.matches_) into.matches_.push_back(std::move(match));
  for (Rule& rule : parsed.rules_) into.rules_.push_back(std::move(rule));
  std::sort(parsed.pending_.begin(), parsed.pending_.end(),
            [](const Pending& a, const Pending& b) { return a.order < b.order; });
  // Rescheduling gives the sends fresh numbers from the receiving host's counter, so at equal due
  // times they follow the answers already queued there.
  for (Pending& p : parsed.pending_) into.Schedule(p.due, std::move(p.answer));
  return true;
}

// A failed load skips parsing and keeps the loader's error. The path also serves as the file name
// in parse errors.
bool SimulatedHost::LoadScript(const std::string& path, SimulatedHost& into, std::string& error) {
  std::string text;
  return ScriptReader::Load(path, text, error) && ParseScript(text, path, into, error);
}

}  // namespace engine
