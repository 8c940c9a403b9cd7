#pragma once
// Canvas pages opened and closed by object name: one current page, the page open before it,
// and each page's "Open" animation. The menu controller and the player HUD derive from it.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "survival/manage/PanelInstance.h"

class PanelsManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<PanelInstance>> Pages;  // found by their object's name
  engine::Ref<PanelInstance> currentPanel;        // the page opened last

  void OpenPanel(PanelInstance* page);
  void OpenPanelByName(const std::string& name);
  // As OpenPanelByName, the page's animator on unscaled time (it animates while paused).
  void OpendPanelByName(const std::string& name);
  void OpenPanelByNameNoPreviousSave(const std::string& name);
  void OpenPreviousPanel();
  // Closes the named page when it is current (false), else opens it (true); false when absent.
  bool TogglePanelByName(const std::string& name);
  void ClosePanel(PanelInstance* page);
  void ClosePanelByName(const std::string& name);
  void CloseAllPanels();
  static void CloseAllPanelsInTheScene();
  void DisableAllPanels();
  bool IsPanelOpened(const std::string& name) const;
  PanelInstance* FindPage(const std::string& name) const;

  // With at least one page, opens the first.
  void Awake() override;

 protected:
  void StartDisable(PanelInstance* page);
};
