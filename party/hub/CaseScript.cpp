/*
 * Chains its steps by timed invokes: the scroll sound loops from the start, the opening sound
 * plays at 2.5, 3 and 3.5 s, and OpenLevel runs at 4 s. Without an audio source the steps are
 * silent but the chain still runs to its end.
 */
#include "party/hub/CaseScript.h"

#include "engine/prefs/Prefs.h"
#include "party/hub/MenuController.h"
#include "party/hub/RandomLevel.h"
#include "party/hub/RandomLevelTanks.h"

void CaseScript::Start() {
  Source = GetComponent<engine::AudioSource>();
  if (Source) {
    Source->loop = true;
    Source->clip = ScrollSound;
    Source->Play();
  }
  Invoke("Sound1", 2.5f);
}

void CaseScript::Sound1() {
  if (Source) {
    Source->loop = false;
    Source->clip = OpenSound;
    Source->Play();
  }
  Invoke("Sound2", 0.5f);
}

void CaseScript::Sound2() {
  // Replays the clip that Sound1 set.
  if (Source) Source->Play();
  Invoke("Sound3", 0.5f);
}

void CaseScript::Sound3() {
  if (Source) Source->Play();
  Invoke("OpenLevel", 0.5f);
}

// An unset slot or one without the expected component gives an empty name.
std::string CaseScript::SlotName(const engine::Ref<engine::GameObject>& slot) const {
  if (!slot) return {};
  if (IsTanks) {
    auto* tanks = slot->GetComponent<RandomLevelTanks>();
    return tanks ? tanks->LevelName : std::string();
  }
  auto* level = slot->GetComponent<RandomLevel>();
  return level ? level->LevelName : std::string();
}

void CaseScript::OpenLevel() {
  engine::Prefs::SetInt("IsCups", 1);
  Level1name = SlotName(Level1);
  Level2name = SlotName(Level2);
  Level3name = SlotName(Level3);
  // Stored before the load, so the later games are in place when the first one starts; the first
  // needs no entry.
  engine::Prefs::SetString("Level2name", Level2name);
  engine::Prefs::SetString("Level3name", Level3name);
  MenuController::LoadFromMenu(Level1name);
}
