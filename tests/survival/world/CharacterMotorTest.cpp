// The character motor: its speed limits, the capsule of the movement preset, walking, jumping
// and landing, the ground test of characters moved elsewhere, and the host bridge it gives the
// main camera.
#include <cmath>

#include "engine/render/Camera.h"
#include "services/Service_Zombie.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

// Records the motor's messages in the order they arrive, so a test can compare the whole sequence
// and notice an extra one.
class Listener : public Behaviour {
  ENGINE_MESSAGES(Listener, Behaviour, {"OnJump", &Listener::OnJump}, {"OnLand", &Listener::OnLand},
                  {"OnFall", &Listener::OnFall})
 public:
  std::vector<std::string> heard;
  void OnJump() { heard.push_back("jump"); }
  void OnLand() { heard.push_back("land"); }
  void OnFall() { heard.push_back("fall"); }
};

class MotorTest : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  CharacterMotor* motor = nullptr;
  Listener* listener = nullptr;

  // A bare motor on a capsule standing on ground of `groundLayer`.
  void Stand(int groundLayer = 8, bool gate = true) {
    // Camera, ground and body are authored in one step, so the motor finds the main camera and
    // something to stand on when it starts.
    sim.Author([&] {
      MainCamera();
      Ground(groundLayer);
      GameObject* go = GameObject::Create("Body");
      go->transform()->SetPosition(Vector3(0, 0.05f, 0));
      auto* capsule = go->AddComponent<CharacterController>();
      capsule->height = 1.8f;
      capsule->radius = 0.3f;
      // The centre lies at half the height of 1.8, which puts the capsule's foot at the object's
      // origin. Standing on the ground therefore reads as y = 0 in the tests.
      capsule->center = Vector3(0, 0.9f, 0);
      motor = go->AddComponent<CharacterMotor>();
      // With the gate closed the motor still tests for ground but does not move the body.
      motor->isEnabled = gate;
      listener = go->AddComponent<Listener>();
    });
  }
};

TEST_F(MotorTest, TheSpeedLimitsFormAnEllipseScaledByTheBoost) {
  Stand();
  struct Case {
    float boost;
    Vector3 direction;
    float limit;
  };
  // At boost 1 all limits are 5, so the ellipse is a circle and the diagonal gives 5 too. At boost
  // 2 the sideways limit doubles to 10, while forward and back grow eightfold to 40. A zero
  // direction has no limit to scale and gives 0.
  const Case cases[] = {{1, Vector3::forward(), 5}, {1, Vector3::back(), 5},   {1, Vector3::right(), 5},
                        {1, Vector3(1, 0, 1).normalized(), 5},                  {2, Vector3::right(), 10},
                        {2, Vector3::forward(), 40}, {2, Vector3::back(), 40}, {1, Vector3::zero(), 0}};
  for (const Case& c : cases) {
    motor->boostMults = c.boost;
    EXPECT_NEAR(motor->MaxSpeedInDirection(c.direction), c.limit, 1e-4) << c.boost;
  }
  motor->boostMults = 1;
  motor->maxBackwardsSpeed = 2;
  EXPECT_NEAR(motor->MaxSpeedInDirection(Vector3::back()), 2, 1e-4);
  EXPECT_NEAR(motor->MaxSpeedInDirection(Vector3::forward()), 5, 1e-4);
  // This fits v = sqrt(2 * height * gravity) with a gravity of 10: 2 * 1.6 * 10 = 32, about 5.66
  // units a second.
  EXPECT_NEAR(motor->CalculateJumpVerticalSpeed(1.6f), std::sqrt(32.0f), 1e-5);
}

TEST_F(MotorTest, ItWalksAtTheLimitJumpsAndLands) {
  Stand();
  sim.Seconds(0.5);
  EXPECT_TRUE(motor->grounded);
  motor->inputMoveDirection = Vector3::forward();
  // The first second is for reaching full speed. The distance is measured over the next one, where
  // 5 units must be covered.
  sim.Seconds(1);
  const float z1 = motor->transform()->position().z;
  sim.Seconds(1);
  EXPECT_NEAR(motor->transform()->position().z - z1, 5, 0.1);
  EXPECT_NEAR(motor->movement.velocity.z, 5, 0.1);
  EXPECT_NEAR(motor->transform()->position().y, 0, 0.02);

  motor->inputMoveDirection = Vector3::zero();
  motor->inputJump = true;
  sim.Frames(3);
  // Released while still in the air, so landing does not start a second jump.
  motor->inputJump = false;
  EXPECT_FALSE(motor->grounded);
  EXPECT_TRUE(motor->IsJumping());
  sim.Seconds(0.25);
  EXPECT_GT(motor->transform()->position().y, 0.5);
  sim.Seconds(1.5);
  EXPECT_TRUE(motor->grounded);
  EXPECT_FALSE(motor->IsJumping());
  EXPECT_NEAR(motor->transform()->position().y, 0, 0.02);
  // The exact list also shows that the small drop from 0.05 at the start sent no landing message,
  // and that a jump is not reported as a fall.
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"jump", "land"}));
}

TEST_F(MotorTest, TheCapsuleTakesThePresetOfTheMovementIndex) {
  Stand();
  ::MotorPreset crouch;
  crouch.Height = 1.0f;
  crouch.Center = Vector3(0, 0.5f, 0);
  crouch.Redius = 0.4f;
  // The list already holds one preset, so the new one gets index 1.
  motor->MotorPreset.push_back(crouch);
  motor->MovementIndex = 1;
  sim.Frames(2);
  EXPECT_EQ(motor->controller->height, 1.0f);
  EXPECT_EQ(motor->controller->center, Vector3(0, 0.5f, 0));
  EXPECT_EQ(motor->controller->radius, 0.4f);
  motor->MovementIndex = 5;  // no such preset: the shape stays
  sim.Frames(2);
  EXPECT_EQ(motor->controller->height, 1.0f);
}

TEST_F(MotorTest, AMotorMovedElsewhereTestsForGroundOnItsLayerOnly) {
  Stand(8, false);
  sim.Frames(3);
  EXPECT_TRUE(motor->grounded);
  motor->inputMoveDirection = Vector3::forward();
  sim.Seconds(0.5);
  EXPECT_EQ(motor->transform()->position().z, 0);  // it does not move itself
}

TEST_F(MotorTest, GroundOfAnotherLayerIsNoGroundForTheTest) {
  // Same body and same ground as in the test before; only the layer differs, so the failed ground
  // test can come from nothing else.
  Stand(0, false);
  sim.Frames(3);
  EXPECT_FALSE(motor->grounded);
}

// A fallen character's capsule is switched off: its motor moves nothing and asks nothing of it.
TEST_F(MotorTest, ASwitchedOffCapsuleIsNotMoved) {
  Stand();
  sim.Frames(3);
  // The input asks for movement before the capsule goes off, so a motor that ignored the switch
  // would either shift the body or draw the engine's warning about an inactive controller.
  motor->inputMoveDirection = Vector3::forward();
  motor->controller->SetEnabled(false);
  sim.Seconds(1);
  EXPECT_EQ(motor->transform()->position().z, 0);
  EXPECT_FALSE(sim.log().Contains("not active", LogLevel::Warning));
}

TEST_F(MotorTest, MotorsGiveTheMainCameraOneHostBridge) {
  Stand();
  sim.Author([&] {
    // With the one from Stand() three motors now share the camera, and the later ones must find
    // the existing bridge instead of adding their own.
    for (int i = 0; i < 2; ++i) GameObject::Create("More")->AddComponent<CharacterMotor>();
  });
  EXPECT_EQ(Camera::main()->gameObject()->GetComponents<Service_Zombie>().size(), 1u);
}

}  // namespace
