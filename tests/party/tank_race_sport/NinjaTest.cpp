/*
 * Plays the ninja arena in a simulated engine, from waking and hits to the end of a match, the
 * rocket boxes and thrown stars. The fixture's Load writes the player preferences, builds ninjas,
 * effect templates and spawn points in code and runs one frame, after which the tests find the
 * fighters through the controller's ActivePlayers. They then advance time or call a component's
 * handler directly, and judge the result by tagged effects, public fields and preferences. The
 * match starts about 1.2 seconds after loading, so tests that need it under way first run 1.3
 * seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/input/TouchJoystick.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "party/arena_games/paint/BoxLifeTime.h"
#include "party/tank_race_sport/ninja/ChildScript.h"
#include "party/tank_race_sport/ninja/NinjaBoxScript.h"
#include "party/tank_race_sport/ninja/NinjaGameController.h"
#include "party/tank_race_sport/ninja/NinjaScript.h"
#include "party/tank_race_sport/ninja/PartScript.h"
#include "party/tank_race_sport/ninja/ShurikanScript.h"
#include "tests/party/tank_race_sport/TankFixture.h"

using engine::GameObject;
using engine::Prefs;
using engine::Vector3;
using namespace tank_suite;

namespace {

// Seat order used throughout: the index also selects the player name, and the stick axes carry the
// index plus one.
constexpr const char* kColours[] = {"Red", "Blue", "Green", "Yellow"};

// The ninja arena without walls: ninjas of a head and a torso far apart, the spawn points of
// the rocket boxes, and effect templates tagged "Respawn" (explosions), "Finish" (stars),
// "Box" and "EditorOnly" (sparks).
class NinjaTest : public ::testing::Test {
 protected:
  // Declared first so that it is destroyed last, after the references below it.
  engine::testing::Sim sim;
  engine::Ref<NinjaGameController> game;
  std::vector<engine::Ref<GameObject>> points;
  GameObject* star = nullptr;
  GameObject* rockets = nullptr;
  // Set by the loader of the results scene, and not reset by Load.
  bool tournamentLoaded = false;

  // The stick and the time scale are static state outside sim. Resetting them here works even when
  // an ASSERT leaves a test early.
  ~NinjaTest() override {
    engine::TouchJoystick::SetAxis("Horizontal1", 0);
    engine::TouchJoystick::SetAxis("Vertical1", 0);
    engine::Time::SetTimeScale(1);
  }

  // Builds a ninja for a seat. Seats stand 10 apart in x and bots 20 higher than humans, so no two
  // ninjas touch at the start. The star template must exist already, because the parts store its
  // pointer.
  NinjaScript* MakeNinja(int seat, bool bot) {
    std::string tag = std::string(kColours[seat]) + "Team";
    auto* root = GameObject::Create(PartyRules::kPlayerNames[static_cast<size_t>(seat)]);
    root->tag = "Player";
    root->transform()->SetPosition({10.0f * static_cast<float>(seat), bot ? 20.0f : 0.0f, 0});
    auto* ninja = root->AddComponent<NinjaScript>();
    ninja->IsAiPlayer = bot;
    ninja->MyTag = tag;
    ninja->HorizontalAxys = "Horizontal" + std::to_string(seat + 1);
    ninja->VertivcalAxys = "Vertical" + std::to_string(seat + 1);
    ninja->Explosion = sim.rt().BuildTemplate([] { GameObject::Create("Boom")->tag = "Respawn"; });
    for (const char* name : {"Head", "Torso"}) {
      auto* part = GameObject::Create(name, root->transform());
      part->tag = tag;
      // The centres lie 1 apart with radii of 0.3, which leaves a gap of 0.4 between head and
      // torso.
      part->transform()->SetLocalPosition({0, name[0] == 'H' ? 1.0f : 0.0f, 0});
      part->AddComponent<engine::SphereCollider>()->radius = 0.3f;
      ninja->rbArray.emplace_back(part->AddComponent<engine::Rigidbody>());
      auto* script = part->AddComponent<PartScript>();
      script->MyTag = tag;
      script->Damage = 5;
      script->StarEffect = star;
      (name[0] == 'H' ? ninja->Head : ninja->TorsoObject) = part;
    }
    auto* sword = GameObject::Create("Sword", root->transform());
    ninja->WeaponObject.emplace_back(sword);
    auto* bar = GameObject::Create("Bar");
    // Three different scales reveal whether a change of health touches anything but x.
    bar->transform()->SetLocalScale({1, 0.5f, 2});
    ninja->HealthBar = bar->transform();
    // Ninjas start inactive; the controller decides which of them play.
    root->SetActive(false);
    return ninja;
  }

  // Builds a fresh arena and may be called several times in one test. The default box life of 100
  // seconds outlasts the tests, so a box expires only where a test asks for a shorter one.
  void Load(int players, int needBot, int cups, int spawnPoints = 2, float boxLife = 100) {
    Prefs::SetInt("PlayerNumers", players);
    Prefs::SetInt("NeedBot", needBot);
    Prefs::SetInt("IsCups", cups);
    sim.rt().RegisterScene("TournamentScene", [this] { tournamentLoaded = true; });
    // The references from an earlier Load belong to a scene that is being replaced.
    points.clear();
    sim.LoadScene("Ninja", [&] {
      game = Camera()->AddComponent<NinjaGameController>();
      // Built before the ninjas and the box template, which both copy this pointer.
      star = sim.rt().BuildTemplate([] { GameObject::Create("Star")->tag = "Finish"; });
      rockets = sim.rt().BuildTemplate([] { GameObject::Create("Rockets")->tag = "EditorOnly"; });
      auto* tie = GameObject::Create("Tie");
      tie->SetActive(false);
      game->GameOverTie = tie;
      for (int seat = 0; seat < 4; ++seat) {
        game->Player[static_cast<size_t>(seat)] = MakeNinja(seat, false)->gameObject();
        auto* banner = GameObject::Create("Win");
        banner->SetActive(false);
        game->WinObject[static_cast<size_t>(seat)] = banner;
      }
      // Seats 1 to 3 go to indices 0 to 2; there is no red bot.
      for (int seat = 1; seat < 4; ++seat) game->AiPlayer[static_cast<size_t>(seat - 1)] = MakeNinja(seat, true)->gameObject();
      // A local copy lets the template's lambda capture the pointer by value instead of reaching
      // it through the fixture.
      GameObject* boxStar = star;
      game->RocketBox = sim.rt().BuildTemplate([boxStar, boxLife] {
        auto* box = GameObject::Create("RocketBox");
        box->tag = "Box";
        auto* collider = box->AddComponent<engine::BoxCollider>();
        collider->isTrigger = true;
        auto* life = box->AddComponent<BoxLifeTime>();
        life->LifeTime = boxLife;
        life->StarObject = boxStar;
        life->isColorGame = false;
        life->isRocketBox = true;
        life->IsNinja = true;
        // Both scripts on the box get the same lifetime, so they agree on when it ends.
        box->AddComponent<NinjaBoxScript>()->LifeTime = boxLife;
      });
      for (int p = 0; p < spawnPoints; ++p) {
        // The names matter: a box takes the name of its point, and the point is given back by that
        // name.
        auto* point = GameObject::Create("Point" + std::to_string(p + 1));
        point->transform()->SetPosition({-20.0f - 5 * static_cast<float>(p), -20, 0});
        // The test keeps its own list, since the controller's Points shrinks while boxes are out.
        points.emplace_back(point);
        game->SpawnPosition.emplace_back(point->transform());
        game->Points.emplace_back(point->transform());
      }
    });
    // One frame lets the controller fill ActivePlayers before a test looks for a ninja.
    sim.Frames(1);
  }

  // Skips entries whose object has been destroyed, so null means that the ninja has fallen or does
  // not play.
  NinjaScript* Ninja(const std::string& name) {
    for (auto& go : game->ActivePlayers)
      if (go && go->name == name) return go->GetComponent<NinjaScript>();
    return nullptr;
  }
  // True only when all bodies have gravity. A false result therefore says that at least one part
  // still floats, not that all do.
  static bool Gravity(NinjaScript* ninja) {
    for (auto& body : ninja->rbArray)
      if (!body->useGravity) return false;
    return true;
  }
  int Boxes() { return Count("Box"); }
};

// ---- waking up -----------------------------------------------------------------------------

TEST_F(NinjaTest, AHumanWakesAtItsFirstDiagonalPushAndABotWhenTheMatchStarts) {
  struct Case {
    float h, v;
    bool wakes;
  };
  // Waking takes both axes off zero: a full push along one axis does nothing, while a slight
  // (-0.2, 0.9) is enough.
  for (const Case& c : {Case{1, 0, false}, Case{0, -1, false}, Case{0.5f, 0.5f, true}, Case{-0.2f, 0.9f, true}}) {
    Load(1, 0, 0);
    NinjaScript* red = Ninja("PlayerRed");
    NinjaScript* bot = Ninja("PlayerBlue");
    ASSERT_TRUE(red && bot);
    EXPECT_FALSE(red->IsAiPlayer);
    EXPECT_TRUE(bot->IsAiPlayer);
    engine::TouchJoystick::SetAxis("Horizontal1", c.h);
    engine::TouchJoystick::SetAxis("Vertical1", c.v);
    sim.Seconds(0.5);  // before the start nobody wakes, whatever the stick says
    EXPECT_FALSE(red->isReady || Gravity(red) || bot->UseGravity || Gravity(bot)) << c.h << " " << c.v;
    // This brings the time to 1.3 seconds, just past the start. The stick is still held, so a
    // diagonal push counts now.
    sim.Seconds(0.8);
    EXPECT_EQ(red->isReady, c.wakes) << c.h << " " << c.v;
    EXPECT_EQ(Gravity(red), c.wakes) << c.h << " " << c.v;
    EXPECT_TRUE(bot->UseGravity && Gravity(bot));
    // A human that has woken stays awake with the stick released.
    engine::TouchJoystick::SetAxis("Horizontal1", 0);
    engine::TouchJoystick::SetAxis("Vertical1", 0);
    sim.Frames(2);
    EXPECT_EQ(red->isReady, c.wakes);
  }
}

// A human who never wakes floats out of reach; after its idle limit it is out, and the bots
// are left to end the match. One who woke in time stays in.
TEST_F(NinjaTest, AHumanWhoNeverWakesIsOutAfterItsIdleLimit) {
  for (bool wakes : {false, true}) {
    Load(1, 0, 1);
    NinjaScript* red = Ninja("PlayerRed");
    ASSERT_TRUE(red);
    // A short limit keeps the test quick. Counted from the start at about 1.2 seconds it runs out
    // near 6.2: the ninja is still there at 5.8 and gone at 6.4.
    red->IdleLimit = 5;
    // The reference turns false once its object is destroyed, which is how the test sees the ninja
    // leave.
    engine::Ref<GameObject> go = red->gameObject();
    sim.Seconds(1.3);  // the gate is open
    if (wakes) {
      engine::TouchJoystick::SetAxis("Horizontal1", 0.5f);
      engine::TouchJoystick::SetAxis("Vertical1", 0.5f);
      // One frame of pushing is enough to count as awake for good.
      sim.Frames(1);
      engine::TouchJoystick::SetAxis("Horizontal1", 0);
      engine::TouchJoystick::SetAxis("Vertical1", 0);
    }
    sim.Seconds(4.5);
    EXPECT_TRUE(go) << wakes;  // not yet
    sim.Seconds(0.6);
    EXPECT_EQ(static_cast<bool>(go), wakes);
    if (!wakes) {
      EXPECT_EQ(game->Names, std::vector<std::string>{"PlayerRed"});  // recorded as fallen
    }
  }
}

TEST_F(NinjaTest, ItsWeaponsCarryItsColourAndAwakeItsPushMovesTheHead) {
  Load(1, 0, 0);
  NinjaScript* red = Ninja("PlayerRed");
  EXPECT_EQ(red->WeaponObject[0]->tag, "RedTeamWeapon");
  red->MoveSpeed = 10;
  sim.Seconds(1.3);
  // Equal axes wake the ninja and push it equally in x and y, which the last check relies on.
  engine::TouchJoystick::SetAxis("Horizontal1", 1);
  engine::TouchJoystick::SetAxis("Vertical1", 1);
  // Gravity is global, so it is put back below before the checks.
  engine::Physics::SetGravity({0, 0, 0});  // the push alone
  // The ninja wakes within this frame, so the starting place is read after it.
  sim.Frames(1);
  Vector3 before = red->Head->transform()->position();
  sim.Seconds(0.5);
  Vector3 moved = red->Head->transform()->position() - before;
  engine::Physics::SetGravity({0, -9.81f, 0});
  EXPECT_GT(moved.x, 0.1f);
  EXPECT_NEAR(moved.x, moved.y, 0.01f);
}

// ---- hits ----------------------------------------------------------------------------------

TEST_F(NinjaTest, AHazardCostsThreeTimesThePartsDamageAndAnotherColoursWeaponOnce) {
  struct Case {
    const char* tag;
    float health;
  };
  // The part's Damage is 5: a hazard takes 3 * 5 and leaves 85, another colour's weapon takes 5
  // and leaves 95. The ninja's own weapon, bare body parts and untagged things take nothing.
  for (const Case& c : {Case{"Hazard", 85}, Case{"BlueTeamWeapon", 95}, Case{"YellowTeamWeapon", 95},
                        Case{"RedTeamWeapon", 100}, Case{"RedTeam", 100}, Case{"BlueTeam", 100}, Case{"Untagged", 100}}) {
    Load(1, 0, 0);
    NinjaScript* red = Ninja("PlayerRed");
    auto* other = GameObject::Create("Other");
    other->tag = c.tag;
    // Well away from the ninja, so the only hit is the one made by hand below.
    other->transform()->SetPosition({-5, 5, 0});
    auto* collider = other->AddComponent<engine::BoxCollider>();
    auto* body = other->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    sim.Frames(1);
    auto* part = red->Head->GetComponent<PartScript>();
    auto* white = GameObject::Create("White");
    white->SetActive(false);
    part->WhiteLayer = white;
    engine::Collision hit;
    hit.collider = collider;
    hit.rigidbody = body;
    Vector3 head = red->Head->transform()->position();
    // The contact lies on the head's right side with its normal pointing back at the head, so a
    // knock away from the ninja must give a positive x velocity.
    hit.contacts.push_back({.point = head + Vector3(0.3f, 0, 0), .normal = Vector3(-1, 0, 0)});
    part->OnCollisionEnter(hit);
    bool hurt = c.health < 100;
    // The white layer is only a flash: it shows at 0.05 seconds and is off again by 0.35.
    sim.Seconds(0.05);
    EXPECT_EQ(red->Health, c.health) << c.tag;
    EXPECT_EQ(red->HealthBar->localScale().x, c.health / 100) << c.tag;
    EXPECT_EQ(Count("Finish"), hurt ? 1 : 0) << c.tag;  // the star at the contact
    EXPECT_EQ(white->activeSelf(), hurt) << c.tag;
    // Knocked away from the part, towards the contact side.
    if (hurt) EXPECT_GT(body->velocity().x, 1) << c.tag;
    else EXPECT_EQ(body->velocity().x, 0) << c.tag;
    sim.Seconds(0.3);
    EXPECT_FALSE(white->activeSelf()) << c.tag;
  }
}

TEST_F(NinjaTest, TheHealthBarShowsTheHealthLeftAndNothingBelowZero) {
  Load(1, 0, 0);
  NinjaScript* red = Ninja("PlayerRed");
  // 100 - 30 leaves 70, a bar of 0.7. The next 90 takes the health to -20, which is kept as it is,
  // while the bar stops at zero width and keeps its other two scales. No frame runs between, so
  // the ninja is still there to be read.
  red->AddDamage(30);
  EXPECT_FLOAT_EQ(red->HealthBar->localScale().x, 0.7f);
  red->AddDamage(90);
  EXPECT_EQ(red->Health, -20);
  EXPECT_EQ(red->HealthBar->localScale(), Vector3(0, 0.5f, 2));
}

// ---- the end -------------------------------------------------------------------------------

TEST_F(NinjaTest, FallenNinjasExplodeAndTheLastOneStandingWins) {
  Load(4, 0, 1);
  sim.Seconds(1.3);
  // Health is set directly; the ninja is found fallen in the following frames, not at the moment
  // of the change.
  Ninja("PlayerBlue")->Health = 0;
  sim.Frames(2);
  EXPECT_EQ(Ninja("PlayerBlue"), nullptr);
  EXPECT_EQ(Count("Respawn"), 1);
  // Two fall in the same step, yet red remains, so this is a win and not a tie. They are recorded
  // in seat order, green before yellow.
  Ninja("PlayerGreen")->Health = -5;
  Ninja("PlayerYellow")->Health = 0;
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 0);
  sim.Frames(2);
  EXPECT_EQ(game->Names, (std::vector<std::string>{"PlayerBlue", "PlayerGreen", "PlayerYellow"}));
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);
  EXPECT_TRUE(game->WinObject[0]->activeSelf());
  // Points follow the order of falling: the first out gets 0, the next 1, the next 2, and the
  // survivor 3.
  EXPECT_EQ(Prefs::GetInt("RedNewCount"), 3);
  EXPECT_EQ(Prefs::GetInt("BlueNewCount"), 0);
  EXPECT_EQ(Prefs::GetInt("GreenNewCount"), 1);
  EXPECT_EQ(Prefs::GetInt("YellowNewCount"), 2);
  // The results scene opens only after a pause, and only cup matches are expected to reach it
  // here.
  sim.Seconds(3.1);
  EXPECT_TRUE(tournamentLoaded);
}

TEST_F(NinjaTest, TwoNinjasFallingTogetherEndATieAndTheTimeRunsAgain) {
  Load(2, 0, 1);
  sim.Seconds(1.3);
  // Slowed on purpose, to show that the end of the match sets the scale back to 1.
  engine::Time::SetTimeScale(0.5f);
  // Both fall before the next step, so nobody is left to win and neither gets points.
  Ninja("PlayerRed")->Health = 0;
  Ninja("PlayerBlue")->Health = -1;
  sim.Frames(3);
  EXPECT_TRUE(game->GameOverTie->activeSelf());
  EXPECT_FALSE(game->WinObject[0]->activeSelf() || game->WinObject[1]->activeSelf());
  EXPECT_EQ(Prefs::GetInt("RedNewCount"), 0);
  EXPECT_EQ(Prefs::GetInt("BlueNewCount"), 0);
  EXPECT_EQ(sim.host().Count("show_Inter_Ad"), 1);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

// ---- rocket boxes ----------------------------------------------------------------------------

TEST_F(NinjaTest, ABoxComesEveryThreeAndAHalfSecondsAtAFreePointAndAtMostThreeAreOut) {
  Load(1, 0, 0, 5);
  // The box timer runs from the start of the match: the first box is due at 1.2 + 3.5 = 4.7
  // seconds, so there is none at 4.6 and one at 4.8.
  sim.Seconds(1.2 + 3.4);
  EXPECT_EQ(Boxes(), 0);
  sim.Seconds(0.2);
  ASSERT_EQ(Boxes(), 1);
  GameObject* box = GameObject::FindWithTag("Box");
  EXPECT_EQ(box->name.rfind("Point", 0), 0u);
  // The number after "Point" counts from 1, so a box called "Point3" must stand at points[2].
  int point = std::stoi(box->name.substr(5)) - 1;
  EXPECT_EQ(box->transform()->position(), points[static_cast<size_t>(point)]->transform()->position());
  EXPECT_EQ(game->Points.size(), 4u);
  // Four more periods pass, but only two more boxes come. That leaves three out and 5 - 3 = 2
  // points free.
  sim.Seconds(3.5 * 4);
  EXPECT_EQ(Boxes(), 3);
  EXPECT_EQ(game->RocketBoxCount, 3);
  EXPECT_EQ(game->Points.size(), 2u);
}

TEST_F(NinjaTest, WithEveryPointTakenADueBoxPlacesNothingAndTheTimerStartsAgain) {
  Load(1, 0, 0, 2);
  // At 8.3 seconds the boxes of 4.7 and 8.2 are out and both points are used up.
  sim.Seconds(1.2 + 3.6 + 3.5);
  ASSERT_EQ(Boxes(), 2);
  EXPECT_TRUE(game->Points.empty());
  // The third box is due at about 11.7 and the check comes at 11.8. A timer below 0.5 shows that
  // it started over instead of staying due.
  sim.Seconds(3.5);
  EXPECT_EQ(Boxes(), 2);
  EXPECT_EQ(game->RocketBoxCount, 2);
  EXPECT_LT(game->RocketTimer, 0.5f);
}

TEST_F(NinjaTest, AnUntakenBoxGoesAfterItsLifetimeAndFreesItsPoint) {
  Load(1, 0, 0, 1, 2);
  sim.Seconds(1.2 + 3.6);
  ASSERT_EQ(Boxes(), 1);
  EXPECT_TRUE(game->Points.empty());
  // The box came at about 4.7 with a life of 2, so it has gone by 6.8, and the next is not due
  // until 8.2.
  sim.Seconds(2);
  EXPECT_EQ(Boxes(), 0);
  EXPECT_EQ(game->RocketBoxCount, 0);
  ASSERT_EQ(game->Points.size(), 1u);
  // The very transform that was taken comes back, not a new one.
  EXPECT_EQ(game->Points[0].get(), points[0]->transform());
  EXPECT_EQ(Count("Finish"), 1);  // the star where it stood
}

TEST_F(NinjaTest, ATakenBoxFiresTheRocketOnceAndFreesItsPoint) {
  Load(1, 0, 0, 1);
  sim.Seconds(1.2 + 3.6);
  ASSERT_EQ(Boxes(), 1);
  NinjaScript* red = Ninja("PlayerRed");
  auto* pickUp = red->Head->AddComponent<ChildScript>();
  pickUp->Rocket = rockets;
  // Rocket and spark share one template, so a single pick-up shows as two objects with the same
  // tag.
  pickUp->Spark = rockets;
  auto* box = GameObject::FindWithTag("Box")->GetComponent<engine::BoxCollider>();
  pickUp->OnTriggerEnter(*box);
  // No frame has run since the first call. Were this one to count as well, there would be four
  // effects and a box count of -1.
  pickUp->OnTriggerEnter(*box);  // a second part in the same step
  sim.Frames(1);
  EXPECT_EQ(Boxes(), 0);
  EXPECT_EQ(game->RocketBoxCount, 0);
  EXPECT_EQ(game->Points.size(), 1u);
  EXPECT_EQ(Count("EditorOnly"), 2);  // the rocket and the spark
  // Freeing a point that is free already adds nothing.
  game->AddNewName = "Point1";
  // Calls the controller's own way of freeing a point by name, this time for one already in the
  // list; a duplicate would let two boxes share a place.
  game->AddPoint();
  EXPECT_EQ(game->Points.size(), 1u);
}

// ---- thrown stars --------------------------------------------------------------------------

TEST(Shurikan, AThrownStarLeavesItsParentFliesAlongItsRightAndBurstsOnWhatItHits) {
  engine::testing::Sim sim;
  engine::Ref<GameObject> starObject;
  sim.LoadScene("Stars", [&] {
    GameObject* burst = sim.rt().BuildTemplate([] { GameObject::Create("Burst")->tag = "Respawn"; });
    auto* wall = GameObject::Create("Wall");
    // The wall is 1 thick, so its lower face is at y 3.5. A star of radius 0.2 flying at 20
    // touches it after about 0.17 seconds, well within the half second below.
    wall->transform()->SetPosition({0, 4, 0});
    wall->AddComponent<engine::BoxCollider>()->size = {10, 1, 10};
    auto* ring = GameObject::Create("Ring");
    auto* go = GameObject::Create("Shurikan", ring->transform());
    // A quarter turn about z swings the local right from +x to +y, so flight along right means
    // flight upwards.
    go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));  // its right points up
    go->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    go->AddComponent<engine::Rigidbody>()->useGravity = false;
    go->AddComponent<ShurikanScript>()->SmallExplosion = burst;
    starObject = go;
  });
  sim.Frames(1);
  ASSERT_TRUE(starObject);
  EXPECT_EQ(starObject->transform()->parent(), nullptr);
  EXPECT_NEAR(starObject->GetComponent<engine::Rigidbody>()->velocity().y, 20, 0.01f);
  // The angle has moved from 90 to 20 while the velocity still points straight up, so turning the
  // star does not steer it.
  EXPECT_NEAR(starObject->transform()->eulerAngles().z, 20, 0.001f);
  sim.Seconds(0.5);
  EXPECT_FALSE(starObject);
  EXPECT_EQ(Count("Respawn"), 1);
}

}  // namespace
