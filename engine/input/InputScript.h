#pragma once
// Scripted input for headless runs: timed commands, one a line, fed into Input as game time
// reaches them.
//
//   at 1.5 tap 480 320          finger 0 down now, up on the next frame
//   at 2.0 down 0 100 100       finger, x, y
//   at 2.1 move 0 140 100
//   at 2.5 up 0
//   at 3.0 key Escape down      key by script name, down or up
//   at 4.0 button Fire1 down    named button, down or up
//   at 4.0 axis Horizontal 1    named axis, kept until changed
//   at 5.0 click Canvas/Menu/Play   press and release on the element at that path
//   at 6.0 type Hunter              text into the focused text field
//
// Lines are read by ScriptReader: '#' starts a comment, a word in double quotes may hold
// blanks. Names of buttons, axes, click paths and typed text may also hold blanks unquoted
// ("Mouse X"). Buttons and axes must be ones the games read (InputNames), fingers ones a touch
// screen tracks, and times never go back; commands of equal time run in file order.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct InputCommand {
  enum class Kind { Tap, Down, Move, Up, Key, Button, Axis, Click, Type };
  double time = 0;
  int line = 0;
  Kind kind = Kind::Tap;
  int finger = 0;
  Vector2 position;
  KeyCode key = KeyCode::None;
  bool down = false;     // key and button: down or up
  float value = 0;       // axis
  std::string name;      // button or axis name, click path, typed text
};

class InputScript {
 public:
  // Parses the whole text; on failure returns false with error as "FILE:LINE: what" and leaves
  // out untouched.
  static bool Parse(std::string_view text, std::string_view fileName, InputScript& out,
                    std::string& error);
  // Reads and parses a file; an unreadable file gives "FILE: cannot read".
  static bool Load(const std::string& path, InputScript& out, std::string& error);

  // Applies, in order, every command due at or before now that has not run yet, after the lifts
  // of taps made by earlier calls. Call once a frame, after Input::BeginFrame.
  void ApplyDue(double now);
  // Every command has run and no tap is waiting for its lift.
  bool Finished() const;

  const std::vector<InputCommand>& Commands() const { return commands_; }

 private:
  std::vector<InputCommand> commands_;
  size_t next_ = 0;
  std::vector<int> pendingLifts_;  // fingers of taps to lift at the next ApplyDue
};

}  // namespace engine
