#pragma once
// A text that shows the translation of the stored "Language" when it starts; a language it
// has no field for leaves the text unchanged.
#include <array>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class InTextLanguage : public engine::Behaviour {
 public:
  std::string Russian, English, Spanish, Portuguese, Turkish, Japan, Korean, Deutsch, French, ChinaS, ChinaT;
  engine::Ref<engine::Text> LangText;
  // The language names, in the order of the translation fields.
  static inline const std::array<const char*, 11> langArray = {
      "Russian", "English", "Spanish", "Portuguese", "Turkish", "Japan",
      "Korean",  "Deutsch", "French",  "ChinaS",     "ChinaT"};

  void Start() override;

 private:
  const std::string& Translation(size_t index) const;
};
