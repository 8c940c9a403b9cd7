#pragma once
// A flip-book: the own material's texture steps through `textures` every `frameRate` seconds.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

class Animation2DScript : public engine::Behaviour {
 public:
  float frameRate = 0.02f;  // seconds per frame
  std::vector<std::shared_ptr<engine::Texture>> textures;
  std::string texturePropertyName = "_MainTex";

  void Update() override;
  int CurrentIndex() const { return currentIndex; }

 private:
  int currentIndex = 0;
  float deltaTime = 0;
};
