// The score board: rows grouped under their team headers, rebuilt each time the page opens.
#include <utility>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "survival/manage/GUIScoreBar.h"
#include "survival/manage/GUIScoreBarLoader.h"
#include "survival/manage/GUITeamBar.h"
#include "survival/manage/NetworkSyncObject.h"
#include "survival/manage/PlayersManager.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

// Builds a score board from hand-made players and reads back the lines it shows. The fixture makes
// a row and a header to copy from and a closed page with the loader; a test fills the teams and
// players first and then opens the page, since the board takes its content at that moment. Lines()
// turns the children of the content into text and height, so order, grouping and spacing are
// compared in one go.
PlayerData Player(int id, const std::string& name, const std::string& team, int score = 0, int dead = 0) {
  PlayerData p;
  p.ID = id;
  p.Name = name;
  p.Team = team;
  p.Score = score;
  p.Dead = dead;
  return p;
}

class ScoreBoardTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  PlayersManager* players = nullptr;
  GUIScoreBarLoader* board = nullptr;
  GameObject* page = nullptr;

  void SetUp() override {
    sim.LoadScene("Board", [this] {
      players = SyncObject()->AddComponent<PlayersManager>();
      GameObject* row = GameObject::Create("Row");
      RectTransform::Of(row)->sizeDelta = Vector2(300, 30);
      auto* bar = row->AddComponent<GUIScoreBar>();
      // Gives the row its three labels in one loop over the addresses of its fields.
      for (auto* text : {&bar->Name, &bar->Kills, &bar->Deads})
        *text = GameObject::Create("T", row->transform())->AddComponent<Text>();
      // The row and the header are patterns to copy from. They stay inactive and outside the
      // content, so Lines() does not meet them.
      row->SetActive(false);
      GameObject* header = GameObject::Create("Header");
      RectTransform::Of(header)->sizeDelta = Vector2(300, 30);
      header->AddComponent<GUITeamBar>()->TeamName = header->AddComponent<Text>();
      header->SetActive(false);
      page = GameObject::Create("Scoreboard");
      // The page is closed before the loader is added, so the board cannot be built before its
      // canvas and prefabs are set below.
      page->SetActive(false);
      board = page->AddComponent<GUIScoreBarLoader>();
      board->Canvas = RectTransform::Of(GameObject::Create("Content", page->transform()));
      board->Canvas->sizeDelta = Vector2(300, 10);
      board->GUIScorePrefab = bar;
      board->GUITeamPrefab = header->GetComponent<GUITeamBar>();
    });
    sim.Frames(1);
  }

  // Each shown line as its text (a header's team, a row's "name kills deaths") and its height.
  std::vector<std::pair<std::string, float>> Lines() {
    std::vector<std::pair<std::string, float>> out;
    for (Transform* child : board->Canvas->transform()->children()) {
      // A line removed in a rebuild can still be a child while its destruction is pending; it no
      // longer counts as shown.
      if (child->gameObject()->IsDestroying()) continue;
      const float y = child->gameObject()->GetComponent<RectTransform>()->anchoredPosition.y;
      if (auto* h = child->gameObject()->GetComponent<GUITeamBar>()) out.emplace_back("[" + h->TeamName->text + "]", y);
      if (auto* r = child->gameObject()->GetComponent<GUIScoreBar>())
        out.emplace_back(r->Name->text + " " + r->Kills->text + " " + r->Deads->text, y);
    }
    return out;
  }
};

TEST_F(ScoreBoardTest, PlayersStandUnderTheirTeamsInTheListsOrderAndUnknownTeamsAreLeftOut) {
  // The empty team is listed too, so Eve is shown, but without a header of her own. Cy's team "C"
  // is not in the list, so Cy gets no line. Al follows Ana because the player list has them in
  // that order.
  players->TeamsList = {"A", "", "B"};
  players->PlayerList = {Player(1, "Ana", "A", 3, 1), Player(2, "Cy", "C"), Player(3, "Eve", "", 0, 2),
                         Player(4, "Bo", "B", 5), Player(5, "Al", "A")};
  page->SetActive(true);
  sim.Frames(1);
  const std::vector<std::pair<std::string, float>> expected = {
      {"[A]", 0}, {"Ana 3 1", -30}, {"Al 0 0", -60}, {"Eve 0 2", -90}, {"[B]", -120}, {"Bo 5 0", -150}};
  EXPECT_EQ(Lines(), expected);
  // Six lines of 30 make 180; the height of 10 from the set-up is replaced.
  EXPECT_EQ(board->Canvas->sizeDelta, Vector2(300, 180));
}

TEST_F(ScoreBoardTest, TheBoardShowsTheStateWhenItOpenedAndIsRebuiltOnTheNextOpening) {
  players->TeamsList = {"A"};
  players->PlayerList = {Player(1, "Ana", "A", 1)};
  page->SetActive(true);
  sim.Frames(1);
  // Changed while the page is open: neither the new score nor Bo may appear until the next
  // opening.
  players->PlayerList = {Player(1, "Ana", "A", 2), Player(2, "Bo", "A")};
  sim.Frames(1);
  EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, float>>{{"[A]", 0}, {"Ana 1 0", -30}}));
  // Closing and opening within one frame is enough for a rebuild.
  page->SetActive(false);
  page->SetActive(true);
  sim.Frames(1);
  EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, float>>{{"[A]", 0}, {"Ana 2 0", -30}, {"Bo 0 0", -60}}));
  // Counts the raw children, which Lines() does not: the two old lines must really be gone, not
  // just skipped as being destroyed.
  EXPECT_EQ(board->Canvas->transform()->childCount(), 3);
}

}  // namespace
