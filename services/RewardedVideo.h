#pragma once
// The revive-button controller of the survival death screen, keyed by the preference
// "REVIVE" (1 after a revive was granted or its button pressed, 0 once the next death screen
// consumed it). The two provider handlers are kept for a video provider; none is wired here.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

class RewardedVideo : public engine::Behaviour {
  ENGINE_MESSAGES(RewardedVideo, engine::Behaviour, {"ShowRewardedVideo", &RewardedVideo::ShowRewardedVideo},
                  {"Show", &RewardedVideo::Show})

 public:
  engine::Ref<engine::GameObject> BotaoReviver;
  std::vector<engine::Ref<engine::GameObject>> Player;  // the objects tagged "Player"
  // Provider configuration, read by nothing.
  std::string appId;
  std::string rewardedUnitId;

  void ShowRewardedVideo();
  void Show();
  // Revives the first "Player" object's human character, when there is one.
  void HandleRewardBasedVideoRewarded(engine::Object* sender);
  void HandleRewardBasedVideoClosed(engine::Object* sender);

 private:
  void SetReviverActive(bool active);
};
