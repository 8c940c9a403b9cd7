/*
 * Switches the touch panel between its states by pairing a write to the itemuse flag of
 * DetectarObjetos_Qel with a set of visible buttons. That object is looked up again every frame,
 * so the flag goes to the one found last.
 */
#include "survival/manage/Botoes.h"

#include "survival/manage/DetectarObjetos_Qel.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& button, bool shown) {
  if (engine::GameObject* go = button.get()) go->SetActive(shown);
}
// Of the panel's six buttons only `shown` stays up.
void ShowOnly(Botoes& panel, const engine::Ref<engine::GameObject>& shown) {
  // Buttons are told apart by the address of the panel's field, so `shown` must be a member of
  // this panel; passing a copy would hide all six.
  for (const engine::Ref<engine::GameObject>* button :
       {&panel.Granade, &panel.Axe, &panel.UseButton, &panel.FireButton, &panel.On, &panel.Off})
    Show(*button, button == &shown);
}
}  // namespace

void Botoes::Awake() { TakeMira(); }
void Botoes::Update() { TakeMira(); }

void Botoes::TakeMira() {
  if (DetectarObjetos_Qel* mira = DetectarObjetos_Qel::Find()) MiraTiro = mira;
}

void Botoes::SetItemUse(bool on) {
  if (DetectarObjetos_Qel* mira = MiraTiro.get()) mira->itemuse = on;
}

void Botoes::AtivouUse() {
  SetItemUse(true);
  ShowOnly(*this, UseButton);
}

void Botoes::DesativouUse() {
  SetItemUse(false);
  const DetectarObjetos_Qel* mira = MiraTiro.get();
  // With no item view, automatic fire counts as off, so On is shown.
  const bool automatic = mira && mira->Automatico;
  Show(Granade, false);
  Show(Axe, false);
  Show(UseButton, false);
  Show(FireButton, true);
  Show(On, !automatic);
  if (automatic) Show(Off, true);
}

void Botoes::Machado() {
  SetItemUse(false);
  ShowOnly(*this, Axe);
}

void Botoes::Granada() {
  SetItemUse(true);
  ShowOnly(*this, Granade);
}
