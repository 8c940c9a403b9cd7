/*
 * Checks the steering arithmetic with small worked cases. The fixture cases use a bot resting at
 * (2, 1) and facing +x, call a method directly and compare the returned acceleration, direction or
 * angle without stepping time in between, so the bot's place stays known. The last case steps
 * frames to compare two steering components that share a base but differ in whether they pick up
 * an audio source and play steps.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/testing/Sim.h"
#include "party/arena_games/ghost/AiSteer.h"
#include "party/arena_games/ghost/SteeringBasics.h"
#include "tests/party/arena_games/ArenaFixture.h"

using engine::GameObject;
using engine::Vector3;
using arena_fixture::Box2D;

namespace {

// A steering body at (2, 1) facing along +x, at rest.
class SteeringTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  SteeringBasics* steer = nullptr;

  void SetUp() override {
    sim.LoadScene("Steer", [&] { steer = Body("Bot", {2, 1})->AddComponent<SteeringBasics>(); });
    // One frame is stepped so that the component's start-up has run before a test uses rb.
    sim.Frames(1);
  }
  static GameObject* Body(const char* name, engine::Vector2 at) {
    GameObject* go = Box2D({.name = name, .position = at, .size = {0.5f, 0.5f}, .body = engine::RigidbodyType2D::Dynamic});
    go->GetComponent<engine::Rigidbody2D>()->gravityScale = 0;
    return go;
  }
  static void Near(const Vector3& got, const Vector3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
  }
};

TEST_F(SteeringTest, SeekPullsAtFullAccelerationTowardTheTargetOnThePlane) {
  // The target is 4 straight up on the plane, so the full 10 goes into y. If z counted, the
  // direction would be (0, 4, 7) and y only about 5.
  Near(steer->Seek({2, 5, 7}), {0, 10, 0}, "default: maxAcceleration, z dropped");
  Near(steer->Seek({5, 1, 0}, 2), {2, 0, 0}, "given acceleration");
}

TEST_F(SteeringTest, ArriveSlowsInsideTheSlowRadiusAndStopsAtTheTarget) {
  struct Case {
    Vector3 target, velocity, want;
    const char* what;
  };
  // The numbers follow from a top speed of 3.5, a slow radius of 1 and a limit of 10. Far off, 3.5
  // over 0.1 s asks for 35 and is cut to 10. At 0.5 away the wanted speed is 1.75, so from 1.5 the
  // error of 0.25 over 0.1 s gives 2.5. The arrival case has to stay last, because the check after
  // the loop reads the speed it leaves.
  const Case cases[] = {
      {{7, 1, 0}, {0, 0, 0}, {10, 0, 0}, "far: full speed wanted, clamped to maxAcceleration"},
      {{2.5f, 1, 0}, {1.5f, 0, 0}, {2.5f, 0, 0}, "half the slow radius: half of maxVelocity, error over 0.1 s"},
      {{2.5f, 1, 0}, {1.75f, 0, 0}, {0, 0, 0}, "already at the wanted speed"},
      {{2.001f, 1, 0}, {1, 1, 0}, {0, 0, 0}, "within targetRadius: arrived"},
  };
  for (const Case& c : cases) {
    // No frame passes between cases, so the bot is still at (2, 1) whatever velocity is set.
    steer->rb->SetVelocity({c.velocity.x, c.velocity.y});
    Near(steer->Arrive(c.target), c.want, c.what);
  }
  EXPECT_EQ(steer->Velocity().magnitude(), 0);  // arriving stops the body
}

TEST_F(SteeringTest, InterposeArrivesMidwayBetweenWhereTheTwoBodiesWillBe) {
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  sim.Author([&] {
    a = Body("A", {2, 8});
    b = Body("B", {2, -4});
  });
  // Both keep still: the midpoint (2, 2) is 1 away, inside the slow radius.
  Near(steer->Interpose(*a->GetComponent<engine::Rigidbody2D>(), *b->GetComponent<engine::Rigidbody2D>()),
       {0, 10, 0}, "toward the midpoint");
  // Both drift left at 7: in the 1 / 3.5 s the bot needs they reach x = 0, so it arrives there.
  a->GetComponent<engine::Rigidbody2D>()->SetVelocity({-7, 0});
  b->GetComponent<engine::Rigidbody2D>()->SetVelocity({-7, 0});
  Vector3 aim = steer->Interpose(*a->GetComponent<engine::Rigidbody2D>(), *b->GetComponent<engine::Rigidbody2D>());
  // The bodies drift 7 / 3.5 = 2 to the left, so the aim is (0, 2). Without the prediction the
  // midpoint would lie straight above the bot and x would be 0.
  EXPECT_LT(aim.x, 0);
}

TEST_F(SteeringTest, FacingTellsWhetherTheRightDirectionPointsAtTheTarget) {
  EXPECT_TRUE(steer->IsInFront({5, 1.5f, 0}));
  EXPECT_FALSE(steer->IsInFront({-1, 1, 0}));
  // The threshold is a cosine: the direction (3, 1) gives 3 / sqrt(10), about 0.95, which passes
  // 0.9, while (1, 1) gives about 0.71.
  EXPECT_TRUE(steer->IsFacing({5, 2, 0}, 0.9f));    // about 18 degrees off
  EXPECT_FALSE(steer->IsFacing({3, 2, 0}, 0.9f));   // 45 degrees off
}

TEST(SteeringOrientation, RadiansAndDirectionsBothWaysIn2DAnd3D) {
  const float quarter = engine::Mathf::PI / 2;
  struct Case {
    float o;
    bool is3D;
    Vector3 v;
  };
  // In 2D a positive quarter turn goes from +x to +y. In 3D the turn lies in the xz plane and goes
  // to -z, so the sign is tested with both quarters.
  for (const Case& c : {Case{0, false, {1, 0, 0}}, Case{quarter, false, {0, 1, 0}}, Case{quarter, true, {0, 0, -1}},
                        Case{-quarter, true, {0, 0, 1}}}) {
    Vector3 v = SteeringCore::OrientationToVector(c.o, c.is3D);
    EXPECT_NEAR((v - c.v).magnitude(), 0, 1e-5f) << c.o << c.is3D;
    EXPECT_NEAR(SteeringCore::VectorToOrientation(c.v, c.is3D), c.o, 1e-5f) << c.o << c.is3D;
  }
  // A cross of size 2 reaches 1 to either side of its centre, with one line each along x, y and z
  // in that order, so the first line starts at x = 1 - 1 = 0.
  auto cross = SteeringCore::DebugCross({1, 2, 3}, 2, engine::Color(1, 0, 0), 0, true);
  EXPECT_EQ(cross[0].first, Vector3(0, 2, 3));
  EXPECT_EQ(cross[1].second, Vector3(1, 3, 3));
  EXPECT_EQ(cross[2].first, Vector3(1, 2, 2));
}

TEST_F(SteeringTest, LookingAtAnAngleOrARotationTurnsByTheFrameTimeTimesTheTurnSpeed) {
  steer->turnSpeed = 3;  // 3 / 60 of the way in one frame
  steer->LookAtDirection(90.0f);
  EXPECT_NEAR(steer->transform()->rotation().eulerAngles().z, 90 * 3 / 60.0f, 1e-3f);
  // Cleared so that the second turn also starts from zero.
  steer->transform()->SetRotation(engine::Quaternion::identity());
  steer->LookAtDirection(engine::Quaternion::Euler(0, 0, -90));
  // eulerAngles can report -4.5 degrees as 355.5; DeltaAngle folds it back to the signed angle.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0, steer->transform()->rotation().eulerAngles().z), -90 * 3 / 60.0f, 1e-3f);
}

// The second core always takes its audio source and steps; the survivors' core only without
// IsNotMyAI.
TEST(AiSteerCore, TakesItsBodyAndSourceAndAlwaysPlaysItsSteps) {
  engine::testing::Sim sim;
  AiSteer* ai = nullptr;
  SteeringBasics* quiet = nullptr;
  sim.LoadScene("Steer", [&] {
    for (int k = 0; k < 2; ++k) {
      GameObject* go = Box2D({.name = k ? "Quiet" : "Ai", .position = {5.0f * k, 0}, .body = engine::RigidbodyType2D::Dynamic});
      go->GetComponent<engine::Rigidbody2D>()->gravityScale = 0;
      go->AddComponent<engine::AudioSource>()->playOnAwake = false;
      SteeringCore* core = nullptr;
      if (k == 0) {
        core = ai = go->AddComponent<AiSteer>();
      } else {
        quiet = go->AddComponent<SteeringBasics>();
        // Set while the scene is being built, before the first frame, because the flag decides
        // whether the source is picked up at start-up.
        quiet->IsNotMyAI = true;
        core = quiet;
      }
      // Both step slots get the same clip, so whichever is played is counted under one name.
      core->Step1 = core->Step2 = std::make_shared<engine::AudioClip>(engine::AudioClip{k ? "QuietStep" : "AiStep", 0.1f});
    }
  });
  sim.Frames(1);
  ASSERT_TRUE(ai->rb && ai->Source);
  EXPECT_FALSE(quiet->Source);
  Vector3 before = ai->transform()->position();
  sim.Seconds(1);
  EXPECT_EQ(ai->transform()->position(), before);  // nothing per step of its own
  for (SteeringCore* core : {static_cast<SteeringCore*>(ai), static_cast<SteeringCore*>(quiet)}) {
    core->IsSMove = true;
    // Thirteen calls with no frame between them give one step sound, not thirteen.
    for (int i = 0; i < 13; ++i) core->Steer({1, 0, 0});
  }
  EXPECT_EQ(engine::AudioJournal::Of("AiStep").size(), 1u);
  EXPECT_TRUE(engine::AudioJournal::Of("QuietStep").empty());
}

}  // namespace
