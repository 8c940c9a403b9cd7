/*
 * Finds the item view's DetectarObjetos_Qel and writes its Automatico flag: true on enable and
 * start, or the value a button passes.
 */
#include "survival/manage/AtivarTiro.h"

#include "survival/manage/DetectarObjetos_Qel.h"

void AtivarTiro::AtivarDesativar(bool On) {
  if (DetectarObjetos_Qel* mira = DetectarObjetos_Qel::Find()) MiraTiro = mira;
  if (DetectarObjetos_Qel* mira = MiraTiro.get()) mira->Automatico = On;
}

void AtivarTiro::OnEnable() { AtivarDesativar(true); }

void AtivarTiro::Start() {
  if (DetectarObjetos_Qel* mira = MiraTiro.get()) mira->Automatico = true;
}
