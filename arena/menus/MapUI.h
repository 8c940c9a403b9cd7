#pragma once
// The map screen "MapUI": the scene's canvas (map buttons and pictures, shop, return,
// party-games and video buttons, day and cash texts) and a sprite page on a UIManager of its
// own object, which also holds the options and loading panels. Touches reach the sprite screen
// from the first frame; no fade holds them back.
#include <array>
#include <memory>

#include "arena/core/AudioPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "uikit/UIManager.h"

class MapUIPanel;
class OptionsMenuUI;
class LoadingPanel;

class MapUI : public engine::Behaviour {
  ENGINE_MESSAGES(MapUI, engine::Behaviour, {"Init", &MapUI::Init}, {"ToGames", &MapUI::ToGames})

 public:
  // Set by the scene.
  engine::Ref<engine::Text> Day_txt;
  engine::Ref<engine::Text> Cash_txt;
  std::array<engine::Ref<engine::GameObject>, 4> Btns;
  std::array<engine::Ref<engine::GameObject>, 4> Btn_imgs;
  engine::Ref<engine::GameObject> ShopBtn;
  engine::Ref<engine::GameObject> ReturnBtn;
  engine::Ref<engine::GameObject> games;
  engine::Ref<engine::GameObject> videoBtn;

  MapUI();
  ~MapUI() override;

  // The component of the object "MapUI", looked up on every call; null without one.
  static MapUI* GetInstance();

  MapUIPanel* GetMapUI() const { return mapPanel.get(); }
  OptionsMenuUI* GetOptionsMenuUI() const { return optionsUI.get(); }
  LoadingPanel* GetLoadingPanel() const { return loadingPanel.get(); }
  Dunmarsh::AudioPlayer& GetAudioPlayer() { return audioPlayer; }
  UIManager* GetUIManager() const { return m_UIManager.get(); }

  // The party-games button: silences the menu music and loads "Intro" at once.
  void ToGames();
  // One frame after the start: the page, the options panel and the canvas wiring.
  engine::Routine Init();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Ref<UIManager> m_UIManager;
  std::unique_ptr<MapUIPanel> mapPanel;
  std::unique_ptr<OptionsMenuUI> optionsUI;
  Dunmarsh::AudioPlayer audioPlayer;
  std::unique_ptr<LoadingPanel> loadingPanel;
};
