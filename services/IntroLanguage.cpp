/*
 * Stores "ChinaS" on waking, replacing an earlier choice, then fills whichever of the two texts
 * are set.
 */
#include "services/IntroLanguage.h"

#include "engine/prefs/Prefs.h"
#include "services/ServiceSettings.h"

void IntroLanguage::Awake() {
  engine::Prefs::SetString("Language", "ChinaS");
  if (LogoText) LogoText->text = ServiceSettings::Get().appTitle;
  if (LoadingText) LoadingText->text = kLoadingText;
}
