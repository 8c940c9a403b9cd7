/*
 * Keeps a skin button's label, price tag and shared material in step with two stored preferences,
 * the skin's owned flag and the gold total. Start finds the widgets the scene left unset and draws
 * the first state; Action then buys or toggles the look and redraws, through the shop panel when
 * one is set. Whether the skin is worn is not stored here but read from the texture now on the
 * material.
 */
#include "survival/manage/Shop_Qel.h"

#include "engine/prefs/Prefs.h"
#include "services/ShowGold.h"
#include "survival/manage/ShopUp_Qel.h"

namespace {
engine::Text* TextOf(engine::Transform* t) { return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr; }
}  // namespace

void Shop_Qel::Start() {
  if (!Buy) Buy = TextOf(transform()->GetChild(0));
  if (!Botao) Botao = GetComponent<engine::Button>();
  // The whole colour block is copied so that Label can replace normalColor and keep the button's
  // other colours.
  if (Botao) cb = Botao->colors;
  if (Valor && !ValorTexto) ValorTexto = TextOf(Valor->transform()->GetChild(1));
  if (Error && !ErrorValor)
    if (engine::Transform* first = Error->transform()->GetChild(0)) ErrorValor = TextOf(first->GetChild(1));
  Refresh();
}

bool Shop_Qel::Owned() const { return engine::Prefs::GetInt(SkinName + "B", 0) == 1; }

void Shop_Qel::Label(const char* text, const engine::Color& color) {
  if (Buy) Buy->text = text;
  cb.normalColor = color;
  if (Botao) Botao->colors = cb;
}

void Shop_Qel::Refresh() {
  if (ValorTexto) ValorTexto->text = std::to_string(Value);
  if (Valor) Valor->SetActive(false);
  const bool worn = SkinMaterial && SkinMaterial->mainTexture == SkinTexture;
  Label(worn ? "Enabled" : "Disabled", worn ? Enable : Disable);
  // This comes last because it overrides the label set above: an unowned skin reads BUY whatever
  // the material shows.
  if (!Owned()) {
    if (Valor) Valor->SetActive(true);
    Label("BUY", Enable);
  }
}

void Shop_Qel::RefreshAll() {
  if (ShopUp_Qel* panel = ShopPanel.get())
    panel->BUY();
  else
    Refresh();
}

void Shop_Qel::Action() {
  RefreshAll();
  if (!Owned()) {
    // An unpaid look never goes on the shared material.
    const int gold = engine::Prefs::GetInt("Gold", 0);
    // Exactly the price is enough: 500 gold buys a skin of 500 and leaves 0.
    if (gold < Value) {
      if (Error) Error->SetActive(true);
      if (ErrorValor) ErrorValor->text = std::to_string(Value);
    } else {
      if (Valor) Valor->SetActive(false);
      engine::Prefs::SetInt(SkinName + "B", 1);
      if (SkinMaterial) SkinMaterial->mainTexture = SkinTexture;
      engine::Prefs::SetInt("Gold", gold - Value);
      if (G1) G1->Updategold();
      if (G2) G2->Updategold();
      Label("Enabled", Enable);
    }
  } else if (SkinMaterial) {
    if (SkinMaterial->mainTexture == SkinTexture) {
      SkinMaterial->mainTexture = SkinTexture0;
      Label("Disabled", Disable);
    } else {
      SkinMaterial->mainTexture = SkinTexture;
      Label("Enabled", Enable);
    }
  }
  RefreshAll();
}
