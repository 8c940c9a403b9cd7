#pragma once
// The survival items as content: the catalogue's templates from the table survival/items (one
// template "Survival/Item/<name>" per entry, with its body and first-person objects), the
// equipment points and starter items of a character, the objects the placeable items put into the
// world (a storage box among them), and a world scene's catalogue, recipes and
// the items, storage box and cooking station of its table survival/maps/<scene>_items.
#include <string>

#include "engine/scene/GameObjectCore.h"
#include "engine/scene/Runtime.h"

namespace content {

// The name of an item's catalogue template.
std::string SurvivalItemTemplate(const std::string& itemName);
// The template of the object a placeable item puts into the world ("/Preview" added: its preview).
std::string SurvivalPlacedTemplate(const std::string& itemName);
void DefineSurvivalItemTemplates(engine::Runtime& runtime);
// Equipment points (hand, back, belt, pocket, head, first-person view), the bare hands and the
// starter items of a character being authored.
void AddSurvivalEquipment(engine::GameObject* character);
// Call before the scene's locator filler is authored.
void BuildSurvivalItems(const std::string& scene);

}  // namespace content
