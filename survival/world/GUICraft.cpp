/*
 * Fills one recipe row each frame from its result item, and forwards a press to the list with the
 * row's Index.
 */
#include "survival/world/GUICraft.h"

#include "survival/world/GUICraftListLoader.h"
#include "survival/world/ItemData.h"

void GUICraft::Craft() {
  if (GUICraftListLoader* list = CrafterLoader.get()) list->SelectCraft(Index, Crafter);
}

void GUICraft::Start() {
  // Icon and name stay hidden until Update finds a result item to show.
  if (Icon) Icon->SetEnabled(false);
  if (Name) Name->SetEnabled(false);
}

void GUICraft::Update() {
  ItemData* result = Crafter.ItemResult.get();
  if (!result) return;
  if (Icon && result->ImageSprite) {
    Icon->sprite = result->ImageSprite;
    Icon->SetEnabled(true);
  }
  if (Name) {
    Name->text = result->ItemName;
    Name->SetEnabled(true);
  }
}
