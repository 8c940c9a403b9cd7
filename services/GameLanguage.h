#pragma once
// Enables the loading text of the stored "Language" by locale code. The intro stores a
// language name ("ChinaS"), which matches no code, so in practice nothing is enabled.
#include <array>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class GameLanguage : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Text>> LoadingText;
  static inline const std::array<const char*, 3> langArray = {"ru_RU", "en_US", "cn_CN"};

  void Start() override;
};
