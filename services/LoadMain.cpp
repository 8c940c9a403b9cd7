/*
 * Requests the UI type when a service exists, then picks the start menu from the value held once
 * the delay ends.
 */
#include "services/LoadMain.h"

#include "engine/scene/Runtime.h"
#include "services/GlobalValue.h"
#include "services/Service.h"

void LoadMain::Start() {
  if (Service* service = Service::OfMainCamera()) service->CallUIType();
  Invoke("Load", kDelay);
}

void LoadMain::Load() {
  engine::SceneManager::LoadScene(GlobalValue::UITpyeAppear() == 1 ? "StartMenuUI" : "StartMenuUI1");
}
