#pragma once
// The host activity the game runs inside: it takes calls by method name with int or text
// arguments and returns nothing. Whatever it has to say comes back later as an answer, a
// message by method name with one text argument, which the frame loop delivers.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using HostArg = std::variant<int, std::string>;

// An answer from the host: a message name and its one text argument.
struct HostAnswer {
  std::string method;
  std::string arg;
};

// A component that takes the host's answers. Answers reach game code only through this
// interface, so the host can call nothing but what a receiver chooses to take.
class HostAnswerReceiver {
 public:
  virtual ~HostAnswerReceiver() = default;
  // Runs the answer; false when the receiver does not take that name.
  virtual bool HandleHostAnswer(std::string_view method, const std::string& arg) = 0;
};

class HostActivity {
 public:
  virtual ~HostActivity();
  // Must not deliver answers from inside the call.
  virtual void Call(std::string_view method, std::vector<HostArg> args) = 0;
};

class Host {
 public:
  // The host the game talks to; not owned. nullptr when there is none.
  static HostActivity* Current();
  static void SetCurrent(HostActivity* host);
  // Forwards to the current host; with none, the call is logged as a warning and dropped.
  static void Call(std::string_view method, std::vector<HostArg> args = {});
};

// The arguments as a JSON array: ints as numbers, texts quoted. [1,"a"]
std::string HostArgsJson(const std::vector<HostArg>& args);

}  // namespace engine
