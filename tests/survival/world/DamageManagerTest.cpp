// Damage on the server: the team rule, one death per life, the dead body, the respawn and the
// hit points set from outside.
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

// Keeps each death report as one line of text, "killer id type", so a test can check both how many
// times OnKilled ran and with which arguments. The override does nothing else.
class Crate : public DamageManager {
 public:
  std::vector<std::string> deaths;
  void OnKilled(int killer, int id, std::string type) override {
    deaths.push_back(std::to_string(killer) + " " + std::to_string(id) + " " + type);
  }
};

class DamageTest : public SurvivalGame {
 protected:
  CharacterSystem* hero = nullptr;

  // A fatal assertion here also keeps the test body from running, so the tests can use hero
  // without checking it.
  void SetUp() override {
    SurvivalGame::SetUp();
    sim.rt().DefineTemplate("Crate", [] {
      GameObject* go = GameObject::Create("Crate");
      go->AddComponent<NetworkIdentity>();
      auto* crate = go->AddComponent<Crate>();
      crate->HPmax = 100;
      // The crate has to outlive its own death, because the tests go on reading its hit points,
      // its deaths and its child afterwards. The test of the body's lifetime turns this back on.
      crate->DestroyOnDead = false;
      // The only child, so GetChild(0) finds it. Its active state shows whether the object is
      // displayed as dead or alive.
      GameObject::Create("Lid", go->transform());
    });
    sim.rt().DefineTemplate("Wreck", [] {
      GameObject* go = GameObject::Create("Wreck");
      GameObject::Create("Lid", go->transform());
    });
    hero = Play();
    ASSERT_NE(hero, nullptr);
  }
  // Hit points and team are set after the spawn, through the network setters, so they replace what
  // the template gave. HPmax stays 100 whatever hp is passed.
  Crate* SpawnCrate(uint8_t hp, uint8_t team) {
    GameObject* go = GameObject::Instantiate(sim.rt().GetTemplate("Crate"), Vector3(3, 0, 3), Quaternion::identity());
    EXPECT_TRUE(NetworkServer::Spawn(go));
    Crate* crate = go->GetComponent<Crate>();
    crate->NetworkHP(hp);
    crate->NetworkTeam(team);
    return crate;
  }
};

TEST_F(DamageTest, TheTeamRuleAndTheKillingHit) {
  struct Case {
    uint8_t hp, team, damage, attackerTeam, after;
    bool dies;
  };
  // The last rows probe the edge of death: 9 from 10 leaves 1, exactly 10 kills, and 200 from 10
  // must stop at 0, where plain uint8_t arithmetic would wrap to 66.
  const Case cases[] = {
      {10, 2, 5, 2, 10, false},  // no damage inside a team
      {10, 2, 5, 0, 5, false},   // team 0 hurts everyone
      {10, 0, 5, 2, 5, false},   // and is hurt by everyone
      {10, 3, 5, 2, 5, false},
      {10, 0, 9, 0, 1, false},
      {10, 0, 10, 0, 0, true},
      {10, 0, 200, 4, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hp) + " team " + std::to_string(c.team) + " hit " + std::to_string(c.damage) +
                 " by team " + std::to_string(c.attackerTeam));
    Crate* crate = SpawnCrate(c.hp, c.team);
    // The 42 is the attacker's id. On a killing hit it must come back both in LastHitByID and as
    // the first number of the death text.
    crate->ApplyDamage(c.damage, Vector3::forward(), 42, c.attackerTeam);
    EXPECT_EQ(crate->HP.get(), c.after);
    EXPECT_EQ(crate->IsAlive, !c.dies);
    EXPECT_EQ(crate->deaths, c.dies ? std::vector<std::string>{"42 -1 Kill"} : std::vector<std::string>{});
    if (c.dies) {
      EXPECT_EQ(crate->LastHitByID.get(), 42);
      EXPECT_FALSE(crate->gameObject()->transform()->GetChild(0)->gameObject()->activeSelf());
      // A dead object dies once.
      crate->ApplyDamage(50, Vector3::forward(), 7, 0);
      // Goes straight to the death command, past any check ApplyDamage makes, so the command
      // itself has to refuse a second death and leave 42 as the last attacker.
      crate->CmdOnDead(nullptr, 7, -1, "Kill");
      EXPECT_EQ(crate->deaths.size(), 1u);
      EXPECT_EQ(crate->LastHitByID.get(), 42);
    }
  }
}

TEST_F(DamageTest, DamageOffTheServerChangesOnlyTheDirection) {
  Crate* loose = nullptr;
  // Instantiated but never passed to NetworkServer::Spawn, unlike the crates from SpawnCrate. Both
  // ways in, the direct call and the DirectDamage message, must leave its hit points at 100.
  sim.Author([&] { loose = GameObject::Instantiate(sim.rt().GetTemplate("Crate"))->GetComponent<Crate>(); });
  loose->ApplyDamage(30, Vector3::left(), 1, 0);
  EXPECT_EQ(loose->HP.get(), 100);
  EXPECT_EQ(loose->directionHit, Vector3::left());
  DamagePackage pack;
  pack.Damage = 30;
  pack.Team = 0;
  loose->gameObject()->SendMessage("DirectDamage", pack);
  EXPECT_EQ(loose->HP.get(), 100);
}

TEST_F(DamageTest, TheDeadBodyLastsTwoAndAHalfSecondsAndTheObjectFive) {
  Crate* crate = SpawnCrate(10, 0);
  crate->DeadReplacement = sim.rt().GetTemplate("Wreck");
  crate->DestroyOnDead = true;
  // Held through Ref because both objects are destroyed while the test still asks about them; a
  // Ref then tests false, where a plain pointer would dangle.
  Ref<GameObject> object = crate->gameObject();
  DamagePackage pack;
  pack.Damage = 10;
  pack.Direction = Vector3::up();
  crate->gameObject()->SendMessage("DirectDamage", pack);
  Ref<GameObject> body = GameObject::Find("Wreck(Clone)");
  ASSERT_TRUE(body);
  EXPECT_EQ(body->transform()->position(), object->transform()->position());
  EXPECT_EQ(GameObject::FindObjectsOfType<Transform>().size() > 0, true);
  // The checks bracket each limit, counted from the hit: the body is there at 2.4 s and gone at
  // 2.6 s, while the object is still there at 2.6 s and gone at 5.1 s.
  sim.Seconds(2.4);
  EXPECT_TRUE(body);
  sim.Seconds(0.2);
  EXPECT_FALSE(body);
  EXPECT_TRUE(object);
  sim.Seconds(2.5);
  EXPECT_FALSE(object);
}

TEST_F(DamageTest, HitPointsSetFromOutsideReviveOnlyAtTheMaximum) {
  Crate* crate = SpawnCrate(10, 0);
  crate->ApplyDamage(10, Vector3::up(), 1, 0);
  ASSERT_FALSE(crate->IsAlive);
  // With the maximum at 150, a value of 100 is stored but the crate stays dead. The same 100
  // revives it once the maximum is back at 100, so the comparison with HPmax decides, not the
  // amount.
  crate->HPmax = 150;
  crate->NetworkHP(100);
  EXPECT_FALSE(crate->IsAlive);
  EXPECT_EQ(crate->HP.get(), 100);
  crate->HPmax = 100;
  crate->NetworkHP(100);
  EXPECT_TRUE(crate->IsAlive);
  EXPECT_TRUE(crate->gameObject()->transform()->GetChild(0)->gameObject()->activeSelf());
  // Above the maximum it is cut back on the next frame.
  crate->HPmax = 60;
  sim.Frames(1);
  EXPECT_EQ(crate->HP.get(), 60);
}

TEST_F(DamageTest, TheDeadPlayerRespawnsOnASpawnPointWithFullValues) {
  CharacterLiving* living = hero->GetComponent<CharacterLiving>();
  hero->NetworkTeam(3);
  // An x of 30 matches none of the spawn points accepted below, so the final position proves that
  // the respawn moved the hero. Hungry is lowered for the same reason: 4 must become 100.
  hero->transform()->SetPosition(Vector3(30, 0, 30));
  living->Hungry = 4;
  hero->ReSpawn(-1);  // alive: refused
  EXPECT_TRUE(sim.log().Contains("CmdRespawn refused", LogLevel::Warning));
  EXPECT_EQ(hero->transform()->position().x, 30);

  // The attacker's team is 0 because the hero is now on team 3, and 255 is the most a uint8_t can
  // hold.
  hero->ApplyDamage(255, Vector3::up(), 9, 0);
  ASSERT_FALSE(hero->IsAlive);
  // alreadyDead is demanded only when the hero has a DeadReplacement.
  EXPECT_TRUE(hero->alreadyDead || !hero->DeadReplacement);
  hero->ReSpawn(-1);
  EXPECT_TRUE(hero->IsAlive);
  EXPECT_EQ(hero->HP.get(), hero->HPmax);
  EXPECT_EQ(hero->Team.get(), 3);
  EXPECT_FALSE(hero->alreadyDead);
  EXPECT_EQ(living->Hungry.get(), 100);
  EXPECT_TRUE(sim.log().Contains("RPC respawn"));
  // The test does not fix which spawn point is chosen, so it accepts each of the three and prints
  // x on a failure.
  const float x = hero->transform()->position().x;
  EXPECT_TRUE(x == 0 || x == 10 || x == -10) << x;
  // It can die again.
  hero->ApplyDamage(255, Vector3::up(), 9, 0);
  EXPECT_FALSE(hero->IsAlive);
}

}  // namespace
