#pragma once
// The match controller that every party mini-game puts on its scene's main camera: it reads
// the hub's set-up ("PlayerNumers", "NeedBot"), fills the four seats with humans and bots,
// runs the start sequence and the clock, checks the end, writes the colours' points and loads
// the results scene in a tournament, and serves the end panel's buttons. A game derives from
// it, sets its settings in its constructor and overrides the hooks where it differs; a game
// that overrides one of the steps below calls the base's step from its own.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/Text.h"
#include "party/hub/PartyRules.h"

// A component with a movement gate that the match opens at its start and closes at its end.
class PartyMovable {
 public:
  virtual ~PartyMovable() = default;
  virtual void SetMoveGate(bool open) = 0;
};

class PartyGameController : public engine::Behaviour {
  ENGINE_MESSAGES(PartyGameController, engine::Behaviour, {"StartAnimation", &PartyGameController::StartAnimation},
                  {"StartGame", &PartyGameController::StartGame},
                  {"UpdateTimer", &PartyGameController::UpdateTimer},
                  {"GetButtons", &PartyGameController::GetButtons}, {"GetCount", &PartyGameController::GetCount},
                  {"MainMenuButton", &PartyGameController::MainMenuButton},
                  {"RestartButton", &PartyGameController::RestartButton},
                  {"AddName", &PartyGameController::AddName})

 public:
  enum class EndRule { Score, LastStanding, Own };

  // ---- settings of the game, set by the derived class ----
  EndRule endRule = EndRule::Score;
  float MatchLength = 0;             // seconds on the clock; 0 for games without one
  std::string ResultsScene = "TournamentScene";
  int MenuMapPage = 0;               // the menu's map page for isOpenMap; 0 leaves it alone
  bool QuieterSource = false;        // the audio source at 0.8 once the seats are filled

  // ---- scene data ----
  int PlayerNumers = 0;
  int NeedBot = 0;
  std::array<engine::Ref<engine::GameObject>, kPartySeats> Player;
  std::array<engine::Ref<engine::GameObject>, 3> AiPlayer;  // entry k plays seat k + 1
  std::array<engine::Ref<engine::GameObject>, kPartySeats> JoystickObject;
  std::vector<std::array<engine::Ref<engine::GameObject>, kPartySeats>> SeatExtras;  // e.g. homes
  std::vector<engine::Ref<engine::GameObject>> ActivePlayers;
  bool IsStart = false;
  bool IsGameOver = false;
  float time = 0;
  std::vector<engine::Ref<engine::Text>> TimerText;
  float CountDownSoundTimer = 2;
  std::array<int, kPartySeats> ColorCount{};
  std::array<engine::Ref<engine::Text>, kPartySeats> ColorText;
  int RedValue = 0, BlueValue = 0, GreenValue = 0, YellowValue = 0;
  std::array<int, kPartySeats> TournamentArray{};
  std::array<bool, kPartySeats> IsWin{};  // IsRedWin..IsYellowWin, IsRedTrue..IsYellowTrue
  std::vector<engine::Ref<engine::GameObject>> Players;  // last-standing games
  int ListNumber = 0;
  std::vector<std::string> Names;  // fallen players in dying order
  engine::Ref<engine::GameObject> GameOverPanel, GameOverButtons, GameOverTie, TimerAnimation, BGMusic;
  std::array<engine::Ref<engine::GameObject>, kPartySeats> WinObject;
  engine::Ref<engine::AudioSource> Source;
  std::shared_ptr<engine::AudioClip> ButtonSound, SoundGo, TimerSound;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  // Steps called by name.
  virtual void StartAnimation();
  virtual void StartGame();
  void StartCoundownTimer();
  void UpdateTimer();
  void GetButtons();
  void GetCount();
  virtual void MainMenuButton();
  void RestartButton();

  // Ends the match once: panel, banners and points, gates closed, the next step scheduled and
  // one interstitial request.
  virtual void GameOver();
  void IGameOver() { GameOver(); }
  // A falling player of a last-standing game, before it is removed.
  void AddName(const std::string& name) { Names.push_back(name); }

  // The clock text of `time`.
  std::string ClockText() const { return PartyRules::ClockText(time); }

  // Haptic pulse for game events, when vibration is on.
  static void Vibrate();

 protected:
  // Seats the plan: by default activates the human objects, the bot objects and the extras.
  virtual void SeatPlayers(const SeatPlan& plan);
  // Activates the bot of a seat; games whose bots are the human objects override this.
  virtual void SeatBot(int seat);
  // Opens or closes an object's movement gate (every PartyMovable on it).
  virtual void SetGate(engine::GameObject* player, bool open);
  // The game's own end condition, besides the clock (e.g. every chicken delivered).
  virtual bool OwnEnd() const { return false; }
  // Banners and points; by default by the end rule.
  virtual MatchPoints Rank();
  // Shows the banners of `points` and writes its keys: a tie's zeros always, other values only
  // in a tournament.
  void ApplyPoints(const MatchPoints& points);
  int IsCups() const;

 private:
  float lastTick_ = 0;
  bool ended_ = false;
};
