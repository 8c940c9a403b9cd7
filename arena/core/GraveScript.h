#pragma once
// Marks a grave object of a battle scene.
#include "engine/scene/Component.h"

class GraveScript : public engine::Behaviour {};
