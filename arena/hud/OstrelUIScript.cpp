/*
 * Shows one picture through a sprite manager of its own, logs in to the game center, and leaves
 * for the start menu once enough time has passed.
 */
#include "arena/hud/OstrelUIScript.h"

#include "arena/core/AchievementState.h"
#include "arena/menus/ArenaMenuTexturePosition.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "uikit/AutoRect.h"
#include "uikit/UIResourceMgr.h"

OstrelUIScript::OstrelUIScript() = default;
OstrelUIScript::~OstrelUIScript() = default;

void OstrelUIScript::Start() {
  // The wait in Update is measured from here, so time spent in earlier scenes does not count.
  startTime = engine::Time::time();
  UIManager* manager = gameObject()->AddComponent<UIManager>();
  manager->SetParameter(8, 1, true);
  m_UIManager = manager;
  const engine::Rect& picture = StartMenuTexturePosition::Get().Background;
  background = std::make_unique<UIImage>();
  background->SetTexture(UIResourceMgr::GetInstance().GetMaterial("Ostrel"), picture, AutoRect::AutoSize(picture));
  background->SetRect(AutoRect::AutoPos(uiPos.Background));
  // The manager receives a plain pointer; the image itself belongs to this script.
  manager->Add(background.get());
  GameCenterInterface::Login();
}

void OstrelUIScript::Update() {
  if (engine::Time::time() - startTime > 3.0f) engine::SceneManager::LoadScene("StartMenuUI");
}
