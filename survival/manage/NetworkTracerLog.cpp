/*
 * Samples the transport's byte totals from within OnGUI, keeps the lowest and highest rate seen,
 * and appends each formatted line to the log. Start must have set the path before lines reach the
 * file; until then a sample only updates the text on screen.
 */
#include "survival/manage/NetworkTracerLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Calendar.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/gui/GUI.h"
#include "engine/net/NetworkTransport.h"
#include "engine/render/Screen.h"

std::string NetworkTracerLog::FileName(const std::string& startTime) { return "NetworkBPS_" + startTime + ".log"; }

// Puts the running total before the brackets and the lowest and highest rate inside them. With
// 75.6 seconds, a total of 5000 and rates between 100 and 900, the line begins "00000076: Full:
// 5000 (100/900)".
std::string NetworkTracerLog::FormatLine(float seconds, int32_t full, int32_t fullMin, int32_t fullMax, int32_t user,
                                         int32_t userMin, int32_t userMax) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%08lld", static_cast<long long>(std::llround(seconds)));
  return std::string(stamp) + ": Full: " + std::to_string(full) + " (" + std::to_string(fullMin) + "/" +
         std::to_string(fullMax) + ") ... User: " + std::to_string(user) + " (" + std::to_string(userMin) + "/" +
         std::to_string(userMax) + ")";
}

// The log goes to the data folder: the working directory is nobody's to write in.
void NetworkTracerLog::Start() {
  TW_Filename = engine::Paths::DataFolder() + "/" + FileName(engine::Calendar::Now().Format("yyyy.MM.dd.hh.mm"));
  engine::Files::AppendText(TW_Filename, "");
}

bool NetworkTracerLog::Sample() {
  if (!engine::NetworkTransport::IsStarted()) return false;
  const float now = engine::Time::time();
  // OnGUI calls this on every pass, and this check keeps the log to one line a second.
  if (now < timeTmp + 1) return false;
  timeTmp = now;
  const int32_t full = engine::NetworkTransport::GetOutgoingFullBytesCount();
  const int32_t user = engine::NetworkTransport::GetOutgoingUserBytesCount();
  FullBPS = full - PrevFullBytesCount;
  UserBPS = user - PrevUserBytesCount;
  PrevFullBytesCount = full;
  PrevUserBytesCount = user;
  // Starting from the first rate matters for the minima: left at their initial 0, they could never
  // rise to the lowest rate really measured.
  if (!sampled_) {
    FullBPSMin = FullBPSMax = FullBPS;
    UserBPSMin = UserBPSMax = UserBPS;
    sampled_ = true;
  } else {
    FullBPSMin = std::min(FullBPSMin, FullBPS);
    FullBPSMax = std::max(FullBPSMax, FullBPS);
    UserBPSMin = std::min(UserBPSMin, UserBPS);
    UserBPSMax = std::max(UserBPSMax, UserBPS);
  }
  LogText = FormatLine(engine::Time::realtimeSinceStartup(), full, FullBPSMin, FullBPSMax, user, UserBPSMin, UserBPSMax);
  if (!TW_Filename.empty()) engine::Files::AppendText(TW_Filename, LogText + "\n");
  return true;
}

void NetworkTracerLog::OnGUI() {
  Sample();
  engine::GUIStyle style;
  style.fontSize = 16;
  style.alignment = engine::TextAnchor::UpperLeft;
  engine::GUI::Label(engine::Rect(5, 5, engine::Screen::width() / 2.0f, 100), LogText, style);
}
