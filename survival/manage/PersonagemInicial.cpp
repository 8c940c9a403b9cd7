/*
 * Leaves just the models named after the stored gun active when the menu character is enabled.
 */
#include "survival/manage/PersonagemInicial.h"

#include "engine/prefs/Prefs.h"

void PersonagemInicial::OnEnable() {
  const std::string gun = engine::Prefs::GetString("GUNNAME", "冲锋枪");
  for (const auto& model : Armas)
    if (model) model->SetActive(model->name == gun);
}
