#pragma once
// The map screen's canvas placement by exact screen size: twelve independent tests, run in
// order once when the screen is created. Every matching test applies all of its settings:
// scales and positions of a later match replace earlier ones, the text groups' x moves add up.
// Sizes that match no test keep the scene's placement.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"

struct MapCanvasTargets {
  engine::Transform* dayGroup = nullptr;   // the parent of Day_txt
  engine::Transform* cashGroup = nullptr;  // the parent of Cash_txt
  std::array<engine::Transform*, 4> btns{};
  engine::Transform* shopBtn = nullptr;
  engine::Transform* returnBtn = nullptr;
  engine::Transform* gamesGroup = nullptr;  // the parent of the party-games button
  engine::Transform* videoBtn = nullptr;
};

struct MapScreenTest {
  std::function<bool(int width, int height)> matches;
  std::optional<engine::Vector3> textScale;  // none: the groups keep their scale
  float dayMove = 0;                         // local x moves of the day and cash groups
  float cashMove = 0;
  engine::Vector3 buttonScale;               // the four map buttons, shop and return
  std::array<engine::Vector2, 4> btns;       // local (x, y, 0) of the map buttons
  engine::Vector2 shop;
  bool hideShop = false;
  engine::Vector3 gamesScale;
  engine::Vector3 videoScale;
};

class MapCanvasLayout {
 public:
  static const std::vector<MapScreenTest>& Tests();
  // Applies every test that the size matches, in order; missing targets are skipped.
  static void Apply(int width, int height, const MapCanvasTargets& targets);
};
