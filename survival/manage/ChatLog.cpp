#include "survival/manage/ChatLog.h"

#include "engine/core/Clock.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIEvent.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Screen.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/CharacterSystem.h"

using engine::Time;

void ChatLog::AddLog(const std::string& text) {
  Log += "\n" + text;
  showLog = true;
  timeTemp = Time::time();
}

void ChatLog::Clear() { Log.clear(); }

// Return only opens the field here; while it is open the GUI pass takes Return, so a typed
// line is sent before the field closes and an empty one keeps it open.
void ChatLog::Update() {
  if (!ActiveChat && engine::TouchInput::GetKeyDown(engine::KeyCode::Return)) {
    ActiveChat = true;
    timeTemp = Time::time();
    showLog = true;
  }
  if (showLog && Time::time() >= timeTemp + ShowTextDuration) showLog = false;
}

bool ChatLog::SendChat() {
  if (chattext.empty()) return false;
  CharacterSystem* character = PlayerManager::Playing();
  if (!character) return false;
  // The server puts the sender's name in front (CharacterSystem::CmdSendMessage).
  engine::CmdSend(character, "CmdSendMessage", chattext);
  ActiveChat = false;
  chattext.clear();
  timeTemp = Time::time();
  return true;
}

void ChatLog::OnGUI() {
  if (!PlayerManager::Playing()) return;
  engine::GUIStyle style;
  style.fontSize = 17;
  style.normal.textColor = TextColor;
  style.alignment = engine::TextAnchor::LowerLeft;
  if (showLog) engine::GUI::Label(engine::Rect(10, 10, static_cast<float>(engine::Screen::width()), 200), Log, style);
  if (!ActiveChat) return;
  timeTemp = Time::time();
  engine::GUI::SetNextControlName("Chattext");
  chattext = engine::GUI::TextField(engine::Rect(10, 210, 200, 20), chattext);
  engine::GUIEvent& event = engine::GUIEvent::current();
  if (event.type == engine::EventType::KeyDown && event.keyCode == engine::KeyCode::Return) SendChat();
  engine::GUI::FocusControl("Chattext");
}

namespace {

// Angle brackets would open markup tags; line breaks would forge lines of other speakers.
std::string Plain(const std::string& text, size_t limit) {
  std::string out;
  for (size_t i = 0; i < text.size() && i < limit; ++i) {
    const char c = text[i];
    if (c == '<') out += "(";
    else if (c == '>') out += ")";
    else if (static_cast<unsigned char>(c) < 0x20) out += " ";
    else out += c;
  }
  // A cut inside a multi-byte character drops its lead bytes.
  if (text.size() > limit) {
    size_t end = out.size();
    size_t back = 0;
    while (end > 0 && back < 4 && (static_cast<unsigned char>(out[end - 1]) & 0xC0) == 0x80) --end, ++back;
    if (end > 0 && (static_cast<unsigned char>(out[end - 1]) & 0x80)) out.resize(end - 1);
  }
  return out;
}

}  // namespace

std::string ChatLog::ChatLine(const std::string& sender, const std::string& text) {
  return "<color=yellow>" + Plain(sender, 64) + " : </color>" + Plain(text, MaxChatLength);
}
