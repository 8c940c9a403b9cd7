/*
 * Rebuilds the score board from the players manager found on the network sync object. For each
 * team it places a header and then that team's players, all counted by one running slot number
 * that sets their height and the content's size. Rows hold copies of the player records, so the
 * board shows the state at the time it was drawn.
 */
#include "survival/manage/GUIScoreBarLoader.h"

#include <vector>

#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"
#include "survival/manage/Bastio.h"
#include "survival/manage/GUIScoreBar.h"
#include "survival/manage/GUITeamBar.h"
#include "survival/manage/NetworkSyncObject.h"
#include "survival/manage/PlayersManager.h"

namespace {
// A missing template or rectangle counts as height 0.
float Height(const engine::Component* prefab) {
  const auto* rect = prefab ? prefab->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta.y : 0;
}

// A copy of the template under the list, with the template's scale, at (0, y).
template <class T>
T* Place(const T* prefab, engine::RectTransform* canvas, float y) {
  T* copy = engine::GameObject::Instantiate(prefab);
  if (!copy) return nullptr;
  copy->transform()->SetParent(canvas->transform(), false);
  copy->transform()->SetLocalScale(prefab->transform()->localScale());
  copy->gameObject()->SetActive(true);
  if (auto* rect = copy->template GetComponent<engine::RectTransform>()) rect->anchoredPosition = engine::Vector2(0, y);
  return copy;
}
}  // namespace

void GUIScoreBarLoader::ClearCanvas() {
  if (!Canvas) return;
  // The children are gathered first, so destroying rows cannot disturb the walk over them.
  std::vector<engine::GameObject*> rows;
  for (engine::Transform* child : Canvas->transform()->children()) rows.push_back(child->gameObject());
  for (engine::GameObject* row : rows) engine::Destroy(row);
}

void GUIScoreBarLoader::DrawScoreboard() {
  NetworkSyncObject* sync = Bastio::NetworkObject();
  PlayersManager* players = sync ? sync->GetComponent<PlayersManager>() : nullptr;
  // Leaves before the clearing, so a board drawn earlier stays when the players manager can't be
  // reached.
  if (!players || !Canvas || !GUIScorePrefab) return;
  ClearCanvas();
  const float rowHeight = Height(GUIScorePrefab.get()), teamHeight = Height(GUITeamPrefab.get());
  // Slots used so far, headers and players together. With both templates 30 high, a named team of
  // two takes y = 0, -30 and -60, and the next header lies at -90.
  int n = 0;
  for (const std::string& team : players->TeamsList) {
    // Players without a team come under an empty team name, which gets no header and uses no slot
    // for one.
    if (!team.empty() && GUITeamPrefab) {
      if (GUITeamBar* header = Place(GUITeamPrefab.get(), Canvas.get(), -(static_cast<float>(n) * teamHeight)))
        if (header->TeamName) header->TeamName->text = team;
      ++n;
    }
    for (const PlayerData& player : players->PlayerList) {
      // Only teams in TeamsList are walked, so a player whose team is not listed there gets no
      // row.
      if (player.Team != team) continue;
      if (GUIScoreBar* row = Place(GUIScorePrefab.get(), Canvas.get(), -(static_cast<float>(n) * rowHeight))) row->Player = player;
      ++n;
    }
  }
  Canvas->sizeDelta = engine::Vector2(Canvas->sizeDelta.x, static_cast<float>(n) * rowHeight);
}
