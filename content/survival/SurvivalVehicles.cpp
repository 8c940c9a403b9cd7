/*
 * Builds the cars, ladders, placing areas and loose items that map entries ask for, and fits a
 * player character with its first-person rig. Each builder turns one map entry into an object
 * whose parts are linked on the spot, with defaults for values the entry leaves out. Two probe
 * behaviours, one put on each car and one with a map kind of its own, write trace lines while
 * tracing is on and change nothing in the game. Loot is copied from a catalogue template, which
 * must be defined before the map is built.
 */
#include "content/survival/SurvivalVehicles.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Trace.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "content/survival/ProbeMarker.h"
#include "content/survival/SurvivalItems.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/PlayerManager.h"
#include "survival/world/AntiRoll.h"
#include "survival/world/CharacterInventory.h"
#include "survival/world/FPSWeaponEquipment.h"
#include "survival/world/Car.h"
#include "survival/world/CarControl.h"
#include "survival/world/CarDamage.h"
#include "survival/world/CharacterDriver.h"
#include "survival/world/FPSCamera.h"
#include "survival/world/FPSController.h"
#include "survival/world/FPSRayActive.h"
#include "survival/world/ItemSticker.h"
#include "survival/world/Ladder.h"
#include "survival/world/ObjectPlacing.h"
#include "survival/world/ItemData.h"
#include "survival/world/PlacingArea.h"
#include "survival/world/PlayerView.h"
#include "survival/world/Seat.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;
using kit::MapEntry;

// Keeps two decimals for the trace: 3.14159 becomes 314.159, then 314, then 3.14. Working in
// double keeps float noise out of the result.
double Rounded(float v) { return std::round(static_cast<double>(v) * 100) / 100; }

// Traces every car once a second for scripted runs: its place, speed and whether it has a driver.
class SurvivalCarProbe : public engine::Behaviour {
 public:
  void Update() override {
    if (!engine::Trace::Enabled() || engine::Time::time() - lastTime < 1) return;
    // Set before the components are checked, so an object without them is looked at again a second
    // later and not on every frame.
    lastTime = engine::Time::time();
    Car* car = GetComponent<Car>();
    CarControl* control = GetComponent<CarControl>();
    if (!car || !control) return;
    const Vector3 p = transform()->position();
    engine::TraceEvent e("car");
    e.Str("name", car->VehicleName).Num("x", Rounded(p.x)).Num("z", Rounded(p.z)).Num("speed", Rounded(control->Speed));
    e.Bool("driver", car->hasDriver).Str("seats", car->SeatsData.get()).Num("fuel", Rounded(control->Fuel.get()));
    engine::Trace::Emit(e);
  }

 private:
  float lastTime = 0;
};

// Traces what the local player holds in first person whenever its loaded bullets change and
// once a second: the item's id, the loaded bullets, the ammunition left and whether it reloads.
class SurvivalHandsProbe : public engine::Behaviour {
 public:
  void Update() override {
    if (!engine::Trace::Enabled()) return;
    CharacterInventory* inventory = PlayerManager::PlayingInventory();
    // Either pointer may be null: no playing character means no inventory, and empty hands mean no
    // equipment.
    FPSItemEquipment* held = inventory ? inventory->FPSEquipment.get() : nullptr;
    auto* gun = dynamic_cast<FPSWeaponEquipment*>(held);
    // -1 stands for "no gun in hand", which keeps it apart from a gun with 0 bullets loaded.
    const int ammo = gun ? gun->Ammo : -1;
    std::vector<ObjectPlacing*> placed;
    // Objects with an empty ItemID are left out of the count. The scan runs on each frame while
    // tracing is on, since a changed count is itself a reason to trace.
    for (ObjectPlacing* p : GameObject::FindObjectsOfType<ObjectPlacing>())
      if (!p->ItemID.get().empty()) placed.push_back(p);
    // A line is due when the bullets change, when the number of placed objects changes, or when a
    // second has passed since the last line.
    if (ammo == lastAmmo && placed.size() == lastPlaced && engine::Time::time() - lastTime < 1) return;
    lastAmmo = ammo;
    lastPlaced = placed.size();
    lastTime = engine::Time::time();
    engine::TraceEvent e("hands");
    e.Str("item", held ? held->ItemID : std::string()).Int("ammo", ammo);
    if (gun) e.Int("have", gun->AmmoHave).Bool("reloading", gun->reloading);
    // A held item implies an inventory, because it was read from one above, so no second null
    // check is needed.
    if (held) e.Int("count", inventory->GetItemNumByIndex(held->ItemIndex));
    e.Int("placed", static_cast<int>(placed.size()));
    if (!placed.empty()) {
      // This is the last object in the order of the search, which need not be the one placed most
      // recently.
      const Vector3 at = placed.back()->transform()->position();
      e.Str("last", placed.back()->ItemID.get()).Num("x", Rounded(at.x)).Num("y", Rounded(at.y)).Num("z", Rounded(at.z));
    }
    engine::Trace::Emit(e);
  }

 private:
  size_t lastPlaced = 0;
  // Differs from the -1 of empty hands, so the first update with tracing on writes a line even
  // when nothing is held.
  int lastAmmo = -2;
  float lastTime = 0;
};

// Assembles the car from the root outwards. The order matters: seats and bumper point back to the
// Car component, and the anti-roll bars need the wheels to exist.
GameObject* BuildCar(const MapEntry& e, engine::Transform* parent) {
  GameObject* go = kit::Marker(e.name, e.position, parent, e.tag, e.rotation);
  go->AddComponent<engine::NetworkIdentity>();
  auto* body = go->AddComponent<engine::Rigidbody>();
  body->mass = e.FloatOr("mass", 1000);
  auto* shell = go->AddComponent<engine::BoxCollider>();
  shell->size = Vector3(2, 1.6f, 4);
  shell->center = Vector3(0, 0.4f, 0);
  go->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* car = go->AddComponent<Car>();
  car->VehicleName = e.TextOr("title", "Car");
  car->DestroyOnDead = false;
  auto* control = go->AddComponent<CarControl>();
  control->GearRatio = {3.5f, 2.2f, 1.5f, 1.1f};
  // Torque, top speed and tank size fall back to the component's own defaults when the entry does
  // not give them.
  control->EngineTorque = e.FloatOr("torque", control->EngineTorque);
  control->maxSpeed = e.FloatOr("maxspeed", control->maxSpeed);
  control->FuelMax = e.FloatOr("tank", control->FuelMax);
  // Read after the tank size, because a car without a "fuel" value starts full: with tank=80 and
  // no fuel it gets 80.
  control->Fuel = e.FloatOr("fuel", control->FuelMax);
  control->COM = kit::Marker("COM", Vector3(0, -0.2f, 0), go->transform())->transform();
  const Vector3 seats[] = {{-0.45f, 0.3f, 0}, {0.45f, 0.3f, 0}};
  for (int i = 0; i < 2; ++i) {
    GameObject* s = kit::Marker("Seat" + std::to_string(i + 1), seats[i], go->transform());
    auto* seat = s->AddComponent<Seat>();
    seat->SeatID = "S" + std::to_string(i + 1);
    // The first seat, on the left at x -0.45, is the driver's. The second one carries a passenger.
    seat->IsDriver = i == 0;
    seat->VehicleRoot = car;
  }
  // The three arrays run in step: front left, front right, rear left, rear right. Reordering one
  // means reordering the others, and the axle loop below counts on the order too.
  engine::Ref<engine::WheelCollider>* wheels[] = {&control->Wheel_FL, &control->Wheel_FR, &control->Wheel_RL,
                                                  &control->Wheel_RR};
  const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  const Vector3 places[] = {{-0.9f, -0.2f, 1.3f}, {0.9f, -0.2f, 1.3f}, {-0.9f, -0.2f, -1.3f}, {0.9f, -0.2f, -1.3f}};
  for (int i = 0; i < 4; ++i) {
    auto* wheel = kit::Marker(names[i], places[i], go->transform())->AddComponent<engine::WheelCollider>();
    wheel->radius = 0.4f;
    *wheels[i] = wheel;
  }
  // One bar for each axle: axle 0 takes wheels 0 and 1, axle 1 takes wheels 2 and 3.
  for (int axle = 0; axle < 2; ++axle) {
    auto* bar = go->AddComponent<AntiRoll>();
    bar->WheelL = *wheels[axle * 2];
    bar->WheelR = *wheels[axle * 2 + 1];
  }
  kit::BoxDef bumper;
  bumper.name = "Bumper";
  // Centred at z 2.2 with a depth of 0.5, the trigger spans 1.95 to 2.45. The shell ends at 2, so
  // the bumper meets things ahead of it.
  bumper.position = Vector3(0, 0.3f, 2.2f);
  bumper.size = Vector3(2, 1, 0.5f);
  bumper.trigger = true;
  bumper.parent = go->transform();
  GameObject* front = kit::Box(bumper);
  auto* crash = front->AddComponent<CarDamage>();
  // The damage is kept in one byte, so the map's value has to stay within 0 to 255.
  crash->ClashDamage = static_cast<uint8_t>(e.IntOr("clashdamage", 5));
  crash->Root = car;
  go->AddComponent<SurvivalCarProbe>();
  return go;
}

GameObject* BuildLadder(const MapEntry& e, engine::Transform* parent) {
  kit::BoxDef def = kit::ToBoxDef(e, parent);
  // A ladder is a trigger whatever the entry says, so that a character can move into it.
  def.trigger = true;
  GameObject* go = kit::Box(def);
  go->AddComponent<Ladder>();
  return go;
}

GameObject* BuildPlacingArea(const MapEntry& e, engine::Transform* parent) {
  GameObject* go = kit::Box(kit::ToBoxDef(e, parent));
  auto* area = go->AddComponent<PlacingArea>();
  area->Snap = e.BoolOr("snap", false);
  area->KeyPair.clear();
  std::string key;
  // The added comma closes the last key: "wall,floor" becomes "wall,floor," and yields two keys.
  // Spaces are kept as part of a key, and an entry without keys yields a single empty one.
  for (char c : e.TextOr("keys", "") + ",") {
    if (c != ',') {
      key += c;
      continue;
    }
    area->KeyPair.push_back(key);
    key.clear();
  }
  return go;
}

}  // namespace

// Call this once for each character: apart from the ray tool, the parts are added without looking
// for existing ones. The equipment stickers must already be there to be moved onto the rig.
void AddSurvivalFirstPerson(GameObject* character) {
  if (!character->GetComponent<FPSRayActive>()) character->AddComponent<FPSRayActive>();
  character->AddComponent<CharacterDriver>();
  GameObject* rigObject = kit::Marker("FPSCamera", Vector3(0, 1.5f, 0), character->transform());
  auto* rig = rigObject->AddComponent<FPSCamera>();
  GameObject* eyes = kit::Marker("Camera", Vector3(), rigObject->transform());
  auto* camera = eyes->AddComponent<engine::Camera>();
  camera->SetEnabled(false);  // the scene's main camera shows the world headless
  rig->MainCamera = camera;
  rig->RayPointer = kit::Marker("RayPointer", Vector3(), rigObject->transform())->transform();
  // The first-person equipment point rides on the rig, in front of the eyes.
  for (ItemSticker* sticker : character->GetComponentsInChildren<ItemSticker>(true))
    if (sticker->equipType == EquipType::FPSItemView) {
      // The local position is set after the change of parent, so the offset counts from the rig:
      // 0.2 to the right and 0.4 ahead.
      sticker->transform()->SetParent(rigObject->transform(), false);
      sticker->transform()->SetLocalPosition(Vector3(0.2f, 0, 0.4f));
      rig->FPSItemView = sticker;
    }
  auto* view = character->AddComponent<PlayerView>();
  view->FPSCamera = rig;
  // The headless body ("Body") is no model: it stays active for what looks for it.
  if (auto* fps = character->GetComponent<FPSController>()) fps->PlayerView = view;
}

void AddSurvivalVehicleKinds(kit::MapBuilder& builder) {
  builder.On("loot", [](const MapEntry& e, engine::Transform* p) {
    GameObject* found = engine::Runtime::Current().GetTemplate(SurvivalItemTemplate(e.Text("item")));
    if (!found) {
      // An unknown item is reported and replaced by a bare marker, so the map still gets an object
      // for the entry.
      e.Error("no such item");
      return kit::Marker(e.name, e.position, p, e.tag);
    }
    GameObject* go = GameObject::Instantiate(found, e.position, engine::Quaternion::identity());
    go->name = e.name;
    if (p) go->transform()->SetParent(p, true);
    // The template must carry an ItemData, as the amount is written straight into it. An entry
    // without "count" gives 1.
    go->GetComponent<ItemData>()->Quantity = e.IntOr("count", 1);
    return go;
  });
  builder.On("car", BuildCar).On("ladder", BuildLadder).On("placingarea", BuildPlacingArea);
  builder.On("handsprobe", ProbeMarker<SurvivalHandsProbe>);
}

}  // namespace content
