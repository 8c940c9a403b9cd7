/*
 * Each call replaces the whole list; a tag nobody carries leaves it empty.
 */
#include "survival/world/TargetCollector.h"

void TargetCollector::SetTarget(const std::string& tag) {
  Targets.clear();
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(tag)) Targets.emplace_back(go);
}
