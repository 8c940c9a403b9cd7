#pragma once
// The survival vehicles and first-person parts as content: the first-person rig, view and driver
// of a player character, and the map kinds "car" (a drivable two-seater), "ladder" and
// "placingarea" of the survival worlds.
#include "content/kit/Kit.h"
#include "engine/scene/GameObject.h"

namespace content {

// The ray tool, driver, view and first-person camera rig (with its aiming point and the
// first-person equipment point) of a player character being authored.
void AddSurvivalFirstPerson(engine::GameObject* character);
void AddSurvivalVehicleKinds(kit::MapBuilder& builder);

}  // namespace content
