#pragma once
// The host reward that reaches into the arena menus: 5,000 cash shown on a cash panel.

// Registers it with the arena's host bridge (Service); calling it again changes nothing.
void RegisterMenuRewards();
