/*
 * Mirrors the "AdsID" preference and answers a restore request with selection feedback and a log
 * line.
 */
#include "services/Purchaser.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "services/OptionsIntro.h"

void Purchaser::Start() { Source = GetComponent<engine::AudioSource>(); }

// Read again at each update, so a change made elsewhere reaches AdsID without a notification.
void Purchaser::Update() { AdsID = engine::Prefs::GetInt("AdsID", 0); }

void Purchaser::RestorePurchases() {
  OptionsIntro::SelectionFeedback();
  engine::Debug::Log(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") +
                     engine::Platform::Name(engine::Platform::Current()));
}
