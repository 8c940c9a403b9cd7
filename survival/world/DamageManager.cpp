#include "survival/world/DamageManager.h"

void DamageManager::ReSpawn(int /*spawner*/) {}
