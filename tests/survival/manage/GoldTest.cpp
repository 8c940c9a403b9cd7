// Gold from coins, the gold and alive-time displays, the prize counter and the reveal bar.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "survival/manage/Carregar.h"
#include "survival/manage/CoinPickup.h"
#include "survival/manage/GoldPremiado.h"
#include "survival/manage/GoldSystem.h"

namespace {

using engine::GameObject;
using engine::Prefs;

TEST(Gold, ACoinGivesOneOrTwoTimesTheAliveTimeInHundreds) {
  struct Case {
    float r, alive;
    int gold;
  };
  // The first number is rounded to one or two coins: 1.49 gives 1 and 1.5 gives 2. Under a hundred
  // seconds the time does not lower the gain, so 99.4 s still pays 1. The doubling comes before
  // the result is brought to a whole number: 349.6 s pays 3 for a single coin but 7, not 6, for a
  // double one. A negative time pays the same as none.
  const Case cases[] = {{1, 0, 1},       {1.49f, 0, 1},   {1.5f, 0, 2},     {2, 0, 2},       {1, 99.4f, 1},
                        {1, 349.6f, 3},  {2, 349.6f, 7},  {2, 150.5f, 3},   {1.6f, 1000, 20},
                        // Stored times a file may hold: NaN counts as none, a huge one as the
                        // largest int (two coins of it stay within int range).
                        {2, std::numeric_limits<float>::quiet_NaN(), 2},   {1, 3e38f, 21474836},
                        {2, 3e38f, 42949672},                              {2, -3e38f, 2}};
  for (const Case& c : cases) EXPECT_EQ(CoinPickup::Amount(c.r, c.alive), c.gold) << c.r << " " << c.alive;
}

TEST(Gold, TwoCoinsTakenInOneFrameBothCount) {
  engine::testing::Sim sim;
  GameObject *a = nullptr, *b = nullptr;
  sim.LoadScene("Land", [&] {
    a = GameObject::Create("Coin1");
    b = GameObject::Create("Coin2");
  });
  Prefs::SetString("PlayerK", "abc");
  // The key joins the player's key and the scene's build index, so alive times are kept apart by
  // player and by scene. It must therefore be asked for after both are set.
  EXPECT_EQ(CoinPickup::AliveTimeKey(), "abc" + std::to_string(engine::SceneManager::GetActiveSceneBuildIndex()));
  Prefs::SetFloat(CoinPickup::AliveTimeKey(), 349.6f);
  Prefs::SetInt("Gold", 5);
  // No frame passes between the two calls, so the second has to add to the purse that the first
  // has just stored.
  const int first = CoinPickup::Take(a), second = CoinPickup::Take(b);
  // The coin's factor is drawn at random, so either amount is right: 349.6 s gives 3 for one and 7
  // for two.
  for (int gold : {first, second}) EXPECT_TRUE(gold == 3 || gold == 7) << gold;
  EXPECT_EQ(Prefs::GetInt("Gold", 0), 5 + first + second);
  // The taken coins leave the scene by the end of the frame, so they are looked for only after one
  // has run.
  sim.Frames(1);
  EXPECT_EQ(GameObject::Find("Coin1"), nullptr);
  EXPECT_EQ(GameObject::Find("Coin2"), nullptr);
}

// Gold is a stored counter: a coin taken at the int maximum leaves it there instead of wrapping
// to a negative purse.
TEST(Gold, ACoinAtTheMostGoldKeepsTheMost) {
  engine::testing::Sim sim;
  GameObject* coin = nullptr;
  sim.LoadScene("Land", [&] { coin = GameObject::Create("Coin"); });
  Prefs::SetString("PlayerK", "abc");
  // The largest possible gain, which would certainly overflow a full purse if it were simply
  // added.
  Prefs::SetFloat(CoinPickup::AliveTimeKey(), 3e38f);
  Prefs::SetInt("Gold", std::numeric_limits<int>::max());
  // The amount is still reported as positive, although none of it fits.
  EXPECT_GT(CoinPickup::Take(coin), 0);
  EXPECT_EQ(Prefs::GetInt("Gold", 0), std::numeric_limits<int>::max());
}

TEST(Gold, TheDisplaysStartASecondInAndShowWholeSecondsAlive) {
  engine::testing::Sim sim;
  engine::Ref<engine::Text> time, gold;
  engine::Ref<GoldSystem> system;
  Prefs::SetInt("Gold", 1234);
  sim.LoadScene("Land", [&] {
    for (const char* name : {"TempoTexto", "GoldTexto"}) {
      GameObject* frame = GameObject::Create(std::string(name) + "BG");
      // Texts and frames begin switched off, as the scene stores them, so finding them on later
      // proves that the component did it.
      frame->AddComponent<engine::Image>()->SetEnabled(false);
      GameObject* go = GameObject::Create(name, frame->transform());
      auto* text = go->AddComponent<engine::Text>();
      text->text = "scene";
      text->SetEnabled(false);
      (std::string(name) == "GoldTexto" ? gold : time) = text;
    }
    GameObject* hero = GameObject::Create("Hero");
    // Only the height is put right: x 3 and z 4 are kept. It happens before the first frame is run
    // here.
    hero->transform()->SetPosition(engine::Vector3(3, -41, 4));
    system = hero->AddComponent<GoldSystem>();
  });
  EXPECT_EQ(system->transform()->position(), engine::Vector3(3, 1, 4));  // fallen through: put back
  // 0.9 s and then 1.1 s lie on either side of the one-second delay.
  sim.Seconds(0.9);
  EXPECT_FALSE(time->enabled());
  EXPECT_EQ(time->text, "scene");
  sim.Seconds(0.2);
  EXPECT_TRUE(time->enabled());
  EXPECT_TRUE(gold->enabled());
  EXPECT_TRUE(GameObject::Find("GoldTextoBG")->GetComponent<engine::Image>()->enabled());
  EXPECT_EQ(gold->text, "1234");
  // The alive time starts with the displays, not with the scene, so 1.1 s in it still reads 0.
  EXPECT_EQ(time->text, ": 0");
  sim.Seconds(0.5);
  EXPECT_EQ(time->text, ": 1");
  system->zerar = true;
  sim.Frames(2);
  EXPECT_EQ(time->text, ": 0");
  // Shows both the thousands separator and the dropped fraction.
  system->TempoVivo = 1234.4f;
  sim.Frames(1);
  EXPECT_EQ(time->text, ": 1,234");
  // A fall during play is caught as well, not only one present at the start.
  system->transform()->SetPosition(engine::Vector3(0, -50, 0));
  sim.Frames(1);
  EXPECT_FLOAT_EQ(system->transform()->position().y, 1);
}

TEST(Gold, ThePrizeCounterCountsToFourThenStartsOver) {
  struct Case {
    int premio, get;  // -1: absent
    int premioAfter, getAfter;
  };
  // The counter moves only while GETPREMIO is 1: {2, 1} becomes {3, 1}, but {1, 0} stays. {3, 1}
  // reaches four, which clears both keys, and a stored 4 is cleared too.
  const Case cases[] = {{-1, -1, 0, 0}, {2, 1, 3, 1}, {3, 1, 0, 0}, {4, 0, 0, 0}, {1, 0, 1, 0}};
  for (const Case& c : cases) {
    // A new Sim for each case starts with empty preferences, which the absent case depends on.
    engine::testing::Sim sim;
    if (c.premio >= 0) Prefs::SetInt("PREMIOGOLD", c.premio);
    if (c.get >= 0) Prefs::SetInt("GETPREMIO", c.get);
    sim.LoadScene("Prize", [] { GameObject::Create("Prize")->AddComponent<GoldPremiado>(); });
    EXPECT_EQ(Prefs::GetInt("PREMIOGOLD", -1), c.premioAfter) << c.premio << " " << c.get;
    EXPECT_EQ(Prefs::GetInt("GETPREMIO", -1), c.getAfter) << c.premio << " " << c.get;
  }
}

TEST(Gold, TheRevealBarFillsInFiveSecondsThenShowsThePrize) {
  engine::testing::Sim sim;
  engine::Ref<GameObject> bar, prize;
  sim.LoadScene("Prize", [&] {
    bar = GameObject::Create("Bar");
    auto* reveal = bar->AddComponent<Carregar>();
    reveal->Fill = bar->AddComponent<engine::Image>();
    reveal->Fill->SetFillAmount(0);
    prize = GameObject::Create("Prize");
    prize->SetActive(false);
    reveal->Goldpremioobj = prize;
  });
  // 4.9 s and then 5.1 s lie on either side of the five seconds; the prize must not show early.
  sim.Seconds(4.9);
  EXPECT_FALSE(prize->activeSelf());
  sim.Seconds(0.2);
  EXPECT_TRUE(prize->activeSelf());
  EXPECT_FALSE(bar->activeSelf());
}

}  // namespace
