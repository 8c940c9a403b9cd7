#pragma once
// The survival mode's looks: zombies and wolves with bodies that face their way, the
// character's own body, hit boxes unseen, the worlds' ground, buildings and props by kind.
namespace content {

void AddSurvivalLooks();

}  // namespace content
