/*
 * Decides which maps are open, builds the sprite page and carries out the choice to leave it. A
 * choice arrives from a canvas button through a method such as OnShopBtn, or from a sprite button
 * through HandleEvent. Either way leaving goes through StartLeaving, which starts the fade and
 * stores the target's name in fadeTimer. UpdateLogic, called every frame, waits for that timer and
 * turns the name into a scene to load. buttonPressed keeps HandleEvent from acting on a second
 * choice until Show clears it.
 */
#include "arena/menus/MapUIPanel.h"

#include <string>

#include "arena/core/Algorithem.h"
#include "arena/core/ColorName.h"
#include "arena/core/FadeAnimationScript.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameState.h"
#include "arena/menus/ArenaMenuTexturePosition.h"
#include "arena/menus/MapUI.h"
#include "arena/menus/OptionsMenuUI.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "services/GlobalValue.h"
#include "services/Service.h"
#include "uikit/AutoRect.h"
#include "uikit/Math.h"
#include "uikit/UIResourceMgr.h"

namespace {

Dunmarsh::GameState& State() { return Dunmarsh::GameApp::GetInstance()->GetGameState(); }

// The same flag that shows the party-games button on the map screen picks the start scene to
// return to.
const char* StartScene() { return GlobalValue::UITpyeAppear() == 1 ? "StartMenuUI" : "StartMenuUI1"; }

}  // namespace

MapUIPanel::MapUIPanel() { SetName("MapPanel"); }

// Returns four entries, the open maps first and -1 for each closed one. The first entry is never
// cleared, so at least one map is open; day 1 opens map 0 alone, without a draw.
std::vector<int> MapUIPanel::DecideOpenMaps(int day) {
  std::vector<int> maps = {0, 1, 2, 3};
  if (day == 1) return {0, -1, -1, -1};
  Algorithem::RandomSort(maps);
  int n = engine::Random::RangeI(1, 3);
  // A draw of 1 keeps two maps, any other draw keeps one. From a shuffled {2, 0, 3, 1}, n = 1
  // starts clearing at index 2 and gives {2, 0, -1, -1}; n = 2 starts at index 1 and gives {2, -1,
  // -1, -1}.
  for (int i = n == 1 ? 2 : 1; i < MAP_COUNT; ++i) maps[static_cast<size_t>(i)] = -1;
  return maps;
}

// The first-game flag matters only for map 0. Any number outside 0 to 2 ends in the village, so
// the caller has to check the range; UpdateLogic lets only 0 to 3 through.
const char* MapUIPanel::BattleScene(int map, bool firstTimeGame) {
  switch (map) {
    case 0:
      return firstTimeGame ? "Dunmarsh_Tutorial" : "Dunmarsh_Arena";
    case 1:
      return "Dunmarsh_Hospital";
    case 2:
      return "Dunmarsh_ParkingLot";
    default:
      return "Dunmarsh_Village";
  }
}

// Has to run before the page is shown and before Infection() is read. Each run draws the open maps
// anew, so after day 1 the same day can open different ones.
void MapUIPanel::Start() {
  infection = DecideOpenMaps(State().GetLevelNum());

  Dunmarsh::GameApp::GetInstance()->ClearScene();
  SetUIHandler(this);
  UIResourceMgr& materials = UIResourceMgr::GetInstance();
  auto map = materials.GetMaterial("Map");
  auto arenaMenu = materials.GetMaterial("ArenaMenu");
  const MapUITexturePosition& cells = MapUITexturePosition::Get();
  const ArenaMenuTexturePosition& menuCells = ArenaMenuTexturePosition::Get();

  background.SetTexture(map, cells.Background, AutoRect::AutoSize(cells.Background));
  background.SetRect(AutoRect::AutoPos(uiPos.Background));
  Add(&background);

  const engine::Rect* frames[] = {&cells.ZombieAnimation1, &cells.ZombieAnimation2, &cells.ZombieAnimation3};
  for (int k = 0; k < MAP_COUNT; ++k) {
    UIAnimatedImage& zombie = zombieAnimations[static_cast<size_t>(k)];
    for (const engine::Rect* frame : frames) zombie.AddAnimation(map, *frame, AutoRect::AutoSize(*frame));
    zombie.SetAnimationFrameRate(5);
    zombie.SetRect(AutoRect::AutoPos(Math::AddRect(uiPos.MapButton(k), MapUIPosition::ZombieOffset(k))));
    // Every map gets its zombie hidden at first; the loop over infection below shows those of the
    // open maps.
    zombie.SetVisible(false);
    Add(&zombie);

    UIColoredButton& button = mapButtons[static_cast<size_t>(k)];
    button.SetTexture(UIButtonBase::Normal, map, cells.MapImg(k), AutoRect::AutoSize(cells.MapImg(k)));
    button.SetTexture(UIButtonBase::Pressed, map, cells.MapImg(k), AutoRect::AutoSize(cells.MapImg(k)));
    button.SetRect(AutoRect::AutoPos(uiPos.MapButton(k)));
  }
  shopButton.SetTexture(UIButtonBase::Normal, map, cells.ShopImg, AutoRect::AutoSize(cells.ShopImg));
  shopButton.SetTexture(UIButtonBase::Pressed, map, cells.ShopImg, AutoRect::AutoSize(cells.ShopImg));
  shopButton.SetRect(AutoRect::AutoPos(uiPos.ShopButton));

  Map_index.clear();
  // Here map is a map number and hides the material of the same name. An infection of {2, 0, -1,
  // -1} shows zombies 2 and 0 and leaves Map_index as {2, 0}.
  for (int map : infection)
    if (map != -1) {
      zombieAnimations[static_cast<size_t>(map)].SetVisible(true);
      Map_index.push_back(map);
    }

  const engine::Rect& plate = ShopTexturePosition::Get().DayLargePanel;
  daysPanel.SetTexture(materials.GetMaterial("ShopUI"), plate, AutoRect::AutoSize(plate));
  daysPanel.SetRect(AutoRect::AutoPos(uiPos.DaysPanel));
  daysPanel.SetText("font0", "DAY " + std::to_string(State().GetLevelNum()), Dunmarsh::ColorName::fontColor_darkred);
  Add(&daysPanel);
  Add(&cashPanel);
  cashPanel.SetCash(State().GetCash());
  cashPanel.Show();

  returnButton.SetName("ReturnButton");
  returnButton.SetTexture(UIButtonBase::Normal, arenaMenu, menuCells.ReturnButtonNormal,
                          AutoRect::AutoSize(menuCells.ReturnButtonNormal));
  returnButton.SetTexture(UIButtonBase::Pressed, arenaMenu, menuCells.ReturnButtonPressed,
                          AutoRect::AutoSize(menuCells.ReturnButtonPressed));
  returnButton.SetRect(AutoRect::AutoPos(uiPos.ReturnButton));
  optionsButton.SetName("OptionsButton");
  optionsButton.SetTexture(UIButtonBase::Normal, arenaMenu, menuCells.OptionsButton,
                           AutoRect::AutoSize(menuCells.OptionsButton));
  optionsButton.SetTexture(UIButtonBase::Pressed, arenaMenu, menuCells.OptionsButtonPressed,
                           AutoRect::AutoSize(menuCells.OptionsButtonPressed));
  optionsButton.SetRect(AutoRect::AutoPos(uiPos.OptionsButton));
  Add(&optionsButton);
  Add(&returnButton);
}

// Rewrites the video button's state and the cash text on every call, so a change made elsewhere
// shows up without this page being told. The second half, the scene change, runs only once
// fadeTimer is ready.
void MapUIPanel::UpdateLogic() {
  if (engine::GameObject* video = engine::GameObject::Find("Canvas/BG/VideoBtn"))
    video->SetActive(GlobalValue::VideoAppear() == 1);
  engine::GameObject* cash = engine::GameObject::Find("Canvas/Cash");
  if (cash && cash->transform()->childCount() > 0)
    if (auto* text = cash->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>())
      text->text = "$ " + std::to_string(State().GetCash());

  if (!fadeTimer.Ready()) return;
  const std::string& name = fadeTimer.Name();
  // A one-character name from "0" to "3" is the map number set by OnMapBtn: "2" gives '2' - '0' =
  // 2 and loads "Dunmarsh_ParkingLot". The length test comes first, so words such as "shop" fall
  // through to the branches below.
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '3') {
    engine::SceneManager::LoadScene(BattleScene(name[0] - '0', State().GetFirstTimeGame()));
    if (Service* service = Service::OfMainCamera()) service->CallUIType();
  } else if (name == "shop") {
    engine::SceneManager::LoadScene("ArenaMenuUI");
  } else if (name == "return") {
    engine::SceneManager::LoadScene(StartScene());
  }
  // Runs for every name, also one that matches no branch, and only after the name has been read
  // for the last time.
  fadeTimer.Do();
}

// The fade and the timer run side by side: interval alone decides when UpdateLogic changes the
// scene, so leaving works without a fade object too. OnReturnBtn, for one, asks for a fade of 1
// and an interval of 0.5. A fadeSeconds of 0 or less uses FadeInBlack's own default. A second call
// before the change replaces the stored target name.
void MapUIPanel::StartLeaving(const char* name, float fadeSeconds, float interval) {
  if (FadeAnimationScript* fade = FadeAnimationScript::GetInstance()) {
    if (fadeSeconds > 0)
      fade->FadeInBlack(fadeSeconds);
    else
      fade->FadeInBlack();
  }
  fadeTimer.SetName(name);
  fadeTimer.SetTimer(interval, false);
}

void MapUIPanel::OnMapBtn(int map) {
  if (engine::GameObject* music = engine::GameObject::Find("Music")) engine::Destroy(music);
  if (MapUI* ui = MapUI::GetInstance()) ui->GetAudioPlayer().PlayAudio("Battle");
  // The digit is the name that UpdateLogic decodes. The temporary string dies at the end of this
  // statement, so StartLeaving must not keep the pointer itself.
  StartLeaving(std::to_string(map).c_str(), 0, 0.5f);
  Dunmarsh::GameApp::GetInstance()->Save();
  buttonPressed = true;
}

// The target is set before saving, so the way to the shop is taken whether or not the save
// succeeds.
void MapUIPanel::OnShopBtn() {
  StartLeaving("shop", 0.5f, 0.5f);
  buttonPressed = true;
  // Read back only what was surely written: after a failed write the file holds older progress.
  if (Dunmarsh::GameApp::GetInstance()->Save()) Dunmarsh::GameApp::GetInstance()->Load();
}

// Neither this nor the sprite return button saves, unlike the ways to a battle or to the shop.
void MapUIPanel::OnReturnBtn() {
  StartLeaving("return", 1, 0.5f);
  buttonPressed = true;
}

// Clearing the flag lets HandleEvent react again each time the page is shown.
void MapUIPanel::Show() {
  UIPanel::Show();
  buttonPressed = false;
}

void MapUIPanel::Hide() { UIPanel::Hide(); }

// Controls are told apart by address, not by name. Every way of leaving sets buttonPressed, so
// sprite buttons are ignored while a scene change is pending. The options branch doesn't set it,
// because it only swaps panels on the same screen.
void MapUIPanel::HandleEvent(UIControl* control, int, float, float) {
  if (buttonPressed) return;
  if (control == &returnButton) {
    StartLeaving("return", 1, 1);
    buttonPressed = true;
  } else if (control == &optionsButton) {
    Hide();
    if (MapUI* ui = MapUI::GetInstance())
      if (OptionsMenuUI* options = ui->GetOptionsMenuUI()) options->Show();
  }
}
