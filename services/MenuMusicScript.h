#pragma once
// Marks the object that plays the menu music, so menus can find its audio source by type.
#include "engine/scene/Component.h"

class MenuMusicScript : public engine::Behaviour {};
