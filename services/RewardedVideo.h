#pragma once
// The revive-button controller of the survival death screen, keyed by the preference
// "REVIVE" (1 after a revive was granted or its button pressed, 0 once the next death screen
// consumed it). The two provider handlers are kept for a video provider; none is wired here.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObjectCore.h"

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
  // Revives the first "Player" object's character through the reviver, when there is one.
  void HandleRewardBasedVideoRewarded(engine::Object* sender);

  // How a player object's character comes back to life; the survival mode registers it, since
  // the characters are its own.
  using Reviver = std::function<void(engine::GameObject& player)>;
  static void SetReviver(Reviver reviver) { reviver_ = std::move(reviver); }
  void HandleRewardBasedVideoClosed(engine::Object* sender);

 private:
  void SetReviverActive(bool active);

  static inline Reviver reviver_;
};
