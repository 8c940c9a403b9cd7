/*
 * Draws up to three status slots along the bottom of the screen for the character this machine
 * owns. Start finds the components and a skin, and OnGUI passes the current values to Slot, which
 * does the layout. Without a CharacterLiving only the health slot appears.
 */
#include "survival/world/CharacterHUD.h"

#include <string>

#include "engine/core/Rect.h"
#include "engine/gui/GUI.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "survival/manage/StyleManager.h"
#include "survival/world/CharacterLiving.h"
#include "survival/world/CharacterSystem.h"

namespace {
void Slot(int slot, const std::shared_ptr<engine::Texture>& icon, const std::shared_ptr<engine::Texture>& bg,
          const std::shared_ptr<engine::Texture>& bar, int value, int max) {
  // Slots are 180 pixels apart, so slot 1 has its icon at x 220 and its bar at x 280.
  const float x0 = static_cast<float>(slot * 180), h = static_cast<float>(engine::Screen::height());
  if (icon) engine::GUI::DrawTexture(engine::Rect(x0 + 40, h - 65, 50, 50), icon);
  if (bg && bar) {
    // A maximum of 0 draws an empty bar instead of dividing by zero; 50 of 200 fills 25 of the 100
    // pixels.
    const float percent = max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0;
    engine::GUI::DrawTexture(engine::Rect(x0 + 100, h - 55, 100, 30), bg);
    engine::GUI::DrawTexture(engine::Rect(x0 + 100, h - 55, percent * 100, 30), bar);
  }
  // Changes are made to a copy, so the skin's label style stays as it is for other text.
  engine::GUIStyle style = engine::GUI::skin().label;
  style.fontSize = 22;
  style.alignment = engine::TextAnchor::MiddleLeft;
  engine::GUI::Label(engine::Rect(x0 + 110, h - 55, 200, 30), std::to_string(value) + " %", style);
}
}  // namespace

void CharacterHUD::Start() {
  character = GetComponent<CharacterSystem>();
  living = GetComponent<CharacterLiving>();
  if (Skin) return;
  // The character gets its own copy of the shared skin, made only when none was assigned.
  if (StyleManager* styles = engine::GameObject::FindObjectOfType<StyleManager>())
    if (styles->GetSkin(0)) Skin = std::make_shared<engine::GUISkin>(*styles->GetSkin(0));
}

void CharacterHUD::OnGUI() {
  if (Skin) engine::GUI::SetSkin(Skin.get());
  CharacterSystem* c = character.get();
  if (!c || !c->IsMine) return;
  Slot(0, Icon_HP, Bg, Bar_Health, c->HP.get(), c->HPmax);
  if (CharacterLiving* life = living.get()) {
    Slot(1, Icon_Food, Bg, Bar_Food, life->Hungry.get(), life->HungryMax);
    Slot(2, Icon_Water, Bg, Bar_Water, life->Water.get(), life->WaterMax);
  }
}
