// The score table: its text, read back on every client; the score manager's additions on the
// server and its kill lines in the feed; and the death-match option's team spawn.
#include "engine/gui/GUIJournal.h"
#include "engine/render/Screen.h"
#include "survival/manage/DeathMatchMod.h"
#include "survival/manage/MouseLock.h"
#include "survival/manage/GUIKillBadge.h"
#include "survival/manage/GUIKillBadgeManager.h"
#include "survival/manage/NetworkSyncObject.h"
#include "survival/manage/PlayersManager.h"
#include "survival/manage/ScoreManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

// Follows a score table from the server's calls to its text and back into rows on a client. The
// tests write players into the table, directly or through the score manager, compare the synced
// text letter by letter and read such texts into a table again. The same land also has the kill
// feed, whose lines take their names from the table. The objects are made by the extraLand
// callback, so the fixture's pointers are set only once a game has built its land. Row is the
// comparable part of a player's record.
struct Row {
  int id, score, dead;
  std::string name, team;
  bool operator==(const Row&) const = default;
};
// Keeps the table's order, so a comparison of rows also checks their order.
std::vector<Row> Rows(const PlayersManager& table) {
  std::vector<Row> out;
  for (const PlayerData& r : table.PlayerList) out.push_back({r.ID, r.Score, r.Dead, r.Name, r.Team});
  return out;
}
// GoogleTest finds this by the type of its argument and uses it to print the rows of a failed
// comparison.
void PrintTo(const Row& r, std::ostream* os) { *os << r.id << "/" << r.score << "/" << r.dead << "/" << r.name << "/" << r.team; }

class ScoreTableTest : public SurvivalGame {
 protected:
  PlayersManager* table = nullptr;
  ScoreManager* scores = nullptr;
  GUIKillBadgeManager* feed = nullptr;

  void SetUp() override {
    SurvivalGame::SetUp();
    // Only stored here and run when the land is built. A test that puts its own callback in its
    // place gets none of these objects, and table, scores and feed stay null.
    extraLand = [this] {
      GameObject* sync = SyncObject();
      table = sync->AddComponent<PlayersManager>();
      scores = sync->AddComponent<ScoreManager>();
      GameObject* line = GameObject::Create("Line");
      RectTransform::Of(line)->sizeDelta = Vector2(400, 30);
      line->AddComponent<GUIKillBadge>()->KillText = line->AddComponent<Text>();
      // The line is the pattern for the feed's lines and must not show as one itself.
      line->SetActive(false);
      feed = GameObject::Create("Feed")->AddComponent<GUIKillBadgeManager>();
      feed->killBadge = line->GetComponent<GUIKillBadge>();
    };
  }
};

TEST_F(ScoreTableTest, TheTextListsTheRowsInTheirOrderAndEveryClientReadsItBack) {
  // A bare table in a scene of its own, with no player spawned, so the rows are exactly those
  // added below.
  sim.LoadScene("Table", [this] { table = GameObject::Create("Table")->AddComponent<PlayersManager>(); });
  table->UpdatePlayerInfo(7, 2, 1, "Ana", "A", "key", true);
  table->UpdatePlayerInfo(3, 0, 4, "Bo", "B", "key", true);
  table->UpdatePlayerInfo(9, 5, 0, "Cy", "A", "key", true);
  table->AddScore(7, 1, 1);
  table->AddPlayer(-1);  // kept in the list, left out of the text
  table->rewritePlayersData();
  // Six lists divided by "|": ids, the rows' teams, scores, deaths, names, and last the distinct
  // teams. Each entry ends with ",". Ana's row began with 2 and 1, and AddScore made it 3 and 2.
  const std::string text = "7,3,9,|A,B,A,|3,0,5,|2,4,0,|Ana,Bo,Cy,|A,B,";
  EXPECT_EQ(table->PlayersData.get(), text);
  EXPECT_EQ(table->PlayerList.size(), 4u);
  EXPECT_EQ(table->GetPlayerData(3).Name, "Bo");
  EXPECT_EQ(Rows(*table).back(), (Row{-1, 0, 0, "", ""}));
  // An id that is not in the table gives a blank record with id 0, not an error.
  const PlayerData none = table->GetPlayerData(42);
  EXPECT_EQ((Row{none.ID, none.Score, none.Dead, none.Name, none.Team}), (Row{0, 0, 0, "", ""}));

  PlayersManager* client = GameObject::Create("Client")->AddComponent<PlayersManager>();
  // Calls the change handler by hand in place of a delivery over the network.
  client->OnDataChanged(text);
  EXPECT_EQ(Rows(*client), (std::vector<Row>{{7, 3, 2, "Ana", "A"}, {3, 0, 4, "Bo", "B"}, {9, 5, 0, "Cy", "A"}}));
  EXPECT_EQ(client->TeamsList, (std::vector<std::string>{"A", "B", ""}));  // the entry after the last ","

  // Removing rows: the only one left gives five "|", read back as no rows and one empty team.
  table->ClearPlayers();
  table->AddPlayer(5);
  // An id without a row removes nothing; the count of 1 below confirms it.
  table->RemovePlayer(6);
  EXPECT_EQ(table->PlayerList.size(), 1u);
  table->RemovePlayer(5);
  EXPECT_EQ(table->PlayersData.get(), "|||||");
  EXPECT_TRUE(sim.log().Contains("5 Removed"));
  client->ReadData(table->PlayersData.get());
  EXPECT_TRUE(client->PlayerList.empty());
  EXPECT_EQ(client->TeamsList, (std::vector<std::string>{""}));
}

TEST_F(ScoreTableTest, AReceivedTextIsReadOnlyAsFarAsEveryListGoes) {
  struct Case {
    const char* text;
    std::vector<Row> rows;
    size_t teams;
  };
  // A row needs an entry in every list: in the first case player 2 has no team entry, so only
  // player 1 is read. In the second the row with the empty id is skipped, the rows around it are
  // kept, and the score "x" reads as 0. The team count includes the empty entry after the last
  // ",", so "A," gives 2 and an empty list gives 1.
  const Case cases[] = {
      {"1,2,|A|4,5,|0,0,|Ana,Bo,|A,", {{1, 4, 0, "Ana", "A"}}, 2},  // the teams of the rows run short
      {"1,,3,|A,B,C,|x,0,2,|0,0,1,|Ana,,Cy,|", {{1, 0, 0, "Ana", "A"}, {3, 2, 1, "Cy", "C"}}, 1},
      {"1,|A,|4,|0,|Ana,", {}, 0},  // five lists: not a table
      {"", {}, 0},
  };
  sim.LoadScene("Table", [this] { table = GameObject::Create("Table")->AddComponent<PlayersManager>(); });
  for (const Case& c : cases) {
    // The same table reads all cases, so the text with five lists must also clear the rows left by
    // the case before it.
    table->ReadData(c.text);
    EXPECT_EQ(Rows(*table), c.rows) << c.text;
    EXPECT_EQ(table->TeamsList.size(), c.teams) << c.text;
  }
}

TEST_F(ScoreTableTest, TheServerCountsKillsAndDeathsAndALeavingPlayersRowGoes) {
  CharacterSystem* hero = Play("Ana");
  ASSERT_NE(hero, nullptr);
  ASSERT_TRUE(table && scores);
  const int id = hero->NetID.get();
  table->UpdatePlayerInfo(id, 0, 0, "Ana", "", "", true);
  table->UpdatePlayerInfo(77, 0, 0, "Zed", "", "", true);
  scores->AddScore(2, id);
  scores->AddDead(1, id);
  scores->AddScore(1, 77);
  // Both players have the empty team: two empty entries among the rows' teams, but a single one in
  // the list of distinct teams at the end.
  EXPECT_EQ(table->PlayersData.get(), std::to_string(id) + ",77,|,,|2,1,|1,0,|Ana,Zed,|,");

  // A client's copy of the score manager adds nothing.
  GameObject* offline = GameObject::Create("Offline");
  offline->AddComponent<ScoreManager>()->AddScore(5, id);
  EXPECT_EQ(table->GetPlayerData(id).Score, 2);

  // Destroying the character on the server is all the test does; the row goes and the text is
  // rewritten without a call to the table.
  NetworkServer::Destroy(hero->gameObject());
  sim.Frames(1);
  EXPECT_EQ(table->PlayersData.get(), "77,|,|1,|0,|Zed,|,");
}

TEST_F(ScoreTableTest, KillLinesShowBothNamesStackDownwardAndGoAfterFiveSeconds) {
  CharacterSystem* hero = Play("Ana");
  ASSERT_NE(hero, nullptr);
  table->UpdatePlayerInfo(1, 0, 0, "Kim", "", "", true);
  // A row with an empty name. It shows as "N/A", just as the ids 8 and 9 do, which have no row at
  // all.
  table->UpdatePlayerInfo(2, 0, 0, "", "", "", true);
  scores->AddKillText(1, 2, "Sniper");
  sim.Seconds(1);
  scores->AddKillText(8, 9, "Kill");
  sim.Frames(1);
  ASSERT_EQ(feed->badgeList.size(), 2u);
  EXPECT_EQ(feed->badgeList[0]->KillText->text, "Kim <color='#FF9900'>Sniper</color> N/A");
  EXPECT_EQ(feed->badgeList[1]->KillText->text, "N/A <color='#FF9900'>Kill</color> N/A");
  // Lines are 400 by 30 and placed by their centres: x is half the width, the first line lies at y
  // = -15 and the second 30 lower at -45.
  EXPECT_EQ(feed->badgeList[1]->GetComponent<RectTransform>()->anchoredPosition, Vector2(-200, -45));
  // The first line is now past 5 s and the second only a little over 4, so just one goes.
  sim.Seconds(4.1);
  ASSERT_EQ(feed->badgeList.size(), 1u);
  EXPECT_EQ(feed->badgeList[0]->KillText->text, "N/A <color='#FF9900'>Kill</color> N/A");
  // The remaining line moves up to the first place, and this frame gives the feed time to place
  // it.
  sim.Frames(1);
  EXPECT_EQ(feed->badgeList[0]->GetComponent<RectTransform>()->anchoredPosition, Vector2(-200, -15));
  sim.Seconds(1);
  EXPECT_TRUE(feed->badgeList.empty());
}

TEST_F(ScoreTableTest, WithTheDeathMatchOptionOnlyATeamButtonSpawnsThePlayer) {
  // Replaces the fixture's land, so this test has no score table or feed.
  extraLand = [] { GameObject::Create("DeathMatch")->AddComponent<DeathMatchMod>(); };
  CharacterSystem* hero = Play("Ana");
  EXPECT_EQ(hero, nullptr);
  // A further wait, to show that the player is not merely late: without a team no character comes.
  sim.Seconds(3);
  EXPECT_EQ(Playing(), nullptr);
  PlayerManager* players = Bastio::playerManager.get();
  EXPECT_FALSE(players->SavePlayer);
  EXPECT_FALSE(players->AskForRespawn);
  EXPECT_FALSE(MouseLock::MouseLocked());
  // The two buttons, centred on the screen.
  std::vector<GUIDraw> buttons = GUIJournal::OfKind(GUIDrawKind::Button);
  ASSERT_EQ(buttons.size(), 2u);
  // The buttons lie in an area of 800 by 400 around the centre of the screen; each is 300 wide, at
  // 50 and 450 from its left edge.
  const float left = Screen::width() / 2.0f - 400, top = Screen::height() / 2.0f - 200;
  EXPECT_EQ(buttons[0].rect, Rect(left + 50, top, 300, 400));
  EXPECT_EQ(buttons[1].rect, Rect(left + 450, top, 300, 400));

  // Team B: team 2 at spawn point 1.
  const float x = left + 600, y = static_cast<float>(Screen::height()) - (top + 200);
  // The tap goes to the middle of the second button, 450 + 150 = 600 from the left edge. Its y is
  // taken from the screen height because the button's rect counts from the top and the tap from
  // the bottom. It is set for the next frame.
  ASSERT_TRUE(sim.Script(sim.At(sim.frame() + 1) + "tap " + std::to_string(static_cast<int>(x)) + " " +
                         std::to_string(static_cast<int>(y))));
  sim.Seconds(0.5);
  hero = Playing();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->Team.get(), 2);
  EXPECT_EQ(hero->transform()->position().x, 10);
  sim.Frames(2);
  EXPECT_TRUE(GUIJournal::OfKind(GUIDrawKind::Button).empty());

  // Undoes what the option changed, so that a later game spawns its player in the normal way.
  players->Reset();
  EXPECT_TRUE(players->SavePlayer);
  EXPECT_TRUE(players->AskForRespawn);
  EXPECT_FALSE(players->AutoRespawn);
}

}  // namespace
