/*
 * Looks up the battle camera once, a frame after starting, then switches the renderer by distance
 * on every update.
 */
#include "arena/core/ClipNearScript.h"

#include "arena/core/BaseCameraScript.h"
#include "arena/core/GameApp.h"
#include "arena/core/GameScene.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObjectCore.h"

void ClipNearScript::Start() { StartCoroutine(Bind()); }

engine::Routine ClipNearScript::Bind() {
  co_await engine::NextFrame{};
  selfTrans = transform();
  Dunmarsh::GameScene* scene = Dunmarsh::GameApp::GetInstance()->GetGameScene();
  BaseCameraScript* camera = scene ? scene->GetCamera() : nullptr;
  cameraTrans = camera ? camera->transform() : nullptr;
  // Set even when no camera was found; Update then leaves the renderer as it is.
  init = true;
}

void ClipNearScript::Update() {
  if (!init || !selfTrans || !cameraTrans) return;
  if (auto* renderer = GetComponent<engine::Renderer>())
    renderer->SetEnabled((selfTrans->position() - cameraTrans->position()).sqrMagnitude() >= 25);
}
