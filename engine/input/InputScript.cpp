/*
 * Turns script text into a time-ordered list of commands, then plays that list into Input call by
 * call. Parse has ScriptReader split the text into lines of words, runs ParseLine on them in order
 * and stops at the first error. ApplyDue walks the list with next_ and hands the due commands to
 * Apply. A tap spans two calls: Apply records its finger in pendingLifts_, and the following
 * ApplyDue lifts it.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ScriptReader.h"
#include "engine/core/TextForm.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"

namespace engine {
namespace {

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// Parses one line into cmd, or returns what is wrong with it.
std::string ParseLine(const ScriptLine& line, InputCommand& cmd) {
  const std::vector<ScriptWord>& t = line.words;
  // The first word is read without a size check, so a ScriptLine must hold at least one word.
  // Errors are returned without file or line, which Parse adds.
  if (t[0].text != "at") return "expected 'at TIME COMMAND', got " + Quoted(t[0].text);
  if (t.size() < 2) return "missing time";
  auto time = ParseDouble(t[1].text);
  if (!time || *time < 0) return "bad time " + Quoted(t[1].text);
  cmd.time = *time;
  if (t.size() < 3) return "missing command";
  const std::string& name = t[2].text;
  std::vector<std::string> args;
  for (size_t i = 3; i < t.size(); ++i) args.push_back(t[i].text);

  // This helper and the next three return an empty string for success, so a command can return the
  // result of its last check directly.
  auto need = [&](size_t count, std::string_view form) -> std::string {
    if (args.size() < count) return "missing argument: " + std::string(form);
    if (args.size() > count) return "unexpected " + Quoted(args[count]) + " after " + std::string(form);
    return "";
  };
  auto number = [](const std::string& text, float& out) -> std::string {
    auto v = ParseFloat(text);
    if (!v) return "bad number " + Quoted(text);
    out = *v;
    return "";
  };
  auto finger = [](const std::string& text, int& out) -> std::string {
    auto v = ParseInt(text);
    if (!v || *v < 0) return "bad finger " + Quoted(text);
    if (*v >= InputNames::kFingers)
      return "finger " + text + " is more than a touch screen tracks (0 to " +
             std::to_string(InputNames::kFingers - 1) + ")";
    out = *v;
    return "";
  };
  auto upDown = [](const std::string& text, bool& out) -> std::string {
    if (text == "down") out = true;
    else if (text == "up") out = false;
    else return "expected down or up, got " + Quoted(text);
    return "";
  };
  // Button and axis names may hold spaces: everything before the last argument.
  auto joinedName = [&]() {
    // For "axis Mouse X 0.5" the args are Mouse, X and 0.5, and the result is "Mouse X". Writing i
    // + 1 < size avoids unsigned wraparound when args is empty.
    std::string joined;
    for (size_t i = 0; i + 1 < args.size(); ++i) joined += (i ? " " : "") + args[i];
    return joined;
  };

  std::string err;
  using Kind = InputCommand::Kind;
  if (name == "tap") {
    cmd.kind = Kind::Tap;
    if (!(err = need(2, "tap X Y")).empty()) return err;
    if (!(err = number(args[0], cmd.position.x)).empty()) return err;
    return number(args[1], cmd.position.y);
  }
  if (name == "down" || name == "move") {
    cmd.kind = name == "down" ? Kind::Down : Kind::Move;
    if (!(err = need(3, name + " FINGER X Y")).empty()) return err;
    if (!(err = finger(args[0], cmd.finger)).empty()) return err;
    if (!(err = number(args[1], cmd.position.x)).empty()) return err;
    return number(args[2], cmd.position.y);
  }
  if (name == "up") {
    cmd.kind = Kind::Up;
    if (!(err = need(1, "up FINGER")).empty()) return err;
    return finger(args[0], cmd.finger);
  }
  if (name == "key") {
    cmd.kind = Kind::Key;
    if (!(err = need(2, "key NAME down|up")).empty()) return err;
    auto key = ParseKey(args[0]);
    if (!key) return "unknown key " + Quoted(args[0]);
    cmd.key = *key;
    return upDown(args[1], cmd.down);
  }
  if (name == "button") {
    cmd.kind = Kind::Button;
    // need() doesn't fit here, as a name with blanks takes more than two arguments. In "button
    // Fire1 down down" the extra word joins the name, and "Fire1 down" is then refused as unknown.
    if (args.size() < 2) return "missing argument: button NAME down|up";
    cmd.name = joinedName();
    if (!InputNames::IsButton(cmd.name))
      return "unknown button " + Quoted(cmd.name) + " (buttons: " + InputNames::Buttons() + ")";
    return upDown(args.back(), cmd.down);
  }
  if (name == "axis") {
    cmd.kind = Kind::Axis;
    if (args.size() < 2) return "missing argument: axis NAME VALUE";
    cmd.name = joinedName();
    if (!InputNames::IsAxis(cmd.name))
      return "unknown axis " + Quoted(cmd.name) + " (axes: " + InputNames::Axes() + ")";
    return number(args.back(), cmd.value);
  }
  if (name == "click") {
    cmd.kind = Kind::Click;
    cmd.name = line.Rest(3);
    if (cmd.name.empty()) return "missing argument: click PATH";
    return "";
  }
  if (name == "type") {
    cmd.kind = Kind::Type;
    // Unlike click, this tests the argument count and not the text, so an argument that is itself
    // empty isn't reported as missing.
    if (args.empty()) return "missing argument: type TEXT";
    cmd.name = line.Rest(3);
    return "";
  }
  return "unknown command " + Quoted(name);
}

// Only Tap adds to lifts; a finger put down by Down stays down until the script gives its own up
// command.
void Apply(const InputCommand& cmd, std::vector<int>& lifts) {
  using Kind = InputCommand::Kind;
  switch (cmd.kind) {
    case Kind::Tap:
      Input::TouchDown(0, cmd.position);
      lifts.push_back(0);
      break;
    case Kind::Down: Input::TouchDown(cmd.finger, cmd.position); break;
    case Kind::Move: Input::TouchMove(cmd.finger, cmd.position); break;
    case Kind::Up: Input::TouchUp(cmd.finger); break;
    case Kind::Key: Input::SetKey(cmd.key, cmd.down); break;
    case Kind::Button: Input::SetButton(cmd.name, cmd.down); break;
    case Kind::Axis: Input::SetAxis(cmd.name, cmd.value); break;
    case Kind::Click: Input::Click(cmd.name); break;
    case Kind::Type: Input::TypeText(cmd.name); break;
  }
}

}  // namespace

bool InputScript::Parse(std::string_view text, std::string_view fileName, InputScript& out,
                        std::string& error) {
  std::vector<ScriptLine> lines;
  if (!ScriptReader::Read(text, fileName, lines, error)) return false;
  std::vector<InputCommand> commands;
  for (const ScriptLine& line : lines) {
    InputCommand cmd;
    cmd.line = line.number;
    std::string what = ParseLine(line, cmd);
    // A script reads as the run goes: a time before the one above is a slip, not a reordering.
    if (what.empty() && !commands.empty() && cmd.time < commands.back().time)
      what = "time " + FormatDouble(cmd.time) + " is before " + FormatDouble(commands.back().time) +
             " on line " + std::to_string(commands.back().line);
    if (!what.empty()) {
      error = ScriptReader::Error(fileName, line.number, what);
      return false;
    }
    commands.push_back(std::move(cmd));
  }
  // A fresh script also resets next_ and pendingLifts_, so an object that has already run starts
  // again at the first command. Doing this after the loop keeps out unchanged on failure.
  out = InputScript{};
  out.commands_ = std::move(commands);
  return true;
}

bool InputScript::Load(const std::string& path, InputScript& out, std::string& error) {
  std::string text;
  return ScriptReader::Load(path, text, error) && Parse(text, path, out, error);
}

void InputScript::ApplyDue(double now) {
  // The old lifts are taken out first because Apply adds this call's taps to pendingLifts_, and
  // those must wait a frame. With calls at 1.49, 1.51 and 1.53, "at 1.5 tap 480 320" presses at
  // 1.51 and lifts at 1.53.
  std::vector<int> lifts = std::move(pendingLifts_);
  pendingLifts_.clear();
  for (int finger : lifts) Input::TouchUp(finger);
  // After a long frame, all the commands that came due run in this one call. Stopping at the first
  // later time is enough because Parse refuses times that go back.
  while (next_ < commands_.size() && commands_[next_].time <= now) {
    Apply(commands_[next_], pendingLifts_);
    ++next_;
  }
}

bool InputScript::Finished() const { return next_ >= commands_.size() && pendingLifts_.empty(); }

}  // namespace engine
