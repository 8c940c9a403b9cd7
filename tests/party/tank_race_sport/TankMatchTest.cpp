/*
 * Checks the bot's rays and the two match types with respawning tanks, deathmatch and capture the
 * flag. The ray tests place one bot before walls or enemies, call Sensors and read the fields it
 * sets. The match fixtures write the prefs, build a scene with tanks switched off, and run past
 * the start so that the controller brings them in. From there a test switches tanks off, adds
 * kills or calls trigger handlers, and lets time run to see respawns, shields and the ending.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "party/tank_race_sport/deathmatch/TankDeathmatchController.h"
#include "party/tank_race_sport/flag/FlagGameController.h"
#include "tests/party/tank_race_sport/TankFixture.h"

using engine::Prefs;
using namespace tank_suite;

namespace {

// ---- the bot's rays ----------------------------------------------------------------------

class TankRayTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<TankAI> bot;

  // The bot at the origin facing +x, its rays starting just ahead of its hull; `build` adds
  // what it should see. Its spin is stopped so that it keeps facing what it saw.
  void Load(const std::function<void()>& build) {
    engine::LayerMask::SetLayerName(kTankLayer, "Tank");
    engine::LayerMask::SetLayerName(kEffectorLayer, "Effector");
    sim.LoadScene("Rays", [&] {
      Camera();
      bot = MakeTank<TankAI>(sim, "PlayerRed", {0, 0}, true);
      // 0.55 lies beyond the hull's half length of 0.4, so the front ray does not start inside the
      // bot's own collider.
      bot->frontSensorPos = {0.55f, 0, 0};
      bot->Speed = 0;
      build();
    });
    sim.Frames(1);
    bot->SetMoveGate(true);
    bot->IsStand = false;
    // These times start at values other than 0, so that a 0 found after Sensors was written by it.
    bot->WaitTime = 3;
    bot->AImoveTime = 2;
    bot->IsButtonUp = true;
    bot->CanMove = true;
  }
};

TEST_F(TankRayTest, TheFrontRayDrivesIntoOpenSpaceOrAFarWallAndStopsBeforeANearOne) {
  struct Case {
    const char* what;
    float wallAt;  // distance of the wall's face from the ray origin; 0: no wall
    bool presses;
    bool stops;
  };
  // The front ray knows three ranges: no wall or one at 6 means drive, 0.8 means stop, and at 3
  // the bot keeps what it was doing.
  for (const Case& c : {Case{"open", 0, true, false}, Case{"far wall", 6, true, false},
                        Case{"near wall", 0.8f, false, true}, Case{"middle wall", 3, false, false}}) {
    Load([&] {
      // The wall is 1 thick, so its centre goes half a unit behind its face: for 6 that is x 7.05,
      // with the face at 6.55, which is 6 ahead of the ray's start.
      if (c.wallAt > 0) Box("Wall", "Untagged", 0, {0.55f + c.wallAt + 0.5f, 0}, {1, 10}, false, false);
      // Something on "Effector" right ahead is never seen.
      Box("Bonus", "Box", kEffectorLayer, {1.2f, 0}, {0.5f, 0.5f}, true, false);
    });
    bot->Sensors();
    EXPECT_EQ(bot->IsShoot, c.presses) << c.what;
    EXPECT_EQ(bot->WaitTime == 0, c.presses) << c.what;
    if (c.presses) {
      EXPECT_GE(bot->AImoveTime, 0.5f) << c.what;
      EXPECT_LE(bot->AImoveTime, 2) << c.what;
      EXPECT_FALSE(bot->IsButtonUp) << c.what;
    }
    EXPECT_EQ(bot->AImoveTime == 0, c.stops) << c.what;
  }
}

TEST_F(TankRayTest, AnEnemyAtTheSideMakesItStandAndOneAheadIsFiredAtWhileStanding) {
  Load([&] { Box("PlayerBlue", "Player", kTankLayer, {0.55f, 4}, {0.8f, 0.6f}, false, true); });
  bot->Sensors();
  EXPECT_TRUE(bot->IsStand);
  EXPECT_EQ(bot->AImoveTime, 0);
  EXPECT_FALSE(bot->IsShoot);  // open space ahead, but it stands

  // The enemy's near face is at 3.6, about 3 ahead of the ray's start. A wall at that range
  // changes nothing, so the press comes from what was hit and not from its distance.
  Load([&] { Box("PlayerBlue", "Player", kTankLayer, {4, 0}, {0.8f, 0.6f}, false, true); });
  bot->IsStand = true;
  bot->Sensors();
  EXPECT_TRUE(bot->IsShoot);
  EXPECT_FALSE(bot->IsStand);
  EXPECT_EQ(bot->WaitTime, 0);
  EXPECT_GE(bot->AImoveTime, 0.2f);
  EXPECT_LE(bot->AImoveTime, 1.5f);
}

TEST_F(TankRayTest, AShotLeavesOnlyHalfASecondAfterTheLastRelease) {
  Load([] {});
  // As if the button had just been let go: the bot may press at once, but the shell has to wait
  // until MoveTimer has counted half a second.
  bot->MoveTimer = 0;
  bot->WaitTime = 0;
  sim.Frames(2);  // pressed: the shot waits
  EXPECT_TRUE(bot->IsShoot);
  EXPECT_EQ(Count("Shell"), 0);
  sim.Seconds(0.5);
  EXPECT_FALSE(bot->IsShoot);
  EXPECT_EQ(Count("Shell"), 1);
}

// ---- deathmatch respawns -----------------------------------------------------------------

class DeathmatchTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<TankDeathmatchController> game;
  std::array<engine::Ref<TankScript>, 4> tanks;

  // Four humans and no bots. The tanks have no colliders, so they cannot hit each other, and a
  // test makes a hit by switching a tank off.
  void Load(int cups) {
    Prefs::SetInt("PlayerNumers", 4);
    Prefs::SetInt("NeedBot", 0);
    Prefs::SetInt("IsCups", cups);
    sim.LoadScene("Deathmatch", [&] {
      game = Camera()->AddComponent<TankDeathmatchController>();
      for (int seat = 0; seat < 4; ++seat) {
        auto* tank = MakeTank<TankScript>(sim, PartyRules::kPlayerNames[seat], {seat * 2.0f, 0});
        tank->Deathmatch = true;
        tank->gameObject()->SetActive(false);
        tanks[seat] = tank;
        game->Player[seat] = tank->gameObject();
        game->SpawnTransform[seat] = engine::GameObject::Create("Spawn")->transform();
        game->SpawnTransform[seat]->SetPosition({-5.0f, seat * 1.0f, 0});
        auto* light = engine::GameObject::Create("Light");
        light->SetActive(false);
        game->LightAnimation[seat] = light;
        auto* banner = engine::GameObject::Create("Win");
        banner->SetActive(false);
        game->WinObject[seat] = banner;
      }
      auto* tie = engine::GameObject::Create("Tie");
      tie->SetActive(false);
      game->GameOverTie = tie;
      auto* buttons = engine::GameObject::Create("Buttons");
      buttons->SetActive(false);
      game->GameOverButtons = buttons;
    });
    sim.Seconds(1.3);
  }
};

TEST_F(DeathmatchTest, AHitTankWaitsAtItsSpawnAndComesBackTwoSecondsLaterUnderItsShield) {
  Load(0);
  ASSERT_TRUE(game->IsStart);
  TankScript& blue = *tanks[1];
  // To the controller a killed tank is one that is switched off: by the next frame it has moved
  // the tank to its spawn and marked it in IsActive.
  blue.gameObject()->SetActive(false);  // hit
  sim.Frames(1);
  EXPECT_EQ(blue.transform()->position(), game->SpawnTransform[1]->position());
  EXPECT_TRUE(game->IsActive[1]);
  // With the frame before it this reaches about 1.92 seconds, short of the 2 seconds of waiting;
  // the 0.15 that follow pass them.
  sim.Seconds(1.9);
  EXPECT_FALSE(blue.gameObject()->activeSelf());
  sim.Seconds(0.15);
  EXPECT_TRUE(blue.gameObject()->activeSelf());
  EXPECT_FALSE(game->IsActive[1]);
  EXPECT_EQ(blue.gameObject()->tag, "Untagged");  // the spawn shield
  EXPECT_EQ(blue.BulletCount, 5);
  EXPECT_TRUE(game->LightAnimation[TankDeathmatchController::LightOf(1)]->activeSelf());
  // The spawn light goes out after about a second while the shield still stands. The last wait
  // then brings the time since the return to about 2.6 seconds, past the shield's 2.5.
  sim.Seconds(1.05);
  EXPECT_FALSE(game->LightAnimation[TankDeathmatchController::LightOf(1)]->activeSelf());
  EXPECT_EQ(blue.gameObject()->tag, "Untagged");
  sim.Seconds(1.5);
  EXPECT_EQ(blue.gameObject()->tag, "Player");  // 2.5 s after it came back
}

TEST_F(DeathmatchTest, TheClockEndsItWithTheTopKillersBannersButtonsAndNoPoints) {
  Load(1);
  // Red and Blue lead together with two kills and Green has one, so a shared lead shows two
  // banners and not the tie.
  game->AddRed();
  game->AddRed();
  game->AddBlue();
  game->AddBlue();
  game->AddGreen();
  tanks[2]->gameObject()->SetActive(false);  // waiting when the clock runs out
  sim.Frames(1);
  sim.Seconds(120);
  ASSERT_TRUE(game->IsGameOver);
  EXPECT_TRUE(game->WinObject[0]->activeSelf());
  EXPECT_TRUE(game->WinObject[1]->activeSelf());
  EXPECT_FALSE(game->WinObject[2]->activeSelf());
  EXPECT_FALSE(game->GameOverTie->activeSelf());
  EXPECT_FALSE(Prefs::HasKey("RedNewCount"));
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);
  EXPECT_TRUE(tanks[2]->gameObject()->activeSelf());  // came back all the same
  sim.Seconds(2.1);
  EXPECT_TRUE(game->GameOverButtons->activeSelf());  // also in a tournament
  // Three seconds are longer than the 2 of a respawn, so a tank that is still off shows that
  // respawning stops with the game.
  tanks[3]->gameObject()->SetActive(false);  // hit after the end
  sim.Seconds(3);
  EXPECT_FALSE(tanks[3]->gameObject()->activeSelf());
}

TEST_F(DeathmatchTest, NoKillIsATie) {
  Load(0);
  // All four are level at 0, yet no banner shows: a shared lead wins only with at least one kill.
  sim.Seconds(121);
  EXPECT_TRUE(game->GameOverTie->activeSelf());
  for (const auto& banner : game->WinObject) EXPECT_FALSE(banner->activeSelf());
}

// ---- capture the flag ----------------------------------------------------------------------

TEST(FlagTablesTest, SeatsDoorsAndTeamsFollowThePlayersAndBots) {
  // With bots the six doors hold three tanks a side; without them each human has one door. A
  // single player gets bots whatever the setting. For 2 players with bots RBRRBB puts the humans,
  // seats 0 and 1, on opposite sides, and the other four letters are the bots'.
  struct Case {
    int players, bots;
    std::vector<int> doors, humans, botObjects;
    std::string_view teams;
  };
  const std::vector<int> every = {0, 1, 2, 3, 4, 5};
  for (const Case& c : {Case{1, 1, every, {0}, {0, 1, 2, 3, 4}, "RRRBBB"},
                        Case{1, 0, every, {0}, {0, 1, 2, 3, 4}, "RRRBBB"},
                        Case{2, 1, every, {0, 1}, {0, 1, 3, 4}, "RBRRBB"},
                        Case{2, 0, {0, 3}, {0, 1}, {}, "RB"},
                        Case{3, 1, every, {0, 1, 2}, {0, 1, 3}, "RBBRRB"},
                        Case{3, 0, {0, 3, 5}, {0, 1, 2}, {}, "RBB"},
                        Case{4, 1, every, {0, 1, 2, 3}, {0, 3}, "RBBRRB"},
                        Case{4, 0, {0, 2, 3, 5}, {0, 1, 2, 3}, {}, "RBBR"},
                        Case{0, 1, {}, {}, {}, ""}}) {
    FlagGameController::Seating s = FlagGameController::SeatingOf(c.players, c.bots);
    EXPECT_EQ(s.doors, c.doors) << c.players << c.bots;
    EXPECT_EQ(s.humans, c.humans) << c.players << c.bots;
    EXPECT_EQ(s.bots, c.botObjects) << c.players << c.bots;
    EXPECT_EQ(FlagGameController::TeamTable(c.players, c.bots), c.teams) << c.players << c.bots;
  }
  // Every tank name has its own door, whatever seat it plays.
  const char* names[] = {"PlayerRed", "PlayerOrange", "PlayerYellow", "PlayerBlue", "PlayerViolet", "PlayerGreen"};
  for (int d = 0; d < 6; ++d) EXPECT_EQ(FlagGameController::DoorOf(names[d]), d);
  EXPECT_EQ(FlagGameController::DoorOf("PlayerPink"), -1);
}

class FlagTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<FlagGameController> game;
  std::array<engine::Ref<TankScript>, 2> tanks;  // red, blue
  engine::Ref<engine::GameObject> redBase, blueFlag;

  void Load(int cups) {
    Prefs::SetInt("PlayerNumers", 2);
    Prefs::SetInt("NeedBot", 0);
    Prefs::SetInt("IsCups", cups);
    sim.rt().RegisterScene("TournamentSceneVS", [] {});
    sim.LoadScene("Flag", [&] {
      game = Camera()->AddComponent<FlagGameController>();
      for (int side = 0; side < 2; ++side) {
        auto* tank = MakeTank<TankScript>(sim, side == 0 ? "PlayerRed" : "PlayerBlue", {0, 0});
        tank->IsCaptureFlag = true;
        tank->isRed = side == 0;
        tank->FlagTag = side == 0 ? "BlueFlag" : "RedFlag";
        tank->MyBaseTag = side == 0 ? "RedBase" : "BlueBase";
        tank->StartTag = side == 0 ? "PlayerRed" : "PlayerBlue";
        auto* carried = engine::GameObject::Create("Flag", tank->transform());
        carried->SetActive(false);
        tank->Flag = carried;
        tank->gameObject()->SetActive(false);
        tanks[side] = tank;
        game->Player[side] = tank->gameObject();
      }
      for (int d = 0; d < 6; ++d) {
        game->SpawnTransform[d] = engine::GameObject::Create("Door")->transform();
        game->SpawnTransform[d]->SetPosition({10.0f + d, 0, 0});
      }
      for (int seat = 0; seat < 4; ++seat) {
        auto* banner = engine::GameObject::Create("Win");
        banner->SetActive(false);
        game->WinObject[seat] = banner;
      }
      // Base and flag lie right on the tanks, but these have no colliders, so nothing is picked up
      // until a test calls Touch.
      redBase = Box("RedBase", "RedBase", kEffectorLayer, {0, 0}, {1, 1}, true, false);
      blueFlag = Box("BlueFlag", "BlueFlag", kEffectorLayer, {0, 0}, {1, 1}, true, false);
      game->Flag[1] = blueFlag;
    });
    sim.Seconds(1.3);
  }
  void Touch(TankScript& tank, engine::GameObject& what) {
    tank.OnTriggerEnter2D(*what.GetComponent<engine::BoxCollider2D>());
  }
};

TEST_F(FlagTest, TheSeatsGetTheirTeamTagsAtTheStart) {
  Load(0);
  // MakeTank tags every tank Player, so the team tags found here were given at the start of the
  // match.
  EXPECT_EQ(tanks[0]->gameObject()->tag, "PlayerRed");
  EXPECT_EQ(tanks[1]->gameObject()->tag, "PlayerBlue");
  EXPECT_TRUE(tanks[0]->IsSMove);
}

TEST_F(FlagTest, OneCaptureEndsTheMatchOnceWithTheTeamsPoints) {
  Load(1);
  Touch(*tanks[0], *redBase);  // no flag carried: nothing
  EXPECT_EQ(game->RedGoals, 0);
  Touch(*tanks[0], *blueFlag);
  EXPECT_TRUE(tanks[0]->IsGetFlag);
  EXPECT_FALSE(blueFlag->activeSelf());
  EXPECT_TRUE(tanks[0]->Flag->activeSelf());
  Touch(*tanks[0], *redBase);
  EXPECT_EQ(game->RedGoals, 1);
  ASSERT_TRUE(game->IsGameOver);
  EXPECT_TRUE(game->WinObject[0]->activeSelf());
  EXPECT_FALSE(game->WinObject[3]->activeSelf());  // one against one
  EXPECT_EQ(Prefs::GetInt("RedNewCount", -1), 3);
  EXPECT_EQ(Prefs::GetInt("BlueNewCount", -1), 0);
  EXPECT_FALSE(tanks[0]->IsSMove);

  // A second capture changes nothing.
  Touch(*tanks[0], *redBase);
  // Ending the match again would have shown a second ad.
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);
  EXPECT_FALSE(game->WinObject[1]->activeSelf());
  sim.Seconds(3.1);
  EXPECT_EQ(sim.rt().activeSceneName(), "TournamentSceneVS");
}

TEST_F(FlagTest, AHitTankDropsTheFlagAndComesBackThroughItsDoorEightSecondsLater) {
  Load(0);
  Touch(*tanks[0], *blueFlag);
  ASSERT_FALSE(blueFlag->activeSelf());
  // A blue shell hits the carrier.
  engine::GameObject* shell = engine::GameObject::Create("PlayerBlue");
  auto* boolet = shell->AddComponent<BooletScript>();
  boolet->IsCaptureFlag = true;
  boolet->PlayerTag = boolet->MyTag = "PlayerRed";
  // MakeTank left the tank without a collider, and the shell's handler is told what it hit through
  // one.
  auto* collider = tanks[0]->gameObject()->AddComponent<engine::BoxCollider2D>();
  boolet->OnTriggerEnter2D(*collider);
  // The flag and the tank switch inside the handler call itself, before any frame; the move to the
  // door is checked after the next one.
  EXPECT_TRUE(blueFlag->activeSelf());
  EXPECT_FALSE(tanks[0]->gameObject()->activeSelf());
  sim.Frames(1);
  EXPECT_EQ(tanks[0]->transform()->position(), game->SpawnTransform[0]->position());
  // This ends about 7.92 seconds after the hit, just short of the 8, and 0.2 more passes them. The
  // tank must come back empty-handed, since its flag already lies on the field again.
  sim.Seconds(7.9);
  EXPECT_FALSE(tanks[0]->gameObject()->activeSelf());
  sim.Seconds(0.2);
  EXPECT_TRUE(tanks[0]->gameObject()->activeSelf());
  EXPECT_FALSE(tanks[0]->IsGetFlag);
  EXPECT_FALSE(tanks[0]->Flag->activeSelf());
}

}  // namespace
