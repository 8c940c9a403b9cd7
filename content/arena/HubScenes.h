#pragma once
// The arena hub "ArenaMenuUI": its controller, the canvas its panels drive, the top dialog and
// the review prompt.
namespace content {

void BuildArenaMenuUI();

}  // namespace content
