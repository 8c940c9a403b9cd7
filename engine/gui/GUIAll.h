#pragma once
// The whole immediate-mode GUI in one include.
#include "engine/gui/GUI.h"
#include "engine/gui/GUIEvent.h"
#include "engine/gui/GUIJournal.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/gui/GUISystem.h"
