/*
 * PassengerID on each seat is the state that counts; boarding and leaving mainly change that
 * number. Each FrameStep then makes the scene match it: occupants are attached to their seats and
 * free seats are cleaned. The server writes all ids into SeatsData, and OnSeatDataChanged turns
 * such a text back into ids by position, so the seats need the same order on every machine. The
 * server's position and rotation are also kept as sync values, which the other machines ease
 * towards.
 */
#include "survival/world/Vehicle.h"

#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/Bastio.h"
#include "survival/world/CharacterDriver.h"
#include "survival/world/CharacterMotor.h"
#include "survival/world/CharacterSystem.h"
#include "survival/world/PlayerHUDCanvas.h"
#include "survival/world/Seat.h"

using engine::Vector3;

namespace {
// Parses a whole decimal number; false for anything else.
bool ParseId(const std::string& text, int32_t& out) {
  if (text.empty()) return false;
  // A lone minus sign is refused below, as it has no digits.
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    // Checked after each digit, so a long text cannot overflow v. 2147483648 itself passes here
    // because it is valid with a minus sign; the range check after the sign refuses it without
    // one.
    if (v > 2147483648LL) return false;
  }
  if (text[0] == '-') v = -v;
  if (v > 2147483647LL || v < -2147483648LL) return false;
  out = static_cast<int32_t>(v);
  return true;
}
}  // namespace

void Vehicle::CollectSeats() {
  // A list that is already filled is kept, so repeated calls add no seat twice.
  if (Seats.empty())
    for (Seat* seat : gameObject()->GetComponentsInChildren<Seat>(true)) Seats.emplace_back(seat);
}

void Vehicle::StartStep() {
  CollectSeats();
  DamageManager::StartStep();
}

void Vehicle::OnStartClient() {
  // The seats must be known before the text is applied, or its ids would have nowhere to go.
  CollectSeats();
  if (isServer()) VehicleID = std::to_string(netId().Value);
  // Applies the text already held, so a machine that joins late sees who is seated.
  OnSeatDataChanged(SeatsData);
  DamageManager::OnStartClient();
}

void Vehicle::Pickup(CharacterSystem* character) {
  if (!character) return;
  character->gameObject()->SendMessage("PickupCarCallback", this, engine::SendMessageOptions::RequireReceiver);
}

void Vehicle::GetInTheVehicle(CharacterDriver* driver, int seatID) {
  // A seat number out of range, such as the -1 of FindOpenSeatID, is ignored.
  if (!driver || seatID < 0 || seatID >= static_cast<int>(Seats.size())) return;
  Seat* seat = Seats[seatID].get();
  if (!seat) return;
  const int32_t id = static_cast<int32_t>(driver->netId().Value);
  // One character holds one seat: a second request moves it rather than seating it twice.
  for (size_t i = 0; i < Seats.size(); ++i)
    if (static_cast<int>(i) != seatID && Seats[i] && Seats[i]->PassengerID == id) {
      Seats[i]->PassengerID = -1;
      Seats[i]->passenger = nullptr;
    }
  driver->CurrentVehicle = this;
  // Only the claim is recorded here; the next UpdatePassengerOnSeats attaches the character and
  // switches its walking off.
  seat->PassengerID = id;
  seat->passenger = driver;
}

void Vehicle::GetOutTheVehicle(CharacterDriver* driver) {
  if (!driver) return;
  const int32_t id = static_cast<int32_t>(driver->netId().Value);
  engine::Debug::Log("Get out this car " + std::to_string(id));
  for (const engine::Ref<Seat>& seat : Seats)
    if (seat && seat->PassengerID == id) {
      // The passenger reference stays, because CleanSeat needs it on the next step to tell the
      // driver it has left.
      seat->PassengerID = -1;
      break;
    }
}

int Vehicle::FindOpenSeatID() const {
  for (size_t i = 0; i < Seats.size(); ++i)
    if (Seats[i] && Seats[i]->PassengerID == -1) return static_cast<int>(i);
  return -1;
}

void Vehicle::GetInfo() {
  if (PlayerHUDCanvas* hud = Bastio::Hud.get()) hud->ShowInfo("Get in\n" + VehicleName, transform()->position());
}

void Vehicle::OnDestroyed() {
  // Occupants are detached first, so they are not destroyed along with the vehicle as its
  // children.
  for (const engine::Ref<Seat>& seat : Seats)
    if (seat) seat->CleanSeat();
}

std::string Vehicle::BuildSeatsData() const {
  std::string text;
  // Two seats with 12 in the first and nobody in the second give "12,-1,". A missing seat also
  // writes -1, so that later ids keep their places.
  for (const engine::Ref<Seat>& seat : Seats) text += std::to_string(seat ? seat->PassengerID : -1) + ",";
  return text;
}

void Vehicle::OnSeatDataChanged(std::string seatsdata) {
  SeatsData = seatsdata;
  std::vector<std::string> parts(1);
  for (char c : seatsdata) {
    if (c == ',')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  // The closing comma leaves an empty last part, so "12,-1," makes three parts for two seats. A
  // text with too few parts is ignored whole rather than applied in part.
  if (parts.size() < Seats.size()) return;
  for (size_t i = 0; i < Seats.size(); ++i) {
    int32_t id = 0;
    // A part that is no number leaves that seat's id unchanged.
    if (Seats[i] && ParseId(parts[i], id)) Seats[i]->PassengerID = id;
  }
}

void Vehicle::UpdatePassengerOnSeats() {
  // Worked out anew each step, and set by an occupant found in any seat, not just the driving one.
  hasDriver = false;
  for (const engine::Ref<Seat>& ref : Seats) {
    Seat* seat = ref.get();
    if (!seat) continue;
    if (seat->PassengerID == -1) {
      // Runs on each step while the seat is free, which also completes a leave that only reset the
      // id.
      seat->CleanSeat();
      continue;
    }
    const engine::NetworkInstanceId id(static_cast<uint32_t>(seat->PassengerID));
    const engine::NetObjectLookup* lookup = Lookup();
    // The id may belong to an object this machine does not have yet; the seat keeps it and looks
    // again on the next step.
    engine::GameObject* go = lookup ? lookup->FindLocalObject(id) : nullptr;
    if (!go) continue;
    CharacterDriver* driver = go->GetComponent<CharacterDriver>();
    if (!driver) continue;
    // Placed again on each step, so the character stays on its seat.
    driver->transform()->SetPosition(seat->transform()->position());
    driver->transform()->SetParent(seat->transform());
    driver->CurrentVehicle = this;
    driver->DrivingSeat = seat;
    seat->passenger = driver;
    if (auto* capsule = go->GetComponent<engine::CharacterController>()) capsule->SetEnabled(false);
    // A seated character does not walk: its motor would move a capsule that is off.
    if (auto* motor = go->GetComponent<CharacterMotor>()) motor->SetEnabled(false);
    hasDriver = true;
    CharacterSystem* character = go->GetComponent<CharacterSystem>();
    // A dead character gives up its seat; the next step finds -1 and CleanSeat puts it out.
    if (character && !character->IsAlive) seat->PassengerID = -1;
  }
  // Written after the loop, so a seat given up in this step is already free in the text.
  if (isServer()) SeatsData = BuildSeatsData();
}

void Vehicle::UpdateDriver() {
  for (const engine::Ref<Seat>& seat : Seats)
    if (seat && seat->IsDriver && seat->PassengerID != -1) return;
  // Control is only taken away here, when no driving seat is occupied; it is not granted here.
  incontrol = false;
}

void Vehicle::FrameStep() {
  UpdatePassengerOnSeats();
  if (isServer()) {
    // On the server the targets equal its own place, so the easing below does not move it.
    positionSync = transform()->position();
    rotationSync = transform()->rotation();
  }
  // Half the remaining gap closes each frame: 8 units off becomes 4, then 2, then 1.
  transform()->SetPosition(Vector3::Lerp(transform()->position(), positionSync, 0.5f));
  transform()->SetRotation(engine::Quaternion::Lerp(transform()->rotation(), rotationSync, 0.5f));
  UpdateDriver();
  ClampHP();
}
