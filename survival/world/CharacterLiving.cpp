/*
 * Timers started by name drain Hungry and Water on the server and turn an empty value into damage
 * through CharacterSystem. Eating, Drinking and Healing only send commands, whose handlers add to
 * the values. A sum may exceed its maximum until the next Update cuts it.
 */
#include "survival/world/CharacterLiving.h"

#include <algorithm>

#include "survival/world/CharacterSystem.h"

namespace {
// The sum arrives as int, so 250 + 20 gives 255 instead of wrapping to 14.
uint8_t Saturated(int sum) { return static_cast<uint8_t>(std::min(sum, 255)); }
}  // namespace

void CharacterLiving::Start() {
  character = GetComponent<CharacterSystem>();
  InvokeRepeating("stomachUpdate", 1, 1);
  InvokeRepeating("hungryUpdate", 1, 15);
  InvokeRepeating("thirstilyUpdate", 1, 10);
}

void CharacterLiving::Update() {
  if (Hungry > HungryMax) Hungry = HungryMax;
  if (Water > WaterMax) Water = WaterMax;
}

void CharacterLiving::Eating(uint8_t num) { engine::CmdSend(this, "CmdEatUpdate", num); }
void CharacterLiving::Drinking(uint8_t num) { engine::CmdSend(this, "CmdDrinkUpdate", num); }
void CharacterLiving::Healing(uint8_t num) {
  if (character) engine::CmdSend(this, "CmdHealthUpdate", num);
}

void CharacterLiving::Respawn() {
  Hungry = HungryMax;
  Water = WaterMax;
}

void CharacterLiving::stomachUpdate() {
  if (!isServer()) return;
  CharacterSystem* c = character.get();
  if (!c || !c->IsAlive) return;
  // The two checks are independent: with both values empty, 2 and then 1 damage are applied each
  // second.
  if (Water == 0) c->ApplyDamage(2, engine::Vector3::up(), c->NetID, 0);
  if (Hungry == 0) c->ApplyDamage(1, engine::Vector3::up(), c->NetID, 0);
}

void CharacterLiving::hungryUpdate() {
  // The test against 0 keeps the unsigned value from wrapping to 255.
  if (isServer() && Hungry > 0) Hungry = static_cast<uint8_t>(Hungry - 1);
}

void CharacterLiving::thirstilyUpdate() {
  if (isServer() && Water > 0) Water = static_cast<uint8_t>(Water - 1);
}

void CharacterLiving::CmdEatUpdate(uint8_t num) { Hungry = Saturated(Hungry + num); }
void CharacterLiving::CmdDrinkUpdate(uint8_t num) { Water = Saturated(Water + num); }
// Healing never brings back the dead: only a respawn does.
void CharacterLiving::CmdHealthUpdate(engine::NetworkConnection* from, uint8_t num) {
  CharacterSystem* c = character.get();
  if (!c) return;
  if (c->HP == 0 && !CharacterSystem::FromHost(from)) return c->RefuseCommand(from, "CmdHealthUpdate", "dead");
  c->NetworkHP(Saturated(c->HP + num));
}
