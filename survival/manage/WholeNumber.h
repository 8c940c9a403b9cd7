#pragma once
// How the survival screens write a count of seconds or gold: whole units, halves away from
// zero, with "," between groups of three digits.
#include <cmath>
#include <string>

#include "engine/core/TextForm.h"

inline std::string WholeNumber(float v) { return engine::FormatGrouped(std::llround(static_cast<double>(v))); }
