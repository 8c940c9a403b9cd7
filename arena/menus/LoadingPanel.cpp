/*
 * Chooses the loading texts once, in the constructor, and after that only switches their
 * visibility. Showing the panel again therefore repeats the same tip or story.
 */
#include "arena/menus/LoadingPanel.h"

#include "arena/core/AvatarInfo.h"
#include "arena/core/ColorName.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameState.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"

LoadingPanel::LoadingPanel() {
  m_LoadingText.Set("font1", "LOADING...", Dunmarsh::ColorName::fontColor_darkorange);
  m_LoadingText.SetAlignStyle(UIText::center);
  const auto& tips = Dunmarsh::AvatarInfo::TIPS_INO;
  bool story = Dunmarsh::GameApp::GetInstance()->GetGameState().GetFirstTimeGame() &&
               engine::SceneManager::GetActiveSceneName() != "ArenaMenuUI";
  // The size is passed as the upper bound, so the index relies on RangeI leaving that bound out
  // and on a list that isn't empty.
  const char* desc = story ? kStory : tips[static_cast<size_t>(engine::Random::RangeI(0, static_cast<int>(tips.size())))];
  m_desc.Set("font2", desc, engine::Color::white());
  m_desc.SetAlignStyle(UIText::center);
}

void LoadingPanel::Show() {
  UIPanel::Show();
  // The texts are not the panel's children, so they have to be switched by hand next to
  // UIPanel::Show.
  m_LoadingText.SetVisible(true);
  m_desc.SetVisible(true);
}

void LoadingPanel::Hide() {
  UIPanel::Hide();
  m_LoadingText.SetVisible(false);
  m_desc.SetVisible(false);
}
