/*
 * Rewrites the row's three texts from its own Player record every frame; the texts stay hidden
 * from Start until the first Update fills them, so the template's placeholder wording does not
 * show.
 */
#include "survival/manage/GUIScoreBar.h"

#include <string>

#include "engine/scene/GameObjectCore.h"

namespace {
void Show(engine::Text* text, const std::string& value) {
  if (!text) return;
  text->text = value;
  text->SetEnabled(true);
}
}  // namespace

void GUIScoreBar::Start() {
  for (engine::Text* text : {Name.get(), Kills.get(), Deads.get()})
    if (text) text->SetEnabled(false);
}

void GUIScoreBar::Update() {
  Show(Name.get(), Player.Name);
  Show(Kills.get(), std::to_string(Player.Score));
  Show(Deads.get(), std::to_string(Player.Dead));
}
