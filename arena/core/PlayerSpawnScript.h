#pragma once
// Marks the player's starting point; no run-time behaviour.
#include "engine/scene/Component.h"

class PlayerSpawnScript : public engine::Behaviour {};
