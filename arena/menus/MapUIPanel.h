#pragma once
// The map screen's sprite page: the map background, a looping zombie on every map open today,
// the day plate, a cash panel that draws nothing, the options and return buttons. The map
// buttons themselves are canvas objects of the scene (MapUI wires them to the On...Btn actions);
// the sprite map and shop buttons are built but never added, so they are neither drawn nor
// touched. Every action starts the fade timer, whose name says what the first frame after its
// interval loads.
#include <array>
#include <vector>

#include "arena/core/Timer.h"
#include "arena/menus/CashPanel.h"
#include "arena/menus/MapUIPosition.h"
#include "uikit/UIAnimatedImage.h"
#include "uikit/UIClickButton.h"
#include "uikit/UIColoredButton.h"
#include "uikit/UIImage.h"
#include "uikit/UIPanel.h"
#include "uikit/UITextImage.h"

class MapUIPanel : public UIPanel, public UIHandler {
 public:
  static constexpr int MAP_COUNT = 4;

  MapUIPanel();

  // The maps open on `day`: entry i is a map number or -1. Day 1 opens only the factory and
  // draws no random number; later days shuffle the four and keep the first one or two, each
  // case half of the time.
  static std::vector<int> DecideOpenMaps(int day);
  // The battle scene of map k: the factory is the tutorial while the first-game flag is set.
  static const char* BattleScene(int map, bool firstTimeGame);

  // Decides the open maps, then builds the page (once).
  void Start();
  // The canvas's video button and cash text, then the pending scene change.
  void UpdateLogic() override;

  void OnFactoryBtn() { OnMapBtn(0); }
  void OnHospitalBtn() { OnMapBtn(1); }
  void OnParkingBtn() { OnMapBtn(2); }
  void OnVillageBtn() { OnMapBtn(3); }
  void OnShopBtn();
  void OnReturnBtn();

  void Show() override;
  void Hide() override;
  void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

  const std::vector<int>& Infection() const { return infection; }
  const std::vector<int>& MapIndex() const { return Map_index; }
  bool ButtonPressed() const { return buttonPressed; }
  const Timer& FadeTimer() const { return fadeTimer; }
  const UIAnimatedImage& ZombieAnimation(int k) const { return zombieAnimations[static_cast<size_t>(k)]; }
  UITextImage& DaysPanel() { return daysPanel; }

 private:
  void OnMapBtn(int map);
  // Fades to black over `fadeSeconds` (0: at the overlay's speed) and starts the timer.
  void StartLeaving(const char* name, float fadeSeconds, float interval);

  std::vector<int> infection;
  std::vector<int> Map_index;
  bool buttonPressed = false;
  Timer fadeTimer;
  MapUIPosition uiPos;
  UIImage background;
  std::array<UIAnimatedImage, MAP_COUNT> zombieAnimations;
  UITextImage daysPanel;
  CashPanel cashPanel;
  UIClickButton optionsButton, returnButton;
  std::array<UIColoredButton, MAP_COUNT> mapButtons;
  UIClickButton shopButton;
};
