#pragma once
// The bases of the carry games (objects tagged "Finish") and the items carried on a player's
// back. A carried item that reaches a base scores for the base's colour, whoever carried it.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObjectCore.h"

class ChickenGameController;
class BankgameController;

// The chicken game's base: shows a chicken in its pen for every delivery.
class ChikkenCreator : public engine::Behaviour {
 public:
  int Count = 0;  // the base's colour
  engine::Ref<engine::GameObject> ChikkenPrefab;
  engine::Ref<engine::Transform> ChikkenTransform;
  std::shared_ptr<engine::AudioClip> ChikkenSound;

  void Awake() override;
  void CreateChikken();

 private:
  engine::Ref<ChickenGameController> controller_;
};

// The bank game's base.
class AddMoneyCountScript : public engine::Behaviour {
 public:
  int Count = 0;
  std::shared_ptr<engine::AudioClip> ChikkenSound;

  void Awake() override;
  void CreateChikken();

 private:
  engine::Ref<BankgameController> controller_;
};

// Delivers the carried item at the first base its trigger meets.
class MyChikkenScript : public engine::Behaviour {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Carried money: also delivered at a base, and knocked off by a car.
class MyMoneyScript : public MyChikkenScript {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
