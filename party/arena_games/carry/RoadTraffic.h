#pragma once
// The cars that cross the carry games' fields: a spawner at the start of each lane sends cars
// down it at drawn intervals; a car drives straight on along its up axis and honks at most once,
// at the first player that comes near. A lane's end removes the cars that reach it.
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Routine.h"

class CarSpawner : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> Car;  // the car templates
  std::vector<engine::Ref<engine::GameObject>> Cars;
  float startWait = 0;
  float waveWait = 0;
  float MinValue = 0, MaxValue = 0;
  float spawnWait = 0;

  void Start() override;

 private:
  engine::Routine SpawnCars();
};

class StreetCarScript : public engine::Behaviour {
 public:
  float Speed = 0;
  void Update() override;
};

class CarHorn : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AudioClip> HornSound, HornSound2, HornSound3;
  bool IsHorn = false;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// A trigger at the end of a lane: the car that enters it is gone.
class CarRemover : public engine::Behaviour {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
