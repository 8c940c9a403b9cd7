#pragma once
// The arena hub entered with a new game's progress, its panels built: canvas read-outs, the
// panels by kind, the host's recorded calls.
#include <string>
#include <vector>

#include "arena/core/Weapon.h"
#include "arena/menus/ArenaMenuUI.h"
#include "arena/menus/HubCanvas.h"
#include "engine/audio/AudioSource.h"
#include "services/GlobalValue.h"
#include "tests/arena/menus/FrontFixture.h"

namespace hub_test {

class HubTest : public front_test::FrontTest {
 protected:
  // A new game on a screen of that size, then the hub, run until its panels stand (1.5 s).
  void OpenHub(int width = 960, int height = 640, int videoAppear = 0) {
    NewGame(width, height, videoAppear);
    EnterHub();
  }
  // A new game's progress, from the start menu.
  void NewGame(int width = 960, int height = 640, int videoAppear = 0) {
    Fresh(width, height);
    Enter("StartMenuUI");
    State().ClearState();
    State().InitWeapons();
    GlobalValue::SetVideoAppear(videoAppear);
  }
  void EnterHub(int frames = 100) {
    Enter("ArenaMenuUI", frames);
    ASSERT_NE(ArenaMenuUI::GetInstance(), nullptr);
    ASSERT_NE(Hub()->GetPanel(MenuName::SHOP), nullptr) << "the panels are not built";
    sim->host().ClearCalls();
  }

  static ArenaMenuUI* Hub() { return ArenaMenuUI::GetInstance(); }
  template <class T>
  static T* Panel(int id) {
    return ArenaMenuUI::Panel<T>(id);
  }
  static Dunmarsh::Weapon& WeaponAt(int i) { return *State().GetWeapons()[static_cast<size_t>(i)]; }
  static void SetCash(int cash) { State().AddCash(cash - State().GetCash()); }

  static bool On(const std::string& path) { return HubCanvas::IsActive(path); }
  static std::string Text(const std::string& path) { return HubCanvas::GetText(path); }
  static std::string Caption(const std::string& path) { return HubCanvas::GetChildText(path); }
  // Whether the hub's named sound is playing.
  static bool Playing(const std::string& sound) {
    engine::GameObject* go = engine::GameObject::Find("ArenaMenuUI/Audio/" + sound);
    auto* source = go ? go->GetComponent<engine::AudioSource>() : nullptr;
    return source && source->isPlaying();
  }
  // The codes of the rewarded videos asked of the host since the hub opened.
  std::vector<int> VideosAsked() const {
    std::vector<int> codes;
    for (const engine::HostCall& call : sim->host().Calls())
      if (call.method == "show_Inter_Video_Ad" && !call.args.empty()) codes.push_back(std::get<int>(call.args[0]));
    return codes;
  }
};

}  // namespace hub_test
