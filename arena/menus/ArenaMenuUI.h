#pragma once
// The arena hub "ArenaMenuUI": a sprite screen of five panels (main page, armory, equipment,
// avatar, cash shop; one shown at a time) beside the scene's canvas, whose objects the panels
// switch and re-text by name. There is no switcher: a panel hides itself and shows the next
// through GetPanel. The panels are built by the timed start routine, at least 1.5 s after the
// start; touches reach the sprite screen from the first frame (none while the review prompt
// shows).
#include <array>
#include <memory>

#include "arena/core/AudioPlayer.h"
#include "arena/menus/MenuName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "uikit/UIManager.h"
#include "uikit/UIPanel.h"

class LoadingPanel;

class ArenaMenuUI : public engine::Behaviour, public UIHandler {
  ENGINE_MESSAGES(ArenaMenuUI, engine::Behaviour, {"Init", &ArenaMenuUI::Init}, {"ToGames", &ArenaMenuUI::ToGames})

 public:
  ArenaMenuUI();
  ~ArenaMenuUI() override;

  // The component of the object "ArenaMenuUI", looked up on every call; null without one.
  static ArenaMenuUI* GetInstance();
  // The hub's panel `id` as its own kind, or null (no hub, not built yet, another kind).
  template <class T>
  static T* Panel(int id) {
    ArenaMenuUI* ui = GetInstance();
    return ui ? dynamic_cast<T*>(ui->GetPanel(id)) : nullptr;
  }

  // Null before the start routine has built the panels, and for an index out of range.
  UIPanel* GetPanel(int panelID) const;
  Dunmarsh::AudioPlayer& GetAudioPlayer() { return audioPlayer; }
  // Plays the click of the hub object's own audio source (the panels' button sound).
  void PlayClick();
  UIManager* GetUIManager() const { return m_UIManager.get(); }
  LoadingPanel* GetLoadingPanel() const { return loadingPanel.get(); }

  // Every panel is its own handler; the screen's events are ignored.
  void HandleEvent(UIControl*, int, float, float) override {}
  // The games button: silences the menu music for good and loads "Intro" at once.
  void ToGames();
  engine::Routine Init();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Ref<UIManager> m_UIManager;
  std::array<std::unique_ptr<UIPanel>, MenuName::MENU_COUNT> panels;
  Dunmarsh::AudioPlayer audioPlayer;
  std::unique_ptr<LoadingPanel> loadingPanel;
  float startTime = 0;
};
