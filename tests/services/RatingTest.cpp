/*
 * Follows the rating prompt from the first counted start to its final answer. CheckRate raises
 * RateCount up to 2, where the prompt is due, and RateScript reads that count when it is created
 * and shows its texts and buttons accordingly. The two components share the count through
 * preferences. Putting the prompt off lowers the count to 1, while rating or declining moves it to
 * 3, where neither counting nor prompting happens any more.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "services/CheckRate.h"
#include "services/RateScript.h"

using engine::Prefs;

namespace {

std::shared_ptr<engine::AudioClip> Clip(const char* name) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->length = 0.2f;
  return clip;
}

class RatingTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<RateScript> prompt;
  engine::Ref<engine::GameObject> text1, text2, later, no;

  // A party scene start: the counting start, and optionally a prompt created in a later scene.
  void CountedStart() {
    sim.Author([] { engine::GameObject::Create("CheckRate")->AddComponent<CheckRate>(); });
    // The count is raised during this frame, not at creation, so it must run before RateCount is
    // read.
    sim.Frames(1);
  }
  void OpenPrompt() {
    sim.Author([&] {
      engine::GameObject* panel = engine::GameObject::Create("RatePanel");
      panel->AddComponent<engine::AudioSource>();
      auto* rate = panel->AddComponent<RateScript>();
      text1 = engine::GameObject::Create("Text1", panel->transform());
      text2 = engine::GameObject::Create("Text2", panel->transform());
      later = engine::GameObject::Create("Later", panel->transform());
      no = engine::GameObject::Create("No", panel->transform());
      // All four start hidden, so one that is active after the frame was shown by the prompt.
      for (auto* go : {text1.get(), text2.get(), later.get(), no.get()}) go->SetActive(false);
      rate->Text1 = {text1};
      rate->Text2 = {text2};
      rate->LaterButton = later;
      rate->NoButton = no;
      rate->ButtonSound = Clip("Click");
      rate->ButtonBack = Clip("Back");
      rate->OpenPanelSound = Clip("Open");
      prompt = rate;
    });
    sim.Frames(1);
  }
  int Rate() const { return Prefs::GetInt("RateCount", 0); }
};

TEST_F(RatingTest, TheSecondCountedStartMakesThePromptDue) {
  CountedStart();
  EXPECT_EQ(Rate(), 1);
  OpenPrompt();
  EXPECT_FALSE(text1->activeSelf());
  CountedStart();
  EXPECT_EQ(Rate(), 2);
  // The count stops at 2 and waits there for the prompt to be answered.
  CountedStart();
  EXPECT_EQ(Rate(), 2);

  // Drops what earlier steps played, so the one "Open" below belongs to this prompt.
  engine::AudioJournal::Clear();
  OpenPrompt();
  EXPECT_TRUE(text1->activeSelf());
  EXPECT_TRUE(later->activeSelf());
  EXPECT_FALSE(no->activeSelf());
  EXPECT_EQ(Prefs::GetInt("RandomCount"), 1);
  EXPECT_EQ(engine::AudioJournal::Of("Open").size(), 1u);
}

TEST_F(RatingTest, APromptUsesTheCountReadWhenItWasCreated) {
  Prefs::SetInt("RateCount", 1);
  // Counting start and prompt in the same scene: the prompt sees the count from before.
  sim.Author([&] { engine::GameObject::Create("CheckRate")->AddComponent<CheckRate>(); });
  OpenPrompt();
  EXPECT_EQ(Rate(), 2);
  EXPECT_FALSE(text1->activeSelf());
}

TEST_F(RatingTest, LaterAsksAgainWithTheNoButtonAfterTheNextCountedStart) {
  // Starts at the due count directly, without playing the two counted starts.
  Prefs::SetInt("RateCount", 2);
  OpenPrompt();
  prompt->Later();
  // Back from 2 to 1, so a single further counted start makes the prompt due again.
  EXPECT_EQ(Rate(), 1);
  EXPECT_EQ(engine::AudioJournal::Of("Back").size(), 1u);

  CountedStart();
  OpenPrompt();
  EXPECT_FALSE(text1->activeSelf());
  // The second asking uses the other text and offers No in place of Later.
  EXPECT_TRUE(text2->activeSelf());
  EXPECT_TRUE(no->activeSelf());
  EXPECT_FALSE(later->activeSelf());
}

TEST_F(RatingTest, RatingOrDecliningEndsThePromptForGood) {
  for (bool rate : {true, false}) {
    // Clears what the first pass stored, so that declining is tested from the same state as
    // rating.
    Prefs::DeleteAll();
    Prefs::SetInt("RateCount", 2);
    OpenPrompt();
    if (rate)
      prompt->RateNow();
    else
      prompt->NoThanks();
    EXPECT_EQ(Rate(), 3);
    // Two starts would be enough to make a fresh count due; from 3 they must change nothing.
    CountedStart();
    CountedStart();
    EXPECT_EQ(Rate(), 3);
    OpenPrompt();
    EXPECT_FALSE(text1->activeSelf());
    EXPECT_FALSE(text2->activeSelf());
  }
}

}  // namespace
