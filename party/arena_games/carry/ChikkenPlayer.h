#pragma once
// The walker of the carry games, human or bot: picks up one loose item (tagged "Chikken") at a
// time and carries it on its back to a base; a road car knocks it down and takes what it
// carries. Bots walk to the nearest item, then home, and stop in front of the cars their rays
// see.
#include <memory>

#include "engine/physics/LayerMask.h"
#include "party/arena_games/carry/HitController.h"
#include "party/hub/PartyWalker.h"

class ChikkenPlayer : public PartyWalker {
 public:
  bool isBankGame = false;
  bool IsHaveChikken = false;
  engine::Ref<engine::GameObject> ChikkenObject;  // template of the carried item
  engine::Ref<engine::Transform> ChikkenTransform;
  engine::Ref<engine::GameObject> Prefab;          // the carried item on the back
  engine::Ref<engine::GameObject> Hit, SparkPrefab;
  std::shared_ptr<engine::AudioClip> ChickenSound;
  engine::Ref<engine::Transform> HomeTransform;
  engine::Ref<engine::GameObject> HitControllerObject;
  engine::Ref<::HitController> HitController;
  bool CanMove = false;  // a car was seen in this physics step
  engine::LayerMask layerMask = engine::LayerMask(~(1 << 2));
  float SensorLenght = 0.65f;
  engine::Vector3 frontSensorPos = engine::Vector3(0.1f, 0, 0);
  float FrontSideSensorPosition = 0.2f;

  ChikkenPlayer() { MoveAnimation = "PlayerMoveChikkenAnimation"; }

  void Awake() override;
  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  // Loses the carried item to a car: hit effect, knocked down.
  void HitMoney();
  // A car met the player or what it carries.
  void HitByCar();

 protected:
  void BotStep() override;

 private:
  void PickUp(engine::GameObject& item);
  void Stand();
  bool SeesCar();
};
