/*
 * Waits out the delay in a coroutine, empties the "Lname" preference, then loads the "menu" scene.
 */
#include "services/Intro.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/Runtime.h"

void Intro::Start() { StartCoroutine(LoadMenu()); }

engine::Routine Intro::LoadMenu() {
  co_await engine::WaitForSeconds(kDelay);
  engine::Prefs::SetString("Lname", "");
  engine::SceneManager::LoadScene("menu");
}
