/*
 * Each showing restarts the wait: OnEnable stores the start time, and Update hides Preloading once
 * Timeout seconds have passed.
 */
#include "survival/manage/ConnectingEvent.h"

#include "engine/core/Clock.h"

void ConnectingEvent::OnEnable() {
  if (Preloading) Preloading->SetActive(true);
  conneted = false;
  timeTemp = engine::Time::time();
  if (TextInfo) TextInfo->text = "加载中";
}

void ConnectingEvent::Update() {
  if (conneted) return;
  // With the default of 10, a panel shown at 3 s hides Preloading at 13 s.
  if (engine::Time::time() - timeTemp >= Timeout && Preloading && Preloading->activeSelf()) Preloading->SetActive(false);
}
