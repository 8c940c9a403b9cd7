/*
 * Keeps ownership, gold and the worn skin in preferences and mirrors them in the shop's widgets.
 * OnEnable marks the owned skins and opens at the worn one, Direita and Esquerda move IDSkin and
 * redraw through ShowSkin, and Action wears an owned skin or goes on to Buy. A skin's name is
 * itself the key of its ownership, 1 meaning owned, so renaming a skin forgets its purchase and a
 * name must not equal another key such as "Gold".
 */
#include "survival/manage/NewShop_Qel.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "services/GlobalValue.h"
#include "services/Service_Zombie.h"
#include "services/ShowGold.h"

namespace {
using engine::Prefs;
constexpr const char* kUse = "使用";
constexpr const char* kGet = "获取";

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}
void Fill(const engine::Ref<engine::Image>& bar, float value, float full) {
  // A maximum of 0 gives an empty bar instead of a division by zero; a value of 40 out of 100
  // fills 0.4.
  if (bar) bar->SetFillAmount(full != 0 ? value / full : 0);
}
}  // namespace

void NewShop_Qel::Choose(const Skins& skin, engine::Image* iconInGame) {
  if (SkinMaterial) SkinMaterial->mainTexture = skin.Texture;
  Prefs::SetFloat("Velocidade", skin.Velocidade);
  // The stored damage is 5 below the figure on the shop's bar: a Dano of 30 is saved as 25.
  Prefs::SetInt("Damage", skin.Dano - 5);
  Prefs::SetInt("Vida", skin.Vida);
  if (iconInGame) iconInGame->sprite = skin.Icon;
  Prefs::SetString("SKIN", skin.SkinName);
}

void NewShop_Qel::ShowStats(const Skins& skin) {
  if (Icon) Icon->sprite = skin.Icon;
  SetText(NomeLoja, skin.SkinName);
  Fill(DanoQnt, static_cast<float>(skin.Dano), static_cast<float>(DanoMax));
  Fill(VidaQnt, static_cast<float>(skin.Vida), static_cast<float>(VidaMax));
  Fill(VelocidadeQnt, skin.Velocidade, VelocidadeMax);
}

void NewShop_Qel::OnEnable() {
  if (!Prefs::HasKey("GUN")) {
    Prefs::SetInt("GUN", FirstGun);
    Prefs::SetString("GUNNAME", FirstGunName);
  }
  if (ListaSkin.empty()) return;
  const Skins& first = ListaSkin.front();
  // Written on every showing and before the loop below reads it, so the first skin counts as owned
  // without a purchase.
  Prefs::SetInt(first.SkinName, 1);
  if (!Prefs::HasKey("SKIN")) Prefs::SetString("SKIN", first.SkinName);
  cont = 0;
  Show(Demo, true);
  Show(Person, false);
  // These are fallback values: they last only if no skin in the list bears the stored name, since
  // Choose overwrites them on a match.
  Prefs::SetInt("Vida", first.Vida);
  Prefs::SetFloat("Velocidade", first.Velocidade);
  const std::string chosen = Prefs::GetString("SKIN");
  for (Skins& skin : ListaSkin) {
    if (Prefs::GetInt(skin.SkinName, 0) == 1) skin.HasSkin = true;
    if (skin.SkinName == chosen) {
      // Here cont is the index of the skin being visited, so the arrows continue from the worn
      // skin.
      IDSkin = cont;
      ShowStats(skin);
      Show(Gold, false);
      Show(UsingIcon, true);
      SetText(ActionText, kUse);
      Show(ActionObject, false);
      if (Demonstracao) Demonstracao->mainTexture = skin.Texture;
      Choose(skin, IconInGame.get());
    }
    ++cont;
  }
}

void NewShop_Qel::OnDisable() {
  Show(Demo, false);
  Show(Person, true);
}

void NewShop_Qel::Direita() {
  if (ListaSkin.empty()) return;
  // Wraps at the end: with four skins, index 3 is followed by 0, and Esquerda goes from 0 back to
  // 3.
  IDSkin = IDSkin + 1 >= static_cast<int>(ListaSkin.size()) ? 0 : IDSkin + 1;
  ShowSkin();
}

void NewShop_Qel::Esquerda() {
  if (ListaSkin.empty()) return;
  IDSkin = IDSkin - 1 < 0 ? static_cast<int>(ListaSkin.size()) - 1 : IDSkin - 1;
  ShowSkin();
}

// Does no range check of its own and relies on its callers, which return on an empty list and wrap
// IDSkin.
void NewShop_Qel::ShowSkin() {
  const Skins& skin = ListaSkin[static_cast<size_t>(IDSkin)];
  if (Demonstracao) Demonstracao->mainTexture = skin.Texture;
  ShowStats(skin);
  Show(Gold, !skin.HasSkin);
  if (!skin.HasSkin) SetText(GoldText, std::to_string(skin.Value));
  SetText(ActionText, skin.HasSkin ? kUse : kGet);
  Show(ActionObject, true);
  // The mark follows the look worn, not the stored name.
  const bool worn = SkinMaterial && SkinMaterial->mainTexture == skin.Texture;
  // The mark and the action button exclude each other, which overrides the button shown just
  // above.
  Show(UsingIcon, worn);
  Show(ActionObject, !worn);
}

void NewShop_Qel::Action() {
  if (IDSkin < 0 || IDSkin >= static_cast<int>(ListaSkin.size())) return;
  const Skins& skin = ListaSkin[static_cast<size_t>(IDSkin)];
  if (!skin.HasSkin) {
    Buy();
    return;
  }
  Choose(skin, IconInGame.get());
  Show(UsingIcon, true);
  Show(ActionObject, false);
}

bool NewShop_Qel::Purchase(engine::Image* iconInGame) {
  if (IDSkin < 0 || IDSkin >= static_cast<int>(ListaSkin.size())) return false;
  Skins& skin = ListaSkin[static_cast<size_t>(IDSkin)];
  // A skin owned already is only chosen again: paying for it twice would lose the gold.
  if (!skin.HasSkin && Prefs::GetInt(skin.SkinName, 0) != 1) {
    const int gold = Prefs::GetInt("Gold", 0);
    // Checked before the first write, so a refusal leaves gold and ownership as they were. With
    // 500 gold and a price of 300, the skin's key becomes 1 and 200 gold remains.
    if (gold < skin.Value) return false;
    Prefs::SetInt(skin.SkinName, 1);
    engine::Debug::Log("Valor Skin " + std::to_string(skin.Value));
    Prefs::SetInt("Gold", gold - skin.Value);
    engine::Debug::Log("GOLD " + std::to_string(gold - skin.Value));
    if (Gold1) Gold1->Updategold();
  }
  // Also reached when the preference says owned but the flag does not yet, which brings the two
  // into line.
  skin.HasSkin = true;
  Show(Gold, false);
  Show(UsingIcon, true);
  SetText(ActionText, kUse);
  Choose(skin, iconInGame);
  return true;
}

void NewShop_Qel::Buy() {
  if (IDSkin < 0 || IDSkin >= static_cast<int>(ListaSkin.size())) return;
  if (Purchase(IconInGame.get())) {
    // Hiding the shop object also runs OnDisable, which swaps Demo and Person back.
    gameObject()->SetActive(false);
    return;
  }
  // The index was checked above, so a failed purchase here means too little gold: a video is
  // requested if available, otherwise Error is shown.
  if (GlobalValue::VideoAppear() == 1) {
    if (Service_Zombie* bridge = Service_Zombie::OfMainCamera()) bridge->CallVideo(9);
  } else {
    Show(Error, true);
  }
}
