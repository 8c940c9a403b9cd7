/*
 * Looks for an exact match of the stored language in langArray and uses its index for LoadingText,
 * so both lists must keep the same order.
 */
#include "services/GameLanguage.h"

#include "engine/prefs/Prefs.h"

void GameLanguage::Start() {
  std::string language = engine::Prefs::GetString("Language");
  for (size_t k = 0; k < langArray.size(); ++k) {
    if (language != langArray[k]) continue;
    if (k < LoadingText.size() && LoadingText[k]) LoadingText[k]->SetEnabled(true);
    return;
  }
}
