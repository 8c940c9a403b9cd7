// Cars in a hosted game: getting in through the interaction, the seats text on every machine,
// driving through the first-person controls, leaving, dying at the wheel, and the car control's
// gear, torque and brake rules and its crash damage.
#include "engine/net/NetworkClient.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/GameObject.h"
#include "survival/world/Car.h"
#include "survival/world/CarControl.h"
#include "survival/world/CarDamage.h"
#include "survival/world/CharacterDriver.h"
#include "survival/world/DamagePackage.h"
#include "survival/world/Seat.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

// A two-seater (driver first) with four wheels and a crash trigger at its front.
void BuildCar(bool withCar) {
  GameObject* go = GameObject::Create("Car");
  go->AddComponent<NetworkIdentity>();
  auto* body = go->AddComponent<Rigidbody>();
  body->mass = 1000;
  go->AddComponent<BoxCollider>()->size = Vector3(2, 0.6f, 4);
  go->AddComponent<AudioSource>();
  Car* car = nullptr;
  // The flag separates the two templates. Without the Car component and the bumper, only the
  // CarControl is left to act on the wheels, and a test can feed it input directly.
  if (withCar) {
    car = go->AddComponent<Car>();
    car->VehicleName = "Jeep";
    car->DestroyOnDead = false;
  }
  auto* control = go->AddComponent<CarControl>();
  control->GearRatio = {4, 2, 1};
  const char* seatNames[] = {"Driver", "Passenger"};
  // Nothing here hands the seats to the car. It ends up with both in its Seats list, and the tests
  // rely on the driver being at index 0 and the passenger at 1.
  for (int i = 0; i < 2; ++i) {
    GameObject* s = GameObject::Create(seatNames[i], go->transform());
    s->transform()->SetLocalPosition(Vector3(i == 0 ? -0.5f : 0.5f, 0.5f, 0));
    auto* seat = s->AddComponent<Seat>();
    seat->SeatID = "S" + std::to_string(i + 1);
    seat->IsDriver = i == 0;
  }
  // Pointers to the control's four wheel fields let one loop fill them. Their order must match the
  // places below: front left, front right, rear left, rear right, with negative x on the left and
  // positive z in front.
  engine::Ref<WheelCollider>* wheels[] = {&control->Wheel_FL, &control->Wheel_FR, &control->Wheel_RL, &control->Wheel_RR};
  const Vector3 places[] = {{-1, 0, 1.5f}, {1, 0, 1.5f}, {-1, 0, -1.5f}, {1, 0, -1.5f}};
  for (int i = 0; i < 4; ++i) {
    GameObject* w = GameObject::Create("Wheel" + std::to_string(i), go->transform());
    w->transform()->SetLocalPosition(places[i]);
    *wheels[i] = w->AddComponent<WheelCollider>();
  }
  if (car) {
    GameObject* bumper = GameObject::Create("Bumper", go->transform());
    // The body is 4 long, so its front face is at z = 2. The trigger, 0.5 deep and centred on 2.2,
    // reaches to 2.45 and so meets a person before the body does.
    bumper->transform()->SetLocalPosition(Vector3(0, 0, 2.2f));
    auto* trigger = bumper->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = Vector3(2, 1, 0.5f);
    auto* damage = bumper->AddComponent<CarDamage>();
    // Damage for each unit of speed: a crash at 10 gives 50.
    damage->ClashDamage = 5;
    damage->Root = car;
  }
}

// Each test starts in a hosted game with the hero on foot and a live car 3 units to the side,
// close enough to get in.
class VehicleTest : public SurvivalGame {
 protected:
  CharacterSystem* hero = nullptr;
  CharacterDriver* driver = nullptr;
  GameObject* carObject = nullptr;
  Car* car = nullptr;

  void SetUp() override {
    SurvivalGame::SetUp();
    sim.rt().DefineTemplate("Car", [] { BuildCar(true); });
    sim.rt().DefineTemplate("Chassis", [] { BuildCar(false); });
    sim.Frames(1);
    Bastio::characterManager->SelectCreateCharacter(0);
    ASSERT_TRUE(Bastio::characterManager->CreateCharacter("Ana"));
    GameNetwork* network = Bastio::gameNetwork.get();
    // Both templates are listed as spawnable before the host starts. A second client needs the
    // list to build its own copy of a car.
    network->spawnPrefabs.push_back(sim.rt().GetTemplate("Car"));
    network->spawnPrefabs.push_back(sim.rt().GetTemplate("Chassis"));
    network->onlineScene = "Land";
    network->StartHost(ConnectionConfig{}, 3);
    // Gives the host time to load the online scene and bring in the player; the check on hero
    // below fails if that has not happened.
    sim.Seconds(1.5);
    hero = Playing();
    ASSERT_NE(hero, nullptr);
    driver = hero->GetComponent<CharacterDriver>();
    ASSERT_NE(driver, nullptr);
    carObject = Spawn("Car", hero->transform()->position() + Vector3(3, 0.8f, 0));
    car = carObject->GetComponent<Car>();
    // One frame lets the new car start up, so its seats and its seats text are ready for the test.
    sim.Frames(1);
  }
  GameObject* Spawn(const char* name, const Vector3& at) {
    GameObject* go = GameObject::Instantiate(sim.rt().GetTemplate(name), at, Quaternion::identity());
    EXPECT_TRUE(NetworkServer::Spawn(go));
    return go;
  }
  // Seats hold signed ids because -1 marks an empty one, hence the cast from the network id.
  int32_t HeroId() const { return static_cast<int32_t>(hero->netId().Value); }
  Seat* SeatAt(int i) const { return car->Seats[i].get(); }
};

TEST_F(VehicleTest, TheSeatsTextListsEverySeatAndAppliesOnlyWhenComplete) {
  ASSERT_EQ(car->Seats.size(), 2u);
  // Every seat writes its id followed by a comma, the last one too: two empty seats give "-1,-1,".
  EXPECT_EQ(car->SeatsData.get(), "-1,-1,");
  EXPECT_EQ(car->VehicleID.get(), std::to_string(car->netId().Value));

  car->OnSeatDataChanged("7,x,");  // a part that is not a number leaves its seat alone
  EXPECT_EQ(SeatAt(0)->PassengerID, 7);
  EXPECT_EQ(SeatAt(1)->PassengerID, -1);
  car->OnSeatDataChanged("9");  // fewer parts than seats: stored, not applied
  EXPECT_EQ(car->SeatsData.get(), "9");
  EXPECT_EQ(SeatAt(0)->PassengerID, 7);
  // The text is built from the seats themselves, not from the stored text, which is still "9"
  // here.
  EXPECT_EQ(car->BuildSeatsData(), "7,-1,");
}

TEST_F(VehicleTest, GettingInSeatsTheCharacterOnEveryMachineAndLeavingFreesTheSeat) {
  // A second client in the same process holds its own copies of the networked objects, so the test
  // can see what really travels from the server.
  NetworkClient* other = NetworkServer::ConnectInProcessClient();
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->Ready());
  sim.Frames(1);

  car->Pickup(hero);  // the interaction with the car
  EXPECT_TRUE(sim.log().Contains("Found a car netID(" + std::to_string(car->netId().Value) +
                                 ") callback : Find open seat = 0"));
  // On the host the seat is taken within the Pickup call. The shared text follows on the next
  // frame, and the character is attached by then.
  EXPECT_EQ(SeatAt(0)->PassengerID, HeroId());
  sim.Frames(1);
  EXPECT_EQ(car->SeatsData.get(), std::to_string(HeroId()) + ",-1,");
  EXPECT_EQ(hero->transform()->parent(), SeatAt(0)->transform());
  EXPECT_FALSE(hero->controller->enabled());
  EXPECT_EQ(driver->DrivingSeat.get(), SeatAt(0));
  EXPECT_TRUE(car->hasDriver);
  // The client needs one more frame to receive the text and fill the seat of its copy.
  sim.Frames(1);
  GameObject* copy = other->FindLocalObject(car->netId());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Car>()->Seats[0]->PassengerID, HeroId());

  // A second request while seated changes nothing.
  car->Pickup(hero);
  EXPECT_EQ(SeatAt(1)->PassengerID, -1);

  // The controls now drive the car: the input reaches the car control and starts the engine.
  hero->GetComponent<FPSController>()->MoveCommand(Vector3(0.5f, 0, 1), false);
  EXPECT_TRUE(car->incontrol);
  // The move's x becomes the steering and its z the throttle, stored as the y of the 2D input:
  // (0.5, 0, 1) turns into (0.5, 1).
  EXPECT_EQ(car->inputTemp, Vector2(0.5f, 1));
  sim.Frames(1);
  CarControl* control = carObject->GetComponent<CarControl>();
  EXPECT_TRUE(control->IsEngineStarted);
  EXPECT_FLOAT_EQ(control->steerAngleTemp.get(), 5);

  hero->GetComponent<FPSController>()->OutVehicle();
  EXPECT_TRUE(sim.log().Contains("Get out this car " + std::to_string(HeroId())));
  // The host detaches the character at once, before the seats text has changed.
  EXPECT_EQ(hero->transform()->parent(), nullptr);
  EXPECT_TRUE(hero->controller->enabled());
  EXPECT_EQ(driver->CurrentVehicle.get(), nullptr);
  // One frame for the car to write the new text and notice that the driver is gone, one for the
  // client's copy to follow.
  sim.Frames(2);
  EXPECT_EQ(car->SeatsData.get(), "-1,-1,");
  EXPECT_FALSE(car->hasDriver);
  EXPECT_FALSE(car->incontrol);
  EXPECT_FALSE(control->IsEngineStarted);
  EXPECT_EQ(copy->GetComponent<Car>()->Seats[0]->PassengerID, -1);
}

TEST_F(VehicleTest, AFullOrFarCarSeatsNobody) {
  // Ids that belong to no character will do: any value other than -1 makes a seat taken.
  SeatAt(0)->PassengerID = 900;
  SeatAt(1)->PassengerID = 901;
  car->Pickup(hero);
  EXPECT_TRUE(sim.log().Contains("Find open seat = -1"));
  EXPECT_EQ(driver->CurrentVehicle.get(), nullptr);
  EXPECT_EQ(SeatAt(0)->PassengerID, 900);

  SeatAt(0)->PassengerID = SeatAt(1)->PassengerID = -1;
  // The seats are free again, so distance alone causes this refusal: 20 units away instead of the
  // usual 3.
  carObject->transform()->SetPosition(hero->transform()->position() + Vector3(20, 0.8f, 0));
  car->Pickup(hero);
  EXPECT_TRUE(sim.log().Contains("CmdRequstToGetCar refused", LogLevel::Warning));
  EXPECT_EQ(SeatAt(0)->PassengerID, -1);
}

TEST_F(VehicleTest, ADriverWhoDiesIsPutOutOnTheNextFrame) {
  car->Pickup(hero);
  sim.Frames(1);
  ASSERT_EQ(hero->transform()->parent(), SeatAt(0)->transform());
  hero->DoApplyDamage(250, Vector3::forward(), -1, 0);
  ASSERT_FALSE(hero->IsAlive);
  // The seat is freed first and the character detached after it, so the test looks at the text
  // after one frame and at the parent after two.
  sim.Frames(1);
  EXPECT_EQ(car->SeatsData.get(), "-1,-1,");
  sim.Frames(1);
  EXPECT_EQ(hero->transform()->parent(), nullptr);
  EXPECT_EQ(driver->CurrentVehicle.get(), nullptr);
}

TEST_F(VehicleTest, DestroyingTheCarPutsEveryoneOut) {
  car->Pickup(hero);
  sim.Frames(1);
  ASSERT_EQ(hero->transform()->parent(), SeatAt(0)->transform());
  hero->transform()->SetParent(nullptr);  // keep the character when the car goes
  // The handler is called directly. The car object still exists, so this tests only that its
  // passengers are let go.
  car->OnDestroyed();
  EXPECT_EQ(driver->CurrentVehicle.get(), nullptr);
  EXPECT_TRUE(hero->controller->enabled());
}

// ShiftGear is a static function of its arguments, so this test needs no game.
TEST(CarGears, ShiftUpAndDownByTheFrontLeftWheel) {
  const std::vector<float> ratios = {4, 2, 1};
  // The engine speed decides whether to shift, and wheel speed times ratio decides where to. At
  // 3000 or more the first gear that falls below 3000 wins: for a wheel at 2000 that is 4x2000 =
  // 8000, 2x2000 = 4000, 1x2000 = 2000, so gear 2. Below 1000 the search runs down from the top
  // for a result above 1000: for a wheel at 400 that is 400, 800, 1600, so gear 0.
  struct Case {
    int gear;
    float engine, wheel;
    int expected;
  } cases[] = {
      {0, 3200, 800, 1},   // 4x800 too fast, 2x800 fits under 3000
      {0, 3000, 2000, 2},  // only the top gear keeps it under 3000
      {1, 3000, 4000, 1},  // no gear fits: the gear stays
      {2, 900, 600, 1},    // down: the highest gear that keeps it above 1000
      {2, 900, 400, 0},
      {2, 500, 100, 2},    // no gear above 1000: stays
      {1, 2000, 500, 1},   // between the limits: no shift
  };
  for (const Case& c : cases)
    EXPECT_EQ(CarControl::ShiftGear(ratios, c.gear, c.engine, c.wheel, 1000, 3000), c.expected)
        << "gear " << c.gear << " engine " << c.engine << " wheel " << c.wheel;
  // With no ratios the gear comes back unchanged, even though 5000 calls for a shift and index 3
  // has no entry.
  EXPECT_EQ(CarControl::ShiftGear({}, 3, 5000, 100, 1000, 3000), 3);
}

TEST_F(VehicleTest, TorqueGoesToTheDrivenWheelsAndAParkedCarHoldsStill) {
  GameObject* go = Spawn("Chassis", hero->transform()->position() + Vector3(-6, 0.8f, 0));
  CarControl* control = go->GetComponent<CarControl>();
  sim.Frames(1);
  // The same order as the columns of the expected torques below: front left, front right, rear
  // left, rear right.
  WheelCollider* wheels[] = {control->Wheel_FL.get(), control->Wheel_FR.get(), control->Wheel_RL.get(),
                             control->Wheel_RR.get()};
  auto torques = [&] {
    std::vector<float> t;
    for (WheelCollider* w : wheels) t.push_back(w->motorTorque);
    return t;
  };
  // Engine off: no torque, the rear pair braked.
  control->Controller(Vector2(0, 1), false);
  sim.Frames(1);
  EXPECT_EQ(torques(), std::vector<float>(4, 0));
  EXPECT_EQ(wheels[2]->brakeTorque, 1000);
  EXPECT_EQ(wheels[3]->brakeTorque, 1000);

  struct Case {
    // The type only selects which wheels are driven. Each driven wheel gets the full 150, so
    // four-wheel drive does not share it out.
    MortorType type;
    std::vector<float> expected;
  } cases[] = {{MortorType::Rear, {0, 0, 150, 150}},
               {MortorType::Front, {150, 150, 0, 0}},
               {MortorType::FourWheel, {150, 150, 150, 150}}};
  control->StartEngine(true);
  for (const Case& c : cases) {
    control->Type = c.type;
    // The torque depends on the gear's ratio and the control may shift by itself, so every case
    // starts again from first gear.
    control->CurrentGear = 0;
    // The control clears its input on every frame, so each case has to send the throttle again.
    control->Controller(Vector2(0, 1), false);
    sim.Frames(1);
    EXPECT_EQ(torques(), c.expected) << static_cast<int>(c.type);
    EXPECT_EQ(wheels[2]->brakeTorque, 0);
    EXPECT_EQ(control->inputAxis, Vector2());  // the driver must keep sending
  }
  // Released controls roll with no torque; braking holds the rear pair.
  sim.Frames(1);
  EXPECT_EQ(torques(), std::vector<float>(4, 0));
  control->Controller(Vector2(0, 0), true);
  sim.Frames(1);
  EXPECT_EQ(wheels[2]->brakeTorque, 1000);
  // A gear without a usable ratio gives no torque.
  control->CurrentGear = 7;
  // Index 7 is past the three ratios. The engine runs, the throttle is full and the brake is off,
  // so the zero torque comes from the gear alone.
  control->Controller(Vector2(0, 1), false);
  sim.Frames(1);
  EXPECT_EQ(torques(), std::vector<float>(4, 0));
}

TEST_F(VehicleTest, AboveTopSpeedTheMotorIsCut) {
  GameObject* go = Spawn("Chassis", hero->transform()->position() + Vector3(-6, 3, 0));
  CarControl* control = go->GetComponent<CarControl>();
  sim.Frames(1);
  control->StartEngine(true);
  go->GetComponent<Rigidbody>()->SetVelocity(Vector3(0, 0, 45));  // 162 km/h
  control->Controller(Vector2(0, 1), false);
  sim.Frames(1);
  // Speed is in km/h: 45 m/s x 3.6 = 162. The margin down to 150 allows for what the body loses
  // during the frame.
  EXPECT_GT(control->Speed, 150);
  EXPECT_EQ(control->Wheel_RL->motorTorque, 0);
}

TEST_F(VehicleTest, ACrashHurtsByTheCarsSpeedAndCarriesTheDriversId) {
  CarDamage* bumper = carObject->GetComponentInChildren<CarDamage>();
  ASSERT_NE(bumper, nullptr);
  DamagePackage pack = bumper->Crash(Vector3(0, 0, 10));
  EXPECT_EQ(pack.Damage, 50);
  EXPECT_EQ(pack.Team, 3);
  // No one is at the wheel yet, so the package carries the id of an empty seat.
  EXPECT_EQ(pack.ID, -1);
  // The push is twice the car's velocity, while the normal below is only its direction with length
  // 1.
  EXPECT_EQ(pack.Direction, Vector3(0, 0, 20));
  EXPECT_EQ(pack.Normal, Vector3(0, 0, 1));
  EXPECT_EQ(bumper->Crash(Vector3(0, 0, 60)).Damage, 255);  // saturates at one byte
  car->Pickup(hero);
  // The driver's id is looked up at the moment of the crash: no frame has passed since the hero
  // got in.
  EXPECT_EQ(bumper->Crash(Vector3(0, 0, 1)).ID, HeroId());
}

TEST_F(VehicleTest, RunningIntoAPersonHurtsIt) {
  // A second character stands in front of the car; the car rushes at it.
  GameObject* victim = GameObject::Instantiate(sim.rt().GetTemplate("Hero"),
                                               carObject->transform()->position() + Vector3(0, -0.8f, 4),
                                               Quaternion::identity());
  ASSERT_TRUE(NetworkServer::Spawn(victim));
  auto* person = victim->GetComponent<CharacterSystem>();
  // With its motor off the victim does not move by itself, so it stays in the car's path.
  person->Motor->SetEnabled(false);
  sim.Frames(1);
  const uint8_t before = person->HP;
  auto* body = carObject->GetComponent<Rigidbody>();
  // The velocity is set anew on each frame so that friction cannot stop the car. The bumper has at
  // most about 1.55 units to go, some 0.2 s at speed 8. The loop ends at the first loss of health,
  // and the limit of 30 frames keeps a miss from running for ever.
  for (int i = 0; i < 30 && person->HP == before; ++i) {
    body->SetVelocity(Vector3(0, 0, 8));
    sim.Frames(1);
  }
  EXPECT_LT(person->HP.get(), before);
}

}  // namespace
