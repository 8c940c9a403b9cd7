#pragma once
// Marks an object.
#include "engine/scene/GameObjectCore.h"

class HomeLine : public engine::Behaviour {};
