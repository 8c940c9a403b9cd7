#pragma once
// The survival supplies that act on the world as content: what a throwable of the catalogue
// throws (a body with a fuse that leaves its blast behind), and the map kind "throwprobe" that
// traces throws, blasts and the harm they do for scripted runs.
#include <string>

#include "content/kit/Kit.h"
#include "engine/scene/Runtime.h"

namespace content {

// The template a throwable item throws ("Survival/Thrown/<name>").
std::string SurvivalThrownTemplate(const std::string& itemName);
// Defines the thrown object and its blast of a catalogue entry with fps="throw": fuse (seconds),
// blast (damage), radius, push.
void DefineSurvivalThrownTemplate(engine::Runtime& runtime, const kit::MapEntry& item);
void AddSurvivalSupplyKinds(kit::MapBuilder& builder);

}  // namespace content
