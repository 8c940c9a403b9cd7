#include "party/hub/MenuController.h"
#include "party/hub/PartyBoard.h"
#include "party/hub/TournamentScript.h"
#include "party/hub/TournamentScriptVS.h"
#include "services/AdsControl.h"
#include "services/OptionsIntro.h"
#include "services/Service.h"
#include "tests/content/SceneContents.h"

namespace content_suite {

std::vector<SceneContents> PartyScenes() {
  return {
      // {"Scene", {"Object", "Parent/Child"}, {"Tag"}, {Has<Component>("Object")}},
      {"menu",
       {"Main Camera", "MenuController", "Canvas/Games/Tournament", "Canvas/Players/Two", "Canvas/Bots/Yes",
        "Canvas/Tournaments/Random", "Canvas/RandomCase/Slot1", "Canvas/BigTournament/Clear",
        "Canvas/VSTournament/Soccer"},
       {"MainCamera"},
       {Has<Service>("Main Camera"), Has<MenuController>("MenuController"), Has<OptionsIntro>("OptionsIntro"),
        Has<AdsControl>("AdsControl")}},
      {"TournamentScene",
       {"Main Camera", "Tournament", "Canvas/Red/Count", "Canvas/Yellow/Figure", "Canvas/Menu"},
       {"MainCamera"},
       {Has<Service>("Main Camera"), Has<TournamentScript>("Tournament")}},
      {"TournamentSceneVS",
       {"Main Camera", "Tournament", "Canvas/RedA/Count", "Canvas/RedB/Count", "Canvas/Menu"},
       {"MainCamera"},
       {Has<Service>("Main Camera"), Has<TournamentScriptVS>("Tournament")}},
      {"PartyBoard",
       {"Main Camera", "Coin", "Canvas/Timer", "Canvas/GameOver/Buttons/Menu"},
       {"MainCamera", "Coin"},
       {Has<PartyBoardController>("Main Camera"), Has<Service>("Main Camera")}},
  };
}

}  // namespace content_suite
