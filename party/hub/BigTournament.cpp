/*
 * Turns picks into a stored sequence for both tournament sizes. Pick fills Levelname from the
 * front until GameCount reaches N; the next FixedUpdate writes the names and sets IsEnd, so this
 * happens once. A full set-up accepts neither picks nor clearing, so the stored names and the
 * first game stay as chosen.
 */
#include "party/hub/BigTournament.h"

#include "engine/prefs/Prefs.h"
#include "party/hub/MenuController.h"

template <int N>
void TournamentSetUp<N>::FixedUpdate() {
  if (GameCount == N && !IsEnd) {
    Invoke("StartGame", 0.1f);
    // Levelname[0] is not stored, since StartGame loads it directly; Levelname[1] goes to
    // "Level2name".
    for (int i = 1; i < N; ++i)
      engine::Prefs::SetString("Level" + std::to_string(i + 1) + "name", Levelname[static_cast<size_t>(i)]);
    Store();
    engine::Prefs::SetInt("IsCups", 1);
    IsEnd = true;
  }
}

template <int N>
bool TournamentSetUp<N>::Pick(const std::string& level) {
  if (GameCount >= N || IsEnd) return false;
  ++GameCount;
  PlaySound();
  Levelname[static_cast<size_t>(GameCount - 1)] = level;
  return true;
}

template <int N>
void TournamentSetUp<N>::ClearLevels() {
  if (GameCount >= N || IsEnd) return;
  if (Source && ButtonSoundBack) Source->PlayOneShot(ButtonSoundBack);
  GameCount = 0;
}

template <int N>
void TournamentSetUp<N>::PlaySound() {
  if (Source && ButtonSound) Source->PlayOneShot(ButtonSound);
}

template <int N>
void TournamentSetUp<N>::StartGame() {
  MenuController::LoadFromMenu(Levelname[0]);
}

// The member bodies are in this source file, so both sizes must be instantiated here for other
// sources to link.
template class TournamentSetUp<5>;
template class TournamentSetUp<3>;

void BigTournament::Store() { engine::Prefs::SetInt("IsBigTournament", 1); }

void VsTournamentScript::Store() {}
