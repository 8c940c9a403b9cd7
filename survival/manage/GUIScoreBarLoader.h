#pragma once
// The score board: rebuilt from the players manager each time its page opens, players grouped
// under their team headers in the order of the list of teams.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

class GUIScoreBar;
class GUITeamBar;

class GUIScoreBarLoader : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> Canvas;  // the list's content
  engine::Ref<GUIScoreBar> GUIScorePrefab;
  engine::Ref<GUITeamBar> GUITeamPrefab;

  void OnEnable() override { DrawScoreboard(); }
  void DrawScoreboard();
  void ClearCanvas();
};
