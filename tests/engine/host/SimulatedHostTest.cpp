/*
 * Tests the simulated host without an engine loop: a hand-set clock gives the time, calls are made
 * straight on the host, and TakeDue is asked for the answers due by a given moment. Calls are
 * recorded and traced, and those that match a rule schedule an answer, while sends are scheduled
 * by absolute time. Rules, sends and matches come either from code or from a parsed script. As
 * taking an answer removes it, the order of the TakeDue calls within a test matters.
 */
#include "engine/host/SimulatedHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

class SimulatedHostTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::SetCurrent(&clock_); }
  // The clock, the host and the sink are process-wide settings that point at members of the
  // fixture or locals of a test, so they are cleared before those are destroyed.
  void TearDown() override {
    Time::SetCurrent(nullptr);
    Trace::SetSink({});
    Host::SetCurrent(nullptr);
  }
  // Scaled and unscaled time move together, so the tests do not depend on which of the two is
  // read.
  void At(double t) { clock_.time = clock_.unscaledTime = t; }

  // Joins method and argument with a blank, so an empty argument shows as a trailing blank.
  static std::vector<std::string> Methods(const std::vector<HostAnswer>& answers) {
    std::vector<std::string> out;
    for (const auto& a : answers) out.push_back(a.method + " " + a.arg);
    return out;
  }

  Clock clock_;
  SimulatedHost host_;
};

using Names = std::vector<std::string>;

TEST_F(SimulatedHostTest, RecordsCallsWithTimeAndArguments) {
  At(3.5);
  host_.Call("SDKPay", {7, std::string("gems")});
  host_.Call("get_UI_Type", {});
  host_.Call("SDKPay", {8});
  ASSERT_EQ(host_.Calls().size(), 3u);
  EXPECT_DOUBLE_EQ(host_.Calls()[0].time, 3.5);
  EXPECT_EQ(host_.Calls()[0].method, "SDKPay");
  EXPECT_EQ(host_.Calls()[0].args, (std::vector<HostArg>{7, std::string("gems")}));
  EXPECT_EQ(host_.Count("SDKPay"), 2);
  EXPECT_EQ(host_.Count("nothing"), 0);
  host_.ClearCalls();
  EXPECT_TRUE(host_.Calls().empty());
}

// A long run calls the host every frame: the list keeps the latest calls only, in order, while
// the counts stay exact until the reader clears them.
TEST_F(SimulatedHostTest, TheCallListStaysBoundedAndCountsStayExact) {
  // The list may grow to twice kKeptCalls, so ten times that number makes it drop old calls
  // several times over.
  const int total = 10 * static_cast<int>(SimulatedHost::kKeptCalls) + 3;
  for (int i = 0; i < total; ++i) {
    At(i);
    host_.Call(i % 2 ? "get_UI_Type" : "SDKPay", {i});
  }
  EXPECT_GE(host_.Calls().size(), SimulatedHost::kKeptCalls);
  EXPECT_LE(host_.Calls().size(), 2 * SimulatedHost::kKeptCalls);
  EXPECT_EQ(host_.Calls().back().args, std::vector<HostArg>{total - 1});
  // Each call carries its own index as its argument, so numbers that run on from the first one
  // kept show that nothing is missing or out of order.
  const int first = std::get<int>(host_.Calls().front().args[0]);
  for (size_t i = 0; i < host_.Calls().size(); ++i)
    ASSERT_EQ(host_.Calls()[i].args, std::vector<HostArg>{first + static_cast<int>(i)});
  // Even indices went to SDKPay, and the total is odd, so it has one call more: 13 calls would be
  // 7 and 6.
  EXPECT_EQ(host_.Count("SDKPay"), (total + 1) / 2);
  EXPECT_EQ(host_.Count("get_UI_Type"), total / 2);
  host_.ClearCalls();
  EXPECT_EQ(host_.Count("SDKPay"), 0);
}

TEST_F(SimulatedHostTest, EachCallIsTraced) {
  std::vector<std::string> events;
  Trace::SetSink([&](const TraceEvent& e) { events.push_back(e.Members()); });
  host_.Call("SDKPay", {7, std::string("gem \"pack\"")});
  host_.Call("get_UI_Type", {});
  // Numbers stand bare, quotes inside a string are escaped, and a call without arguments still has
  // an empty list.
  EXPECT_EQ(events, (Names{R"("ev":"host","method":"SDKPay","args":[7,"gem \"pack\""])",
                          R"("ev":"host","method":"get_UI_Type","args":[])"}));
}

TEST_F(SimulatedHostTest, RuleAnswersEveryCallAfterItsDelay) {
  host_.AddRule("show_Inter_Video_Ad", "GetVideoCallback", "true", 1.5);
  At(10);
  host_.Call("show_Inter_Video_Ad", {});
  At(11);
  host_.Call("show_Inter_Video_Ad", {});
  host_.Call("other", {});  // no rule, no answer
  // The calls at 10 and 11 each get their own answer, due at 11.5 and 12.5. Just before 11.5 there
  // is nothing to take.
  EXPECT_TRUE(host_.TakeDue(11.49).empty());
  EXPECT_EQ(Methods(host_.TakeDue(11.5)), Names{"GetVideoCallback true"});
  EXPECT_TRUE(host_.TakeDue(11.5).empty()) << "taken answers are gone";
  EXPECT_EQ(Methods(host_.TakeDue(100)), Names{"GetVideoCallback true"});
  EXPECT_EQ(host_.PendingCount(), 0u);
}

// Even with no delay the answer is queued rather than given inside the call; it comes out at the
// next take, here one frame of a sixtieth of a second later.
TEST_F(SimulatedHostTest, AnswerAtOnceWaitsForTheNextTake) {
  host_.AddRule("get_UI_Type", "GetUIType", "0");
  At(2);
  host_.Call("get_UI_Type", {});
  EXPECT_EQ(host_.PendingCount(), 1u);
  EXPECT_EQ(Methods(host_.TakeDue(2 + 1.0 / 60)), Names{"GetUIType 0"});
}

TEST_F(SimulatedHostTest, TakeDueOrdersByDueTimeThenScheduling) {
  host_.AddRule("buy", "R", "r", 2);
  host_.AddRule("buy", "R2", "r2", 0);  // a second rule for the same call answers too
  host_.AddSend(5, "S1", "a");
  host_.AddSend(4, "S0", "b");
  At(3);
  host_.Call("buy", {});
  host_.AddSend(5, "S2", "c");
  host_.AddSend(20, "Late", "d");
  // The call at 3 makes R2 due at 3 and R due at 5. S0 follows at 4, then the three due at 5 come
  // in the order they were scheduled: S1 before the call, R by it, S2 after it. Late stays until
  // 20.
  EXPECT_EQ(Methods(host_.TakeDue(10)), (Names{"R2 r2", "S0 b", "S1 a", "R r", "S2 c"}));
  EXPECT_EQ(Methods(host_.TakeDue(20)), Names{"Late d"});
}

TEST_F(SimulatedHostTest, StoreDefaults) {
  struct Case {
    const char* call;
    const char* answer;
    double delay;
  };
  const Case cases[] = {
      {"get_UI_Type", "GetUIType 1", 0},
      {"get_Show_Video_Button", "GetValueOfVideoCallback 1", 0},
      {"get_Show_Cm_Button", "GetValueOfCommentCallback 1", 0},
      {"show_Inter_Video_Ad", "GetVideoCallback true", 1},
      {"SDKPay", "GetPayCallback true", 1},
  };
  for (const Case& c : cases) {
    // A new host for each case, so that no rule or waiting answer carries over.
    SimulatedHost host;
    host.UseStoreDefaults();
    At(5);
    host.Call(c.call, {});
    // An answer without delay is due at the time of the call itself, so there is no earlier moment
    // to check.
    if (c.delay > 0) {
      EXPECT_TRUE(host.TakeDue(5 + c.delay - 0.01).empty()) << c.call;
    }
    EXPECT_EQ(Methods(host.TakeDue(5 + c.delay)), Names{c.answer}) << c.call;
  }
}

TEST_F(SimulatedHostTest, HostForwardsToTheCurrentActivity) {
  // With no current activity a call does nothing worse than log a warning that names the method.
  LogCapture log;
  Host::Call("get_UI_Type");
  EXPECT_TRUE(log.Contains("get_UI_Type", LogLevel::Warning));

  Host::SetCurrent(&host_);
  EXPECT_EQ(Host::Current(), &host_);
  Host::Call("SDKPay", {3});
  EXPECT_EQ(host_.Count("SDKPay"), 1);
}

TEST_F(SimulatedHostTest, ScriptAddsRulesAndSends) {
  std::string error;
  ASSERT_TRUE(SimulatedHost::ParseScript(
      "# store build, slow ads\n"
      "answer get_UI_Type with GetUIType 0\n"
      "\n"
      "answer show_Inter_Video_Ad with GetVideoCallback true after 1.5   # slow\n"
      "send 12.0 GetPayCallback true\n",
      "host.txt", host_, error))
      << error;
  At(1);
  host_.Call("get_UI_Type", {});
  host_.Call("show_Inter_Video_Ad", {});
  EXPECT_EQ(Methods(host_.TakeDue(1)), Names{"GetUIType 0"});
  // "after" counts from the call, so 1 + 1.5 is 2.5, whereas the time of a "send" is absolute and
  // does not move with the calls.
  EXPECT_EQ(Methods(host_.TakeDue(2.5)), Names{"GetVideoCallback true"});
  EXPECT_TRUE(host_.TakeDue(11.9).empty());
  EXPECT_EQ(Methods(host_.TakeDue(12)), Names{"GetPayCallback true"});
}

TEST_F(SimulatedHostTest, ScriptListsMatchesForTheMatchService) {
  std::string error;
  ASSERT_TRUE(SimulatedHost::ParseScript("match \"North camp\" 1 4\nmatch Cellar 3 3 private\n", "host.txt", host_, error))
      << error;
  // The quotes make "North camp" one name, and a match is open unless its line ends with
  // "private".
  ASSERT_EQ(host_.Matches().size(), 2u);
  EXPECT_EQ(host_.Matches()[0].name, "North camp");
  EXPECT_EQ(host_.Matches()[0].currentSize, 1);
  EXPECT_EQ(host_.Matches()[0].maxSize, 4);
  EXPECT_FALSE(host_.Matches()[0].isPrivate);
  EXPECT_TRUE(host_.Matches()[1].isPrivate);
}

TEST_F(SimulatedHostTest, QuotedArgumentsHoldBlanks) {
  std::string error;
  ASSERT_TRUE(SimulatedHost::ParseScript(
      "answer showToast with GetEx_ID \"a code # with blanks\" after 0.5  # the host's text\n"
      "send 1 GetUIType \"\"\n",
      "host.txt", host_, error))
      << error;
  At(0);
  host_.Call("showToast", {});
  // Inside quotes a # is text, and outside them it starts a comment. A pair of quotes with nothing
  // between counts as an argument that is empty, not as a missing one.
  EXPECT_EQ(Methods(host_.TakeDue(1)), (Names{"GetEx_ID a code # with blanks", "GetUIType "}));
}

TEST_F(SimulatedHostTest, ScriptErrorsNameFileAndLineAndAddNothing) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The errors carry the line's number, counting comment lines too, and the word that was refused.
  // With "5 4" the refused word is the maximum, because it is below the current size.
  const Case cases[] = {
      {"reply a with B x", "h.txt:1: unknown command 'reply'"},
      {"answer a with B", "h.txt:1: missing argument: answer METHOD with ANSWER ARG [after SECONDS]"},
      {"answer a to B x", "h.txt:1: expected 'with', got 'to'"},
      {"answer a with B x later 2", "h.txt:1: expected 'after' or the end of the line, got 'later'"},
      {"answer a with B x after", "h.txt:1: missing argument: after SECONDS"},
      {"answer a with B x after soon", "h.txt:1: bad number 'soon'"},
      {"answer a with B x after -1", "h.txt:1: bad number '-1'"},
      {"answer a with B x after 1 more", "h.txt:1: unexpected 'more'"},
      {"send 1 B", "h.txt:1: missing argument: send TIME ANSWER ARG"},
      {"send x B y", "h.txt:1: bad number 'x'"},
      {"send 1 B y z", "h.txt:1: unexpected 'z'"},
      {"send 1 B \"open", "h.txt:1: a quote is not closed"},
      {"send 1 B \"two words\" z", "h.txt:1: unexpected 'z'"},
      {"send 1 Early y\n# fine so far\nanswer a with B", "h.txt:3: missing argument: answer METHOD with ANSWER ARG [after SECONDS]"},
      {"match Camp 1", "h.txt:1: missing argument: match NAME CURRENT MAX [private]"},
      {"match Camp 1 4 open", "h.txt:1: expected 'private' or the end of the line, got 'open'"},
      {"match Camp 5 4", "h.txt:1: bad number '4'"},
      {"match Camp -1 4", "h.txt:1: bad number '-1'"},
      {"match Camp 1 4 private x", "h.txt:1: unexpected 'x'"},
  };
  for (const Case& c : cases) {
    SimulatedHost host;
    std::string error;
    EXPECT_FALSE(SimulatedHost::ParseScript(c.text, "h.txt", host, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    // The rules in these scripts answer "a", so this call would bring out any that had been added.
    // The script with a good "send" ahead of its bad third line shows that a script is taken whole
    // or not at all.
    host.Call("a", {});
    EXPECT_EQ(host.PendingCount(), 0u) << c.text;
    EXPECT_TRUE(host.Matches().empty()) << c.text;
  }
}

TEST_F(SimulatedHostTest, LoadScriptReadsTheFile) {
  // The process id keeps test processes that run at the same time out of each other's directory.
  auto dir = std::filesystem::temp_directory_path() / ("trio_host_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "host.txt").string();
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read.
  std::ofstream(path) << "send 1 Hello there\n";
  std::string error;
  EXPECT_TRUE(SimulatedHost::LoadScript(path, host_, error)) << error;
  EXPECT_EQ(Methods(host_.TakeDue(1)), Names{"Hello there"});
  std::string missing = (dir / "none.txt").string();
  EXPECT_FALSE(SimulatedHost::LoadScript(missing, host_, error));
  // An unreadable file is reported by its path alone, with no line number.
  EXPECT_EQ(error, missing + ": cannot read");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
