/*
 * Holds the settings of one light as plain public fields, by default a white point light without
 * shadows, and leaves their use to other code.
 */
#pragma once
// A light as data.
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
 public:
  LightType type = LightType::Point;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1;
  int cullingMask = -1;
};

}  // namespace engine
