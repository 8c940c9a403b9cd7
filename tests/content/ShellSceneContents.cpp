/*
 * Lists what the Splash and Intro scenes must contain, as rows of object paths, tags and component
 * requirements.
 */
#include "services/AdsControl.h"
#include "services/CheckRate.h"
#include "services/Intro.h"
#include "services/LoadMain.h"
#include "services/OptionsIntro.h"
#include "services/Service.h"
#include "tests/content/SceneContents.h"

namespace content_suite {

std::vector<SceneContents> ShellScenes() {
  // One object may have several requirements: "Intro" must carry both an Intro and a CheckRate.
  return {
      {"Splash", {"Main Camera", "LoadMain"}, {"MainCamera"}, {Has<Service>("Main Camera"), Has<LoadMain>("LoadMain")}},
      {"Intro",
       {"Main Camera", "Canvas/LogoText", "Canvas/LoadingText", "Intro", "OptionsIntro", "AdsControl"},
       {"MainCamera"},
       {Has<Intro>("Intro"), Has<OptionsIntro>("OptionsIntro"), Has<AdsControl>("AdsControl"),
        Has<CheckRate>("Intro")}},
  };
}

}  // namespace content_suite
