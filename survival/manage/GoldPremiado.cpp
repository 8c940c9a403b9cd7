#include "survival/manage/GoldPremiado.h"

#include "engine/prefs/Prefs.h"

// Resets both saved numbers when no count exists yet or it reaches exactly 4, so 3 plus one prize
// resets.
void GoldPremiado::Awake() {
  using engine::Prefs;
  if (Prefs::HasKey("PREMIOGOLD")) {
    if (Prefs::GetInt("GETPREMIO", 0) == 1) Prefs::AddInt("PREMIOGOLD", 1);
    if (Prefs::GetInt("PREMIOGOLD", 0) != 4) return;
  }
  Prefs::SetInt("PREMIOGOLD", 0);
  Prefs::SetInt("GETPREMIO", 0);
}
