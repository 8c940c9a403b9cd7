#pragma once
// Marks an object.
#include "engine/scene/GameObject.h"

class HomeLine : public engine::Behaviour {};
