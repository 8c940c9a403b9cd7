/*
 * Builds the table of what the party game's scenes must contain, as data rather than as test code.
 * PartyScenes returns a vector with a row per scene: names or paths to find, tags to find by, and
 * the Holds that Has<T> makes, each with a stored test to run on the found object. Nothing is
 * looked up while the table is built, so it needs no loaded scene. The game headers serve the
 * template arguments: Has<T> applies typeid to the class and calls GetComponent<T>, so a class
 * named in a row must be fully defined here, not just forward declared.
 */
#include "party/arena_games/bomb/BombGameController.h"
#include "party/arena_games/box/BoxGameController.h"
#include "party/arena_games/bumper/BumperCarGameController.h"
#include "party/arena_games/carry/CarryGames.h"
#include "party/arena_games/ghost/GhostGameController.h"
#include "party/arena_games/carry/MoneySpawner.h"
#include "party/arena_games/carry/RoadTraffic.h"
#include "party/arena_games/paint/ColorGameController.h"
#include "party/hub/MenuController.h"
#include "party/hub/PartyBoard.h"
#include "party/hub/TournamentScript.h"
#include "party/tank_race_sport/deathmatch/TankDeathmatchController.h"
#include "party/tank_race_sport/flag/FlagGameController.h"
#include "party/tank_race_sport/last_standing/TankGameController.h"
#include "party/tank_race_sport/ninja/NinjaGameController.h"
#include "party/tank_race_sport/race/RaceGameController.h"
#include "party/tank_race_sport/soccer/BallScript.h"
#include "party/tank_race_sport/runner/PlayerScript.h"
#include "party/tank_race_sport/runner/RunGameController.h"
#include "party/tank_race_sport/sea_battle/SeaBattleController.h"
#include "party/tank_race_sport/sea_battle/ShipSpawner.h"
#include "party/tank_race_sport/soccer/SoccerGameController.h"
#include "party/tank_race_sport/sumo/SumoGameController.h"
#include "party/hub/TournamentScriptVS.h"
#include "party/tank_race_sport/soccer/AiScript.h"
#include "services/AdsControl.h"
#include "services/Options.h"
#include "services/RateScript.h"
#include "services/OptionsIntro.h"
#include "services/Service.h"
#include "tests/content/SceneContents.h"

namespace content_suite {

// Has<BallScript>("Ball") in the Soccer row shows how a requirement is stored: the object name
// "Ball", the text TypeName gives for BallScript, and a lambda that is true when
// GetComponent<BallScript>() on the object it is handed is not null. The lambda captures nothing,
// so it stays usable however long the row is kept. The table is built anew on each call and
// returned by value, so a caller may reorder or change its copy. A misspelt class in Has<> stops
// the build, while a misspelt scene, object or tag compiles and comes to light when the row is
// checked.
std::vector<SceneContents> PartyScenes() {
  // Rows fill SceneContents by position: scene, objects, tags, holds. Objects and tags are both
  // string vectors, so swapping them still compiles: in the RunMap3 row "SpeedUp" would then be
  // sought as an object and "StartLaval" as a tag. An object in a Has<> entry need not be repeated
  // among the objects; the menu row names "Options" and "AdsControl" in its holds alone. The six
  // RaceMap rows carry identical lists, so a change to what the race scenes share has to be made
  // in all six.
  return {
      // {"Scene", {"Object", "Parent/Child"}, {"Tag"}, {Has<Component>("Object")}},
      {"menu",
       {"Main Camera", "MenuController", "Canvas/Games/Tournament", "Canvas/Players/Two", "Canvas/Bots/Yes",
        "Canvas/Tournaments/Random", "Canvas/RandomCase/Slot1", "Canvas/BigTournament/Clear",
        "Canvas/VSTournament/Soccer", "Canvas/OptionsButton", "Canvas/OptionsPanel/Home",
        "Canvas/RatePanel/Backdrop/Later"},
       {"MainCamera"},
       {Has<Service>("Main Camera"), Has<MenuController>("MenuController"), Has<OptionsIntro>("OptionsIntro"),
        Has<AdsControl>("AdsControl"), Has<Options>("Options"), Has<RateScript>("Canvas/RatePanel")}},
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
      {"TankMap1",
       {"Main Camera", "Canvas/GameOver/Buttons/Menu", "WallTop", "PlaneStart1", "PlaneStart2"},
       {"MainCamera", "SpawnPos", "Finish"},
       {Has<TankGameController>("Main Camera"), Has<Service>("Main Camera")}},
      {"TankDeathmatch2",
       {"Main Camera", "Canvas/Timer", "Canvas/ScoreRed", "SpawnRed", "SpawnYellow"},
       {"MainCamera"},
       {Has<TankDeathmatchController>("Main Camera")}},
      {"TankFlag3",
       {"Main Camera", "Canvas/GameOver/Buttons/Restart", "Door1", "Door6"},
       {"MainCamera", "RedFlag", "BlueFlag", "RedBase", "BlueBase"},
       {Has<FlagGameController>("Main Camera")}},
      {"Soccer",
       {"Main Camera", "Canvas/Timer", "Canvas/RedGoals", "KickOffBall", "Ball", "BlueKeeper/BallSensor"},
       {"MainCamera", "RedTeam", "BlueTeam", "Finish", "Ball"},
       {Has<SoccerGameController>("Main Camera"), Has<BallScript>("Ball"), Has<AiScript>("BlueKeeper")}},
      {"RaceMap1",
       {"Main Camera", "Path/Node1", "Island", "FinishLine", "Canvas/LapsRed", "Canvas/Joystick4", "Canvas/GameOver/Buttons/Menu"},
       {"MainCamera", "Track1", "Track2", "Track3", "Finish", "SpeedUp"},
       {Has<RaceGameController>("Main Camera"), Has<Service>("Main Camera")}},
      {"RaceMap2",
       {"Main Camera", "Path/Node1", "Island", "FinishLine", "Canvas/LapsRed", "Canvas/Joystick4", "Canvas/GameOver/Buttons/Menu"},
       {"MainCamera", "Track1", "Track2", "Track3", "Finish", "SpeedUp"},
       {Has<RaceGameController>("Main Camera"), Has<Service>("Main Camera")}},
      {"RaceMap3",
       {"Main Camera", "Path/Node1", "Island", "FinishLine", "Canvas/LapsRed", "Canvas/Joystick4", "Canvas/GameOver/Buttons/Menu"},
       {"MainCamera", "Track1", "Track2", "Track3", "Finish", "SpeedUp"},
       {Has<RaceGameController>("Main Camera"), Has<Service>("Main Camera")}},
      {"RaceMap4",
       {"Main Camera", "Path/Node1", "Island", "FinishLine", "Canvas/LapsRed", "Canvas/Joystick4", "Canvas/GameOver/Buttons/Menu"},
       {"MainCamera", "Track1", "Track2", "Track3", "Finish", "SpeedUp"},
       {Has<RaceGameController>("Main Camera"), Has<Service>("Main Camera")}},
      {"RaceMap5",
       {"Main Camera", "Path/Node1", "Island", "FinishLine", "Canvas/LapsRed", "Canvas/Joystick4", "Canvas/GameOver/Buttons/Menu"},
       {"MainCamera", "Track1", "Track2", "Track3", "Finish", "SpeedUp"},
       {Has<RaceGameController>("Main Camera"), Has<Service>("Main Camera")}},
      {"RaceMap6",
       {"Main Camera", "Path/Node1", "Island", "FinishLine", "Canvas/LapsRed", "Canvas/Joystick4", "Canvas/GameOver/Buttons/Menu"},
       {"MainCamera", "Track1", "Track2", "Track3", "Finish", "SpeedUp"},
       {Has<RaceGameController>("Main Camera"), Has<Service>("Main Camera")}},
      {"SampleScene",
       {"Main Camera", "Main Camera/RearEdge", "StartLaval", "FinishLine", "Canvas/Buttons/Red",
        "Canvas/GameOver/Buttons/Menu"},
       {"MainCamera", "Ground", "Track1", "SpeedUp", "FinishLine", "Finish"},
       {Has<RunGameController>("Main Camera"), Has<Service>("Main Camera")}},
      {"RunMap2",
       {"Main Camera", "StartLaval", "FinishLine", "HoleA"},
       {"MainCamera", "Ground", "Track1", "Finish"},
       {Has<RunGameController>("Main Camera")}},
      {"RunMap3", {"Main Camera", "StartLaval", "FinishLine"}, {"MainCamera", "SpeedUp"},
       {Has<RunGameController>("Main Camera")}},
      {"RunMap4", {"Main Camera", "StartLaval", "FinishLine"}, {"MainCamera", "Track1"},
       {Has<RunGameController>("Main Camera")}},
      {"Sumo",
       {"Main Camera", "Ring", "Ice1", "IceSounds", "WaterLeft", "Canvas/Buttons/Red", "Canvas/GameOver/Tie"},
       {"MainCamera", "Ground", "Hazard"},
       {Has<SumoGameController>("Main Camera"), Has<Service>("Main Camera")}},
      {"SeaBattle",
       {"Main Camera", "ShipSpawner", "Path/Node1", "Harbour", "Canvas/Timer", "Canvas/ScoreRed",
        "Canvas/Joystick1"},
       {"MainCamera", "Finish"},
       {Has<SeaBattleController>("Main Camera"), Has<ShipSpawner>("ShipSpawner"), Has<Service>("Main Camera")}},
      {"Ninja",
       {"Main Camera", "WallLeft", "SpikesLeft", "Ledge", "BoxPoint1", "BoxPoint5", "SawPath/SawStop1", "Saw2",
        "Canvas/HealthRed/Bar", "Canvas/Joystick1", "Canvas/GameOver/Tie"},
       {"MainCamera", "Hazard"},
       {Has<NinjaGameController>("Main Camera"), Has<Service>("Main Camera")}},
      {"ChikkenGame",
       {"Main Camera", "LaneMiddle", "LaneMiddleEnd", "Chikken", "HitControllerPlayerRed",
        "HitControllerPlayerBlueBot", "Canvas/Timer", "Canvas/GameOver/Buttons/Menu"},
       {"MainCamera", "Chikken"},
       {Has<ChickenGameController>("Main Camera"), Has<Service>("Main Camera"),
        Has<CarSpawner>("LaneMiddle"), Has<CarRemover>("LaneMiddleEnd")}},
      {"BankGame",
       {"Main Camera", "LaneMiddle", "Money1", "Money6", "Canvas/Timer",
        "Canvas/GameOver/Tie"},
       {"MainCamera"},
       {Has<BankgameController>("Main Camera"), Has<MoneySpawner>("Main Camera"),
        Has<CarSpawner>("LaneMiddle")}},
      {"BoxGame",
       {"Main Camera", "MysteryBox", "MysteryBox/Bomb", "Button", "ButtonPicture", "ButtonUp", "Canvas/Timer"},
       {"MainCamera", "Button"},
       {Has<BoxGameController>("Main Camera"), Has<Service>("Main Camera")}},
      {"ColorDash",
       {"Main Camera", "Tile", "Spawn1", "Spawn6", "WallLeft", "Canvas/Timer", "Canvas/GameOver/Buttons/Restart"},
       {"MainCamera", "ColorBlock"},
       {Has<ColorGameController>("Main Camera"), Has<Service>("Main Camera")}},
      {"Bumpercar",
       {"Main Camera", "Wall", "GoalRed", "GoalYellow", "BallSpawn", "BoundsGreen/Right", "Canvas/GameOver/Tie"},
       {"MainCamera", "RedTeam", "BlueTeam", "GreenTeam", "YellowTeam"},
       {Has<BumperCarGameController>("Main Camera"), Has<Service>("Main Camera")}},
      {"Ghost",
       {"Main Camera", "Tomb1", "WallBottom", "Canvas/GameOver/Tie", "Canvas/GameOver/Buttons/Menu"},
       {"MainCamera"},
       {Has<GhostGameController>("Main Camera"), Has<Service>("Main Camera")}},
      {"BomberGame",
       {"Main Camera", "HazardSpawn", "WallTop", "Canvas/GameOver/Tie", "Canvas/GameOver/Buttons/Menu"},
       {"MainCamera"},
       {Has<BombGameController>("Main Camera"), Has<Service>("Main Camera")}},
  };
}

}  // namespace content_suite
