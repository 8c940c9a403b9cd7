#include "content/survival/SurvivalScreens.h"

#include <string>

#include "content/kit/CanvasBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "survival/manage/GUIScoreBar.h"
#include "survival/manage/GUIScoreBarLoader.h"
#include "survival/manage/GUITeamBar.h"
#include "survival/manage/PanelInstance.h"
#include "survival/world/PlayerHUDCanvas.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using kit::RectDef;

constexpr float kRowWidth = 600, kRowHeight = 32;

RectDef TopRow() { return {Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 1), {}, Vector2(kRowWidth, kRowHeight)}; }

GameObject* Page(PlayerHUDCanvas* hud, const std::string& name) {
  for (const auto& page : hud->Pages)
    if (page && page->gameObject()->name == name) return page->gameObject();
  return nullptr;
}

void ScoreBoard(GameObject* page) {
  kit::CanvasBuilder board(page);
  const std::string at = page->name + "/";
  board.AddText(at + "Title", "Scoreboard", 26, RectDef{Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -20), Vector2(kRowWidth, 40)});
  auto* loader = page->AddComponent<GUIScoreBarLoader>();
  loader->Canvas = engine::RectTransform::Of(
      board.Element(at + "Content", RectDef{Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -70), Vector2(kRowWidth, 0)}));

  GameObject* row = board.Element(at + "ScoreRow", TopRow());
  auto* bar = row->AddComponent<GUIScoreBar>();
  bar->Name = board.AddText(at + "ScoreRow/Name", "", 18, RectDef{Vector2(0, 0), Vector2(0.6f, 1), Vector2(0.5f, 0.5f), {}, {}});
  bar->Kills = board.AddText(at + "ScoreRow/Kills", "", 18, RectDef{Vector2(0.6f, 0), Vector2(0.8f, 1), Vector2(0.5f, 0.5f), {}, {}});
  bar->Deads = board.AddText(at + "ScoreRow/Deads", "", 18, RectDef{Vector2(0.8f, 0), Vector2(1, 1), Vector2(0.5f, 0.5f), {}, {}});
  row->SetActive(false);
  loader->GUIScorePrefab = bar;

  GameObject* header = board.Element(at + "TeamRow", TopRow());
  header->AddComponent<GUITeamBar>()->TeamName = board.AddText(at + "TeamRow/TeamName", "", 20, RectDef::Stretch());
  header->SetActive(false);
  loader->GUITeamPrefab = header->GetComponent<GUITeamBar>();
}

}  // namespace

void BuildSurvivalScreens(GameObject* gameManager) {
  auto* hud = gameManager->GetComponent<PlayerHUDCanvas>();
  if (!hud) return;
  if (GameObject* page = Page(hud, "Scoreboard")) ScoreBoard(page);
}

}  // namespace content
