#pragma once
// A scorch mark that fades toward clear, a thousandth of the way each frame; it stays.
#include "engine/core/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObjectCore.h"

class HoleScript : public engine::Behaviour {
 public:
  engine::Color NewColor = engine::Color(1, 1, 1, 0);
  engine::Ref<engine::SpriteRenderer> MyColor;

  void Start() override { MyColor = GetComponent<engine::SpriteRenderer>(); }
  void Update() override {
    if (MyColor) MyColor->color = engine::Color::Lerp(MyColor->color, NewColor, 0.001f);
  }
};
