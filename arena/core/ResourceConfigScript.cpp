/*
 * Gives each indexed array its ten slots at construction, so indices 0 to 9 exist before anything
 * fills them.
 */
#include "arena/core/ResourceConfigScript.h"

ResourceConfigScript::ResourceConfigScript()
    : levels(kArraySlots),
      enemy(kArraySlots),
      enemy_elite(kArraySlots),
      deadbody(kArraySlots),
      deadhead(kArraySlots),
      items(kArraySlots) {}
