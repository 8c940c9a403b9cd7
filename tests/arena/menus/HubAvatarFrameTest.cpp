#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arena/menus/Avatar3DFrame.h"
#include "engine/animation/Animation.h"
#include "engine/core/Clock.h"
#include "tests/arena/menus/HubFixture.h"

namespace {

using hub_test::HubTest;

// A frame of its own in the hub, stepped frame by frame as its panel would step it. The shipped
// avatars' "Shoot01_Saw2" lasts 0.3 s and "Standby03" 2 s.
class HubAvatarFrameTest : public HubTest {
 protected:
  // The first battle slot holds weapon-list entry `first` (-1: every slot empty).
  void Build(int first) {
    OpenHub();
    State().GetRectToWeaponMap() = {first, -1, -1};
    frame = std::make_unique<Avatar3DFrame>(engine::Rect(0, 0, 100, 100), engine::Vector3(1, 2, 3),
                                            engine::Vector3(1.5f, 1.5f, 1.5f));
    frame->Show();
    sim->Frames(1);
  }
  // Runs the frames until `seconds` after the last motion began (or the model was made); the
  // mark is taken now, so a motion that starts meanwhile does not move it.
  void RunTo(float seconds) {
    float end = frame->LastMotionTime() + seconds;
    while (engine::Time::time() < end) Step();
  }
  void Step() {
    sim->Frames(1);
    frame->UpdateAnimation();
  }
  bool Playing(const std::string& clip) { return frame->ModelAnimation()->IsPlaying(clip); }

  std::unique_ptr<Avatar3DFrame> frame;
};

TEST_F(HubAvatarFrameTest, ARifleIdlesShowsItsStandbyAfterMoreThanSevenSecondsAndIdlesAgain) {
  Build(0);  // MP5
  engine::GameObject* model = frame->GetModel();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->transform()->position(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(model->transform()->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
  EXPECT_NEAR(model->transform()->eulerAngles().y, 200, 0.01f);
  EXPECT_TRUE(Playing("Idle01"));
  float made = frame->LastMotionTime();
  RunTo(6.99f);
  EXPECT_FALSE(Playing("Standby03"));
  // Not at 7 s itself: on the first frame past it.
  while (!Playing("Standby03") && engine::Time::time() < made + 8) Step();
  EXPECT_GT(engine::Time::time() - made, 7.0f);
  EXPECT_LT(engine::Time::time() - made, 7.0f + 1.5f / 60);
  EXPECT_EQ(frame->ModelAnimation()->State("Standby03")->wrapMode, engine::WrapMode::ClampForever);
  // Held at its end, then back to the idle loop.
  RunTo(2.0f);
  EXPECT_TRUE(Playing("Standby03"));
  RunTo(2.1f);
  EXPECT_TRUE(Playing("Idle01"));
  RunTo(2.5f);
  EXPECT_FALSE(Playing("Standby03"));
}

TEST_F(HubAvatarFrameTest, TheChainsawSawsTwiceThroughTheQueueAndIdlesAfterTwiceTheSecondClip) {
  Build(8);
  EXPECT_TRUE(Playing("Idle01_Saw"));
  RunTo(7.0f);
  while (!Playing("Shoot01_Saw")) Step();
  float start = frame->LastMotionTime();
  EXPECT_TRUE(frame->ModelAnimation()->IsQueued("Shoot01_Saw2"));
  EXPECT_FALSE(Playing("Shoot01_Saw2"));
  // The second clip starts once the first has run out, and holds its last frame.
  while (!Playing("Shoot01_Saw2") && engine::Time::time() < start + 1) Step();
  EXPECT_NEAR(engine::Time::time() - start, 0.3f, 0.05f);
  EXPECT_FALSE(Playing("Shoot01_Saw"));
  RunTo(0.59f);
  EXPECT_FALSE(frame->ModelAnimation()->State("Idle01_Saw")->weight > 0);
  RunTo(0.62f);
  EXPECT_TRUE(Playing("Idle01_Saw"));
  EXPECT_FALSE(Playing("Standby03"));
}

TEST_F(HubAvatarFrameTest, RocketsAndSnipersRunAndIdleInTurnsAndShotgunsKeepTheirIdle) {
  struct Case {
    int weapon;
    const char* idle;
    const char* run;
  };
  for (const Case& c : {Case{6, "Idle01_RPG", "Run01_RPG"}, Case{11, "Idle01_RPG", "Run01_RPG"},
                        Case{2, "Idle01_Shotgun", nullptr}}) {
    SCOPED_TRACE(c.weapon);
    Build(c.weapon);
    EXPECT_TRUE(Playing(c.idle));
    RunTo(7.05f);
    if (!c.run) {
      EXPECT_TRUE(Playing("Standby03"));
      continue;
    }
    EXPECT_TRUE(Playing(c.run));
    EXPECT_EQ(frame->ModelAnimation()->State(c.run)->wrapMode, engine::WrapMode::Loop);
    RunTo(7.05f);
    EXPECT_TRUE(Playing(c.idle));
    RunTo(0.5f);
    EXPECT_FALSE(Playing(c.run));
    EXPECT_FALSE(Playing("Standby03"));
  }
}

TEST_F(HubAvatarFrameTest, AChangeTurnsTheModelBackAndRestartsTheCountAndNoWeaponLeavesItBare) {
  Build(0);
  frame->GetModel()->transform()->Rotate(engine::Vector3::up(), -40, engine::Space::Self);
  RunTo(5);
  frame->ChangeAvatar(Dunmarsh::AvatarType::Marine);
  EXPECT_FLOAT_EQ(frame->LastMotionTime(), engine::Time::time());
  EXPECT_NEAR(frame->GetModel()->transform()->eulerAngles().y, 200, 0.01f);
  RunTo(6.9f);
  EXPECT_FALSE(Playing("Standby03")) << "the 7 s count began again";
  // Every slot empty: the avatar stands bare in its plain idle, and the showcase still runs.
  State().GetRectToWeaponMap() = {-1, -1, -1};
  frame->ChangeAvatar(Dunmarsh::AvatarType::Human);
  sim->Frames(1);
  engine::Transform* hand = frame->GetModel()->transform()->Find(
      "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/Bip01 R Forearm/"
      "Bip01 R Hand/Weapon_Dummy");
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->childCount(), 0);
  EXPECT_TRUE(Playing("Idle01"));
  RunTo(7.05f);
  EXPECT_TRUE(Playing("Standby03"));
}

}  // namespace
