#include "arena/hud/GameUIScript.h"
