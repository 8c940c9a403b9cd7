/*
 * Offers a revive through a button. ShowRewardedVideo shows it and collects the "Player" objects;
 * the reward handler sets "REVIVE" to 1 and passes the first of them to reviver_. The next
 * ShowRewardedVideo finds that 1, hides the button and sets it back to 0.
 */
#include "services/RewardedVideo.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

void RewardedVideo::SetReviverActive(bool active) {
  if (BotaoReviver) BotaoReviver->SetActive(active);
}

void RewardedVideo::ShowRewardedVideo() {
  engine::Debug::Log(std::to_string(engine::Prefs::GetInt("REVIVE", 0)));
  if (engine::Prefs::HasKey("REVIVE") && engine::Prefs::GetInt("REVIVE", 0) == 1) {
    engine::Debug::Log("PAssouaqui2");
    SetReviverActive(false);
    engine::Prefs::SetInt("REVIVE", 0);
    return;
  }
  engine::Debug::Log(engine::Prefs::HasKey("REVIVE") ? "PAssouaqui3" : "PAssouaqui4");
  SetReviverActive(true);
  // Emptied first, so a player from an earlier call does not stay at the front.
  Player.clear();
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Player")) Player.emplace_back(go);
}

void RewardedVideo::Show() {
  SetReviverActive(false);
  engine::Debug::Log("PAssouaqui");
  engine::Prefs::SetInt("REVIVE", 1);
}

void RewardedVideo::HandleRewardBasedVideoRewarded(engine::Object* /*sender*/) {
  engine::Prefs::SetInt("REVIVE", 1);
  SetReviverActive(false);
  // Null when no player was collected or the first reference no longer holds an object.
  engine::GameObject* player = Player.empty() ? nullptr : Player.front().get();
  if (player && reviver_) reviver_(*player);
}

void RewardedVideo::HandleRewardBasedVideoClosed(engine::Object* /*sender*/) {
  engine::Debug::Log("HandleRewardBasedVideoClosed");
  SetReviverActive(false);
}
