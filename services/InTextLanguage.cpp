/*
 * On start, finds the position of the stored language in langArray and copies the translation at
 * that position into the text component.
 */
#include "services/InTextLanguage.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"

const std::string& InTextLanguage::Translation(size_t index) const {
  // Must keep the order of langArray, and index must stay below 11, as nothing checks it here.
  const std::string* fields[] = {&Russian, &English, &Spanish, &Portuguese, &Turkish, &Japan,
                                 &Korean,  &Deutsch, &French,  &ChinaS,     &ChinaT};
  return *fields[index];
}

void InTextLanguage::Start() {
  LangText = GetComponent<engine::Text>();
  if (!LangText) return;
  std::string language = engine::Prefs::GetString("Language");
  for (size_t k = 0; k < langArray.size(); ++k) {
    if (language == langArray[k]) {
      LangText->text = Translation(k);
      return;
    }
  }
}
