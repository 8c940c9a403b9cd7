/*
 * Turns the transport's running byte totals into rates by subtracting the totals of the previous
 * sample. Update refreshes the text and OnGUI draws it when ShowGUI is set.
 */
#include "survival/manage/NetworkTracer.h"

#include "engine/core/Clock.h"
#include "engine/gui/GUILayout.h"
#include "engine/net/NetworkTransport.h"

void NetworkTracer::Update() {
  if (!engine::NetworkTransport::IsStarted()) {
    Detail.clear();
    return;
  }
  const float now = engine::Time::time();
  if (now < timeTmp + 1) return;
  timeTmp = now;
  const int32_t user = engine::NetworkTransport::GetOutgoingUserBytesCount();
  const int32_t total = engine::NetworkTransport::GetOutgoingFullBytesCount();
  // Totals of 5000 and then 6200 bytes give 1200 byte/sec; the Tmp fields must be overwritten only
  // after this.
  userbytePerSec = user - userbyteTmp;
  totalbytePerSec = total - totalbyteTmp;
  userbyteTmp = user;
  totalbyteTmp = total;
  Detail = "Server Total byte (" + std::to_string(total) + "):" + std::to_string(totalbytePerSec) +
           "byte/sec | User total byte (" + std::to_string(user) + "):" + std::to_string(userbytePerSec) + "byte/sec";
}

void NetworkTracer::OnGUI() {
  if (ShowGUI) engine::GUILayout::Label(Detail);
}
