/*
 * Loads the scene named in SceneName as soon as it starts.
 */
#include "services/NextScene.h"

#include "engine/scene/Runtime.h"

void NextScene::Start() { engine::SceneManager::LoadScene(SceneName); }
