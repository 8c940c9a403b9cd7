/*
 * Holds touches, mouse, keys, buttons and axes in one static state that the feeding methods change
 * and the reading methods query. BeginFrame has to run before a frame's input is fed: it drops the
 * previous edges and finished touches and notes where the fingers and the mouse start. Edges are
 * recorded by the setters when a held state changes, not worked out by the readers. One finger at
 * a time drives mouse button 0 through the same setter as a real mouse. Clicks by path take a
 * separate way, through handlers ordered by rank.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
constexpr int kMouseButtons = 3;
constexpr float kMouseAxisPerPixel = 0.1f;

// What survives of a finger between its touches: tap counting and deltaTime need it.
struct Finger {
  // False until the finger's first touch, which therefore reports a deltaTime of 0.
  bool hasRecord = false;
  double lastRecord = 0;
  Vector2 framePosition;  // where the finger was when the frame began
  bool hasLift = false;
  double lastLift = 0;
  Vector2 liftPosition;
  int liftTapCount = 0;
};

struct InputState {
  // Also holds touches that finished this frame. There is at most one entry per finger, since
  // TouchDown erases a finished one before adding another.
  std::vector<Touch> touches;
  std::map<int, Finger> fingers;
  int mouseFinger = -1;  // the touch acting as mouse button 0, -1 for none
  bool multiTouch = true;

  std::array<bool, kKeyCount> keyHeld{}, keyDown{}, keyUp{};
  std::array<bool, kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{};
  // mouseFramePosition is the position when the frame began; the "Mouse X" and "Mouse Y" axes are
  // the distance from it.
  Vector2 mousePosition, mouseFramePosition;

  std::map<std::string, bool, std::less<>> buttonHeld;
  std::set<std::string, std::less<>> buttonDown, buttonUp;
  std::map<std::string, float, std::less<>> axes;
  bool cursorLocked = false;
  bool cursorVisible = true;

  std::string inputString;
  std::map<int, Input::ClickHandler> clickHandlers;
  std::map<int, Input::ClickPaths> clickPaths;
};

InputState& State() {
  static InputState state;
  return state;
}

double Now() { return Time::unscaledTimeAsDouble(); }

// Being in the list does not mean that the finger is down: a finished touch stays readable until
// the next BeginFrame.
bool IsLive(const Touch& t) {
  return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}

// The pointer leads into the touches vector, so it must not be kept across adding or erasing a
// touch.
Touch* FindLive(int fingerId) {
  for (Touch& t : State().touches)
    if (t.fingerId == fingerId && IsLive(t)) return &t;
  return nullptr;
}

// Returns -1 for value 0 and for values outside the arrays, so callers must test the result before
// indexing.
int KeyIndex(KeyCode key) {
  int i = static_cast<int>(key);
  return i > 0 && i < kKeyCount ? i : -1;
}

int MouseButtonOf(KeyCode key) {
  switch (key) {
    case KeyCode::Mouse0: return 0;
    case KeyCode::Mouse1: return 1;
    case KeyCode::Mouse2: return 2;
    default: return -1;
  }
}

bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

std::optional<KeyCode> KeyByName(std::string_view name) {
  auto key = ParseKeyName(name);
  if (!key) Debug::LogWarning("Input: unknown key name \"" + std::string(name) + "\"");
  return key;
}

// Two keys for one side count once, so A with Left arrow gives -1, not -2, and opposite sides
// cancel to 0. An axis with one key per side passes that key twice.
float KeyAxis(KeyCode negA, KeyCode negB, KeyCode posA, KeyCode posB) {
  float v = 0;
  if (Input::GetKey(negA) || Input::GetKey(negB)) v -= 1;
  if (Input::GetKey(posA) || Input::GetKey(posB)) v += 1;
  return v;
}

// Only marks the touch as finished and leaves it in the list, so that game code can still see the
// final phase this frame. The lift is remembered in the finger's record because the touch itself
// is soon erased.
void EndTouch(int fingerId, TouchPhase phase) {
  auto& s = State();
  Touch* t = FindLive(fingerId);
  if (!t) {
    Debug::LogWarning("Input: finger " + std::to_string(fingerId) + " lifted but not down");
    return;
  }
  double now = Now();
  Finger& f = s.fingers[fingerId];
  t->phase = phase;
  t->deltaTime = static_cast<float>(now - f.lastRecord);
  f.lastRecord = now;
  if (phase == TouchPhase::Ended) {
    f.hasLift = true;
    f.lastLift = now;
    f.liftPosition = t->position;
    f.liftTapCount = t->tapCount;
  } else {
    // A cancelled touch is no tap, so the next touch of this finger starts again at tap count 1.
    f.hasLift = false;
  }
  // Button 0 is released even if other fingers are still down. None of those takes over; the next
  // finger to go down becomes the mouse.
  if (s.mouseFinger == fingerId) {
    s.mouseFinger = -1;
    Input::SetMouseButton(0, false);
  }
}

// May return a touch that finished this frame, so its Ended phase is still seen with multi-touch
// off. The list order makes front() the earliest finger.
const Touch* PrimaryTouch() {
  auto& s = State();
  if (s.touches.empty()) return nullptr;
  for (const Touch& t : s.touches)
    if (t.fingerId == 0) return &t;
  return &s.touches.front();
}

}  // namespace

// --- Reading ---

int Input::touchCount() {
  auto& s = State();
  // Has to agree with touches(), which holds one entry in this mode, so that a loop up to
  // touchCount stays in range.
  if (!s.multiTouch) return s.touches.empty() ? 0 : 1;
  return static_cast<int>(s.touches.size());
}

std::vector<Touch> Input::touches() {
  auto& s = State();
  // Only the reading is narrowed. The other fingers are still tracked and show up as soon as
  // multi-touch is turned on again.
  if (!s.multiTouch) {
    const Touch* p = PrimaryTouch();
    return p ? std::vector<Touch>{*p} : std::vector<Touch>{};
  }
  return s.touches;
}

Touch Input::GetTouch(int index) {
  auto all = touches();
  if (index < 0 || index >= static_cast<int>(all.size())) {
    Debug::LogWarning("Input: GetTouch(" + std::to_string(index) + ") with " +
                      std::to_string(all.size()) + " touches");
    return Touch{};
  }
  return all[index];
}

bool Input::multiTouchEnabled() { return State().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }

bool Input::GetMouseButton(int button) {
  return ValidButton(button) && State().mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
  return ValidButton(button) && State().mouseDown[button];
}
bool Input::GetMouseButtonUp(int button) {
  return ValidButton(button) && State().mouseUp[button];
}
Vector3 Input::mousePosition() { return Vector3(State().mousePosition); }

bool Input::GetKey(KeyCode key) {
  // Mouse key codes must be read from the mouse arrays, because SetKey sends them there and never
  // writes their slots in keyHeld.
  if (int b = MouseButtonOf(key); b >= 0) return GetMouseButton(b);
  int i = KeyIndex(key);
  return i >= 0 && State().keyHeld[i];
}
bool Input::GetKeyDown(KeyCode key) {
  if (int b = MouseButtonOf(key); b >= 0) return GetMouseButtonDown(b);
  int i = KeyIndex(key);
  return i >= 0 && State().keyDown[i];
}
bool Input::GetKeyUp(KeyCode key) {
  if (int b = MouseButtonOf(key); b >= 0) return GetMouseButtonUp(b);
  int i = KeyIndex(key);
  return i >= 0 && State().keyUp[i];
}
bool Input::GetKey(std::string_view name) {
  auto key = KeyByName(name);
  return key && GetKey(*key);
}
bool Input::GetKeyDown(std::string_view name) {
  auto key = KeyByName(name);
  return key && GetKeyDown(*key);
}
bool Input::GetKeyUp(std::string_view name) {
  auto key = KeyByName(name);
  return key && GetKeyUp(*key);
}

float Input::GetAxisRaw(std::string_view name) {
  auto& s = State();
  auto it = s.axes.find(name);
  float value = it != s.axes.end() ? it->second : 0.0f;
  // A set value wins over the keys and the mouse, but a set 0 does not hold the axis at rest: it
  // hands the axis back to them.
  if (value != 0) return value;
  if (name == "Horizontal")
    return KeyAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
  if (name == "Vertical")
    return KeyAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
  // Two players share a keyboard: the first seat's stick on WASD, the second's on the arrows.
  if (name == "Horizontal1") return KeyAxis(KeyCode::A, KeyCode::A, KeyCode::D, KeyCode::D);
  if (name == "Vertical1") return KeyAxis(KeyCode::S, KeyCode::S, KeyCode::W, KeyCode::W);
  if (name == "Horizontal2")
    return KeyAxis(KeyCode::LeftArrow, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::RightArrow);
  if (name == "Vertical2") return KeyAxis(KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::UpArrow);
  // Moving from x 100 at the frame's start to 130 reads 3.0. Several moves in one frame add up,
  // since the start stays fixed.
  if (name == "Mouse X") return (s.mousePosition.x - s.mouseFramePosition.x) * kMouseAxisPerPixel;
  if (name == "Mouse Y") return (s.mousePosition.y - s.mouseFramePosition.y) * kMouseAxisPerPixel;
  return 0;
}
float Input::GetAxis(std::string_view name) { return GetAxisRaw(name); }

bool Input::GetButton(std::string_view name) {
  auto& s = State();
  if (auto it = s.buttonHeld.find(name); it != s.buttonHeld.end() && it->second) return true;
  if (name == "Fire1" && s.mouseHeld[0]) return true;
  if (name == "Jump" && GetKey(KeyCode::Space)) return true;
  return false;
}
bool Input::GetButtonDown(std::string_view name) {
  auto& s = State();
  // Each source has its own edge: a mouse press reports "Fire1" down even while the named button
  // is already held.
  if (s.buttonDown.contains(name)) return true;
  if (name == "Fire1" && s.mouseDown[0]) return true;
  if (name == "Jump" && GetKeyDown(KeyCode::Space)) return true;
  return false;
}
bool Input::GetButtonUp(std::string_view name) {
  auto& s = State();
  // One source being released reports up even while another still holds the button, so up and held
  // can both be true in a frame.
  if (s.buttonUp.contains(name)) return true;
  if (name == "Fire1" && s.mouseUp[0]) return true;
  if (name == "Jump" && GetKeyUp(KeyCode::Space)) return true;
  return false;
}

bool Input::anyKey() {
  auto& s = State();
  auto on = [](bool b) { return b; };
  if (std::any_of(s.keyHeld.begin(), s.keyHeld.end(), on)) return true;
  if (std::any_of(s.mouseHeld.begin(), s.mouseHeld.end(), on)) return true;
  for (const auto& [name, held] : s.buttonHeld)
    if (held) return true;
  return false;
}

bool Input::anyKeyDown() {
  auto& s = State();
  auto on = [](bool b) { return b; };
  return std::any_of(s.keyDown.begin(), s.keyDown.end(), on) ||
         std::any_of(s.mouseDown.begin(), s.mouseDown.end(), on) || !s.buttonDown.empty();
}

bool Input::cursorLocked() { return State().cursorLocked; }
void Input::SetCursorLocked(bool locked) { State().cursorLocked = locked; }
bool Input::cursorVisible() { return State().cursorVisible; }
void Input::SetCursorVisible(bool visible) { State().cursorVisible = visible; }

// --- Feeding ---

void Input::Reset() {
  auto& s = State();
  // Moved out first because the assignment below replaces the whole state, handlers included.
  auto handlers = std::move(s.clickHandlers);
  s = InputState{};
  s.clickHandlers = std::move(handlers);
}

void Input::BeginFrame() {
  auto& s = State();
  s.inputString.clear();
  // Finished touches must go before the loop below, which would otherwise set them to Stationary
  // and so make them live again.
  std::erase_if(s.touches, [](const Touch& t) { return !IsLive(t); });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::zero();
    s.fingers[t.fingerId].framePosition = t.position;
  }
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  s.mouseDown.fill(false);
  s.mouseUp.fill(false);
  s.buttonDown.clear();
  s.buttonUp.clear();
  s.mouseFramePosition = s.mousePosition;
}

void Input::TouchDown(int fingerId, Vector2 position) {
  auto& s = State();
  if (FindLive(fingerId)) {
    TouchMove(fingerId, position);
    return;
  }
  // A finger lifted earlier this frame and down again starts a new touch.
  std::erase_if(s.touches, [fingerId](const Touch& t) { return t.fingerId == fingerId; });

  double now = Now();
  Finger& f = s.fingers[fingerId];
  Touch t;
  t.fingerId = fingerId;
  t.position = position;
  t.deltaTime = f.hasRecord ? static_cast<float>(now - f.lastRecord) : 0.0f;
  t.tapCount = 1;
  // A lift at tap count 1 followed 0.2 s later by a touch 10 pixels away gives count 2. The 1e-9
  // keeps a gap of 0.3 s from being lost to rounding, and a distance of exactly 40 still counts.
  if (f.hasLift && now - f.lastLift <= kTapInterval + 1e-9 &&
      Vector2::Distance(position, f.liftPosition) <= kTapRadius)
    t.tapCount = f.liftTapCount + 1;
  t.phase = TouchPhase::Began;
  f.hasRecord = true;
  f.lastRecord = now;
  // Movement later in this frame is measured from the landing point, not from where an earlier
  // touch of this finger was.
  f.framePosition = position;
  s.touches.push_back(t);

  // With no finger acting as the mouse, this one presses button 0. If the button is already held
  // by other means, SetMouseButton records no new down edge.
  if (s.mouseFinger < 0) {
    s.mouseFinger = fingerId;
    s.mousePosition = position;
    SetMouseButton(0, true);
  } else if (fingerId == 0) {
    s.mouseFinger = 0;  // finger 0 takes over the mouse, which stays held
    s.mousePosition = position;
  }
}

void Input::TouchMove(int fingerId, Vector2 position) {
  auto& s = State();
  Touch* t = FindLive(fingerId);
  if (!t) {
    Debug::LogWarning("Input: finger " + std::to_string(fingerId) + " moved but not down");
    return;
  }
  double now = Now();
  Finger& f = s.fingers[fingerId];
  // Measured from the frame's start, not from the last move: going from x 10 to 14 and then to 20
  // in one frame reports 10. Moving back to the start reports zero and the phase Stationary.
  t->deltaPosition = position - f.framePosition;
  t->position = position;
  t->deltaTime = static_cast<float>(now - f.lastRecord);
  f.lastRecord = now;
  // A touch that began this frame reports Began even if it also moved.
  if (t->phase != TouchPhase::Began)
    t->phase = t->deltaPosition == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
  if (s.mouseFinger == fingerId) s.mousePosition = position;
}

void Input::TouchUp(int fingerId) { EndTouch(fingerId, TouchPhase::Ended); }
void Input::TouchCancel(int fingerId) { EndTouch(fingerId, TouchPhase::Canceled); }

void Input::SetKey(KeyCode key, bool held) {
  if (int b = MouseButtonOf(key); b >= 0) {
    SetMouseButton(b, held);
    return;
  }
  int i = KeyIndex(key);
  if (i < 0) {
    Debug::LogWarning("Input: SetKey with no key");
    return;
  }
  auto& s = State();
  // Only a change makes an edge, so repeating the same state adds none. A press and release within
  // one frame leaves both edges set and the key not held, so a short tap is not missed.
  if (held && !s.keyHeld[i]) s.keyDown[i] = true;
  if (!held && s.keyHeld[i]) s.keyUp[i] = true;
  s.keyHeld[i] = held;
}

void Input::SetButton(std::string_view name, bool held) {
  auto& s = State();
  auto it = s.buttonHeld.find(name);
  // A name that was never set counts as released, so releasing it makes no up edge.
  bool was = it != s.buttonHeld.end() && it->second;
  if (held && !was) s.buttonDown.emplace(name);
  if (!held && was) s.buttonUp.emplace(name);
  if (it != s.buttonHeld.end())
    it->second = held;
  else
    s.buttonHeld.emplace(std::string(name), held);
}

void Input::SetAxis(std::string_view name, float value) {
  auto& s = State();
  if (auto it = s.axes.find(name); it != s.axes.end())
    it->second = value;
  else
    s.axes.emplace(std::string(name), value);
}

void Input::SetMousePosition(Vector2 position) { State().mousePosition = position; }

void Input::SetMouseButton(int button, bool held) {
  if (!ValidButton(button)) {
    Debug::LogWarning("Input: no mouse button " + std::to_string(button));
    return;
  }
  auto& s = State();
  // Touches and mouse key codes end up here too, so they follow the same edge rule as the mouse
  // itself.
  if (held && !s.mouseHeld[button]) s.mouseDown[button] = true;
  if (!held && s.mouseHeld[button]) s.mouseUp[button] = true;
  s.mouseHeld[button] = held;
}

void Input::SetClickHandler(int rank, ClickHandler handler) {
  if (handler)
    State().clickHandlers[rank] = std::move(handler);
  else
    State().clickHandlers.erase(rank);
}

void Input::Click(const std::string& path) {
  // Copies: a handler may replace itself or others.
  auto handlers = State().clickHandlers;
  for (auto& [rank, handler] : handlers)
    if (handler(path)) return;
  // Reached only when no handler knew the path. The paths are gathered in rank order, which also
  // settles ties among the nearest ones.
  std::vector<std::string> known;
  auto listers = State().clickPaths;
  for (auto& [rank, lister] : listers) {
    std::vector<std::string> some = lister();
    known.insert(known.end(), some.begin(), some.end());
  }
  std::string nearest;
  for (const std::string& p : NearestPaths(path, known)) nearest += (nearest.empty() ? "" : ", ") + ("\"" + p + "\"");
  Debug::LogWarning("click: nothing at \"" + path + "\" takes clicks" +
                    (nearest.empty() ? "" : "; nearest: " + nearest));
}

void Input::SetClickPaths(int rank, ClickPaths paths) {
  if (paths)
    State().clickPaths[rank] = std::move(paths);
  else
    State().clickPaths.erase(rank);
}

namespace {

// Counts the one-character insertions, deletions and replacements that turn a into b, keeping a
// single row of the usual table. After step i, row[j] is the distance from the first i characters
// of a to the first j of b. "Play" to "Plan" gives 1, and an empty a gives the length of b.
size_t Edits(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // Saved before it is overwritten, because the next column needs this old value as its
      // diagonal.
      size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// "Canvas/Menu/Play" gives "Play", a path without a slash is returned whole, and one ending in a
// slash gives an empty part. The result is a view into the argument and must not outlive it.
std::string_view LastPart(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::vector<std::string> Input::NearestPaths(const std::string& path, const std::vector<std::string>& paths,
                                             size_t count) {
  struct Scored {
    size_t whole, last, order;
  };
  std::vector<Scored> scored;
  // Repeated paths are scored once, at their first position, so that one path cannot fill several
  // places in the result. The views point into paths, which stays unchanged here.
  std::set<std::string_view> seen;
  for (size_t i = 0; i < paths.size(); ++i)
    if (seen.insert(paths[i]).second)
      scored.push_back({Edits(path, paths[i]), Edits(LastPart(path), LastPart(paths[i])), i});
  std::sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
    // For "A/Play", both "B/Play" and "A/Plan" are one edit away; "B/Play" comes first because its
    // last part matches exactly. The position makes the order complete, so the result does not
    // depend on the sort being stable.
    return std::tie(a.whole, a.last, a.order) < std::tie(b.whole, b.last, b.order);
  });
  std::vector<std::string> out;
  for (size_t i = 0; i < scored.size() && i < count; ++i) out.push_back(paths[scored[i].order]);
  return out;
}

const std::string& Input::inputString() { return State().inputString; }

void Input::TypeText(std::string_view text) { State().inputString += text; }

}  // namespace engine
