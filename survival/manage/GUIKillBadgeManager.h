#pragma once
// The kill feed of the survival HUD: one line per kill, stacked downward, each shown for
// LifeTime seconds.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"

class GUIKillBadge;

class GUIKillBadgeManager : public engine::Behaviour {
 public:
  engine::Ref<GUIKillBadge> killBadge;  // template of a line
  float LifeTime = 5;
  std::vector<engine::Ref<GUIKillBadge>> badgeList;  // shown lines in push order
  float TempoVivo = 0;

  // killer, the kind of kill in orange, victim.
  void PushKillText(const std::string& killer, const std::string& victim, const std::string& killtype);
  void PushText(const std::string& text);

  void Start() override { badgeList.clear(); }
  void Update() override;
};
