/*
 * Supplies the steps from which a results sequence is built. A derived class loads the totals and
 * calls ReadSequence, Start then schedules RedOn, and each colour's points pass through
 * ColourStep. At the end the derived class tries LoadNext and falls back to Crown, which brings up
 * the menu button. ColorCount holds the running totals, while the preference store carries the
 * game counter from one scene to the next.
 */
#include "party/hub/TournamentResults.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

void TournamentResults::Start() {
  Source = GetComponent<engine::AudioSource>();
  // The call goes by name, so a derived class has to list RedOn in its ENGINE_MESSAGES table.
  Invoke("RedOn", 0.2f);
}

void TournamentResults::ReadSequence() {
  // A stored 0 gives 1 here, the first game. LoadNext then stores 1, so the next results screen
  // counts 2.
  TournamentLevelCount = engine::Prefs::GetInt("TournamentLevelCount") + 1;
  Level2name = engine::Prefs::GetString("Level2name");
  Level3name = engine::Prefs::GetString("Level3name");
  Level4name = engine::Prefs::GetString("Level4name");
  Level5name = engine::Prefs::GetString("Level5name");
  PlayerNumers = engine::Prefs::GetInt("PlayerNumers");
}

void TournamentResults::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (Source && clip) Source->PlayOneShot(clip);
}

void TournamentResults::ShowCount(int colour, const std::vector<int>& slots) {
  for (int slot : slots)
    if (CountText[slot]) CountText[slot]->text = std::to_string(ColorCount[colour]);
}

// The covers come off whatever n is. A positive n is added, so a total of 4 with n = 3 becomes 7
// under a "+3" label; 0 plays the sad reaction, and a negative n does neither.
void TournamentResults::ColourStep(int colour, const std::vector<int>& slots, const char* key) {
  int n = engine::Prefs::GetInt(key);
  engine::Prefs::DeleteKey(key);
  for (int slot : slots) SetActive(BlackLight[slot], false);
  if (n > 0) {
    Play(CountPlusSound);
    ColorCount[colour] += n;
    for (int slot : slots) {
      SetActive(Stars[slot], true);
      SetActive(PlusObj[slot], true);
      if (TextPrefab && CountText[slot]) {
        engine::Transform* at = CountText[slot]->transform();
        engine::GameObject* label =
            engine::GameObject::Instantiate(TextPrefab.get(), at->position(), at->rotation(), at->parent());
        if (auto* text = label ? label->GetComponentInChildren<engine::Text>() : nullptr)
          text->text = "+" + std::to_string(n);
      }
      if (Anim[slot]) Anim[slot]->Play("WinDance" + std::to_string(engine::Random::RangeI(1, 6)));
    }
    ShowCount(colour, slots);
  } else if (n == 0) {
    Play(LuserSound);
    for (int slot : slots)
      if (Anim[slot]) Anim[slot]->Play("SadAnimation" + std::to_string(engine::Random::RangeI(1, 4)));
  }
}

// The counter is stored only after both checks pass, so a refused name leaves it as it was, and
// the false result tells the caller to crown instead.
bool TournamentResults::LoadNext(int count, const std::string& scene) {
  // The names come from the preference store: only a party game of the build list is loaded.
  if (!PartyRules::IsTournamentGame(scene) || !engine::Runtime::Current().FindScene(scene)) {
    engine::Debug::LogWarning("tournament: the next game \"" + scene + "\" is no party game; the tournament ends here");
    return false;
  }
  engine::Prefs::SetInt("TournamentLevelCount", count);
  engine::SceneManager::LoadScene(scene);
  return true;
}

void TournamentResults::Crown(const std::vector<std::vector<int>>& slotsOfColour) {
  // Equal leaders share the crown: totals of 5, 5, 2 and 0 crown the first two colours.
  int top = *std::max_element(ColorCount.begin(), ColorCount.end());
  Play(WinnerSound);
  for (size_t colour = 0; colour < slotsOfColour.size(); ++colour) {
    if (ColorCount[colour] != top) continue;
    for (int slot : slotsOfColour[colour]) {
      if (Anim[slot]) Anim[slot]->Play("Winner");
      SetActive(Confetti[slot], true);
    }
  }
  Invoke("GetButtons", 2);
}

void TournamentResults::GetButtons() { SetActive(ButtonMenu, true); }

void TournamentResults::MainMenuButton() {
  Play(ButtonSound);
  engine::SceneManager::LoadScene("menu");
}
