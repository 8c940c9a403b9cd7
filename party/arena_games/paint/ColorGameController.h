#pragma once
// The paint-the-floor match: 60 s on the clock; colour boxes (banking) and rocket boxes appear
// at named spawn points, a box named after its point, which is free again once the box goes.
#include <memory>
#include <string>
#include <vector>

#include "party/hub/PartyGameController.h"

class ColorGameController : public PartyGameController {
  ENGINE_MESSAGES(ColorGameController, PartyGameController, {"FirstSpawn", &ColorGameController::FirstSpawn})

 public:
  static constexpr float kColorWait = 4.3f;
  static constexpr float kRocketWait = 3.5f;
  static constexpr int kMaxColorBoxes = 2;
  static constexpr int kMaxRocketBoxes = 3;
  std::vector<engine::Ref<engine::GameObject>> SpawnPosition;
  std::vector<engine::Ref<engine::GameObject>> Points;  // the free ones
  engine::Ref<engine::GameObject> ColorBox, RocketBox;
  engine::Ref<engine::GameObject> Prefab;
  float ColorTimer = 0, RocketTimer = 0;
  int ColorBoxCount = 0, RocketBoxCount = 0;
  std::string PointName;
  std::string AddName;
  std::shared_ptr<engine::AudioClip> SpawnSound;

  ColorGameController() {
    MatchLength = 60;
    QuieterSource = true;
  }

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void StartGame() override;

  void FirstSpawn();
  // Frees the point named AddName, unless it is free already.
  void AddPoint();
  // A box of that kind left the field: its count falls and its point is free again.
  void BoxGone(bool colorBox, const std::string& name);

 private:
  // Places a copy of Prefab on a free point; returns the boxes placed.
  int Spawn();
};
