// Fuel cans: the effect offers its fuel to the nearest car strictly within reach, measured to
// the car's place in the world; the car's tank takes what fits; the can is used from the hands.
#include <limits>

#include "tests/survival/world/SupplyKit.h"

namespace {

using namespace supply_kit;

class FuelTest : public SupplyGame {
 protected:
  // The effect's place, away from the hero.
  const Vector3 at = Vector3(20, 0.5f, 20);
  void Burst() {
    GameObject::Instantiate(sim.rt().GetTemplate("FuelBurst"), at, Quaternion::identity());
    sim.Frames(1);
  }
};

TEST_F(FuelTest, TheNearestCarStrictlyWithinReachIsServed) {
  struct Case {
    const char* what;
    std::vector<float> distances;  // of the cars along x from the effect, in scene order
    int served;                    // the car that gets the fuel, -1 none
  } cases[] = {{"the nearer of two", {1.5f, 1.0f}, 1},
               {"the first of equals", {1.0f, 1.0f}, 0},
               {"none at the reach itself", {2.0f}, -1},
               {"none at all", {}, -1}};
  for (const Case& c : cases) {
    std::vector<CarControl*> cars;
    for (float d : c.distances) cars.push_back(Car(at + Vector3(d, 0, 0)));
    sim.Frames(1);
    Burst();
    for (size_t i = 0; i < cars.size(); ++i)
      EXPECT_EQ(cars[i]->Fuel.get(), static_cast<int>(i) == c.served ? 70 : 40) << c.what << ", car " << i;
    EXPECT_EQ(GameObject::Find("FuelBurst(Clone)"), nullptr) << c.what;
    for (CarControl* car : cars) Object::Destroy(car->gameObject());
    sim.Frames(1);
  }
}

TEST_F(FuelTest, ACarUnderAnotherObjectIsMeasuredWhereItStands) {
  // Its local place lies right at the effect, but it stands far away; the other one is near.
  GameObject* trailer = GameObject::Create("Trailer");
  trailer->transform()->SetPosition(Vector3(-30, 0, -30));
  CarControl* carried = Car(Vector3(), trailer->transform());
  carried->transform()->SetLocalPosition(at);
  CarControl* near = Car(at + Vector3(1.5f, 0, 0));
  sim.Frames(1);
  Burst();
  EXPECT_EQ(carried->Fuel.get(), 40);
  EXPECT_EQ(near->Fuel.get(), 70);
}

TEST_F(FuelTest, TheTankTakesWhatFitsAndRefusesWhatIsNoFuel) {
  CarControl* car = Car(at);
  struct Case {
    float fuel, offer, after;
  } cases[] = {{40, 30, 70}, {90, 30, 100}, {100, 30, 100}, {40, 0, 40}, {40, -30, 40},
               {40, std::numeric_limits<float>::quiet_NaN(), 40}, {40, std::numeric_limits<float>::infinity(), 40}};
  for (const Case& c : cases) {
    car->Fuel = c.fuel;
    car->ApplyFuel(c.offer);
    EXPECT_EQ(car->Fuel.get(), c.after) << c.fuel << " + " << c.offer;
  }
}

TEST_F(FuelTest, ACanUsedFromTheHandsBesideACarFillsItAndIsUsedUp) {
  CarControl* car = Car(hero->transform()->position() + Vector3(1.5f, 0.8f, 1));
  FPSItemEquipment* hands = Hold(fuelCan, 2);
  ASSERT_NE(dynamic_cast<FPSItemUsing*>(hands), nullptr);
  hands->Trigger();
  sim.Frames(1);
  EXPECT_EQ(car->Fuel.get(), 70);
  EXPECT_EQ(inv->GetItemNum(fuelCan), 1);
  // Away from the car the can still goes, and the car gets nothing.
  car->transform()->SetPosition(hero->transform()->position() + Vector3(10, 0.8f, 0));
  hands->OnTriggerRelease();
  sim.Seconds(0.2);
  hands->Trigger();
  sim.Frames(1);
  EXPECT_EQ(car->Fuel.get(), 70);
  EXPECT_EQ(inv->GetItemNum(fuelCan), 0);
}

}  // namespace
