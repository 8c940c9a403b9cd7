#pragma once
// Kept in engine/core so physics and rendering share one definition.
#include "engine/core/Bounds.h"
