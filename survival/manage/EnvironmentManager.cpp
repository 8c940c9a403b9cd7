/*
 * Keeps the time of day and the felled trees the same on the server and its clients. The server
 * publishes its Timer through dayTimeSync, and each side sets its own Timer from that value. Tree
 * data enters at UpdateTrees, travels in TreesCutData and reaches the tree manager through
 * OnTreesChanged.
 */
#include "survival/manage/EnvironmentManager.h"

#include "engine/scene/GameObject.h"

void EnvironmentManager::Start() {
  if (!Trees) Trees = engine::GameObject::FindObjectOfType<TreesManager>();
}

void EnvironmentManager::Update() {
  if (!dayNight) dayNight = engine::GameObject::FindObjectOfType<DayNightCycle>();
  if (!dayNight) return;
  // The server writes before the line below reads, so its own Timer stays as it was, while a
  // client's local progress is overwritten.
  if (isServer()) dayTimeSync = dayNight->Timer;
  dayNight->Timer = dayTimeSync;
}

void EnvironmentManager::UpdateTrees(const std::string& treecutdata) {
  if (!isServer()) return;
  TreesCutData = treecutdata;
}

void EnvironmentManager::OnTreesChanged(const std::string& treecutdata) {
  // Looking up Trees here as well means the data can be applied without relying on Start having
  // run.
  if (!Trees) Trees = engine::GameObject::FindObjectOfType<TreesManager>();
  if (Trees) Trees->UpdateRemovedTrees(treecutdata);
}

// A client that joins late gets the felled trees in the initial state, which runs no hook.
void EnvironmentManager::OnStartClient() {
  if (!isServer()) OnTreesChanged(TreesCutData);
}

void EnvironmentManager::OnStartLocalPlayer() {
  if (!Trees) Trees = engine::GameObject::FindObjectOfType<TreesManager>();
  if (Trees) Trees->OnClientStart();
}
