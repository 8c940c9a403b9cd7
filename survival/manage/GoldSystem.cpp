/*
 * Keeps a character's alive timer and gold display current, and lifts it back when it falls out of
 * the world. Awake looks up the displays and starts TempoComecar, which a second later hands over
 * the gun, raises comecou and switches the displays on; until then Update only does the rescue.
 */
#include "survival/manage/GoldSystem.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "survival/manage/WholeNumber.h"
#include "survival/world/CharacterInventory.h"

namespace {
void SwitchOn(engine::GameObject* display) {
  if (!display) return;
  if (auto* text = display->GetComponent<engine::Text>()) text->SetEnabled(true);
  if (engine::Transform* parent = display->transform()->parent())
    if (auto* image = parent->GetComponent<engine::Image>()) image->SetEnabled(true);
}
void SetText(engine::GameObject* display, const std::string& value) {
  if (!display) return;
  if (auto* text = display->GetComponent<engine::Text>()) text->text = value;
}
}  // namespace

void GoldSystem::Awake() {
  comecou = false;
  // The coroutine waits first, so the references found below are in place before it uses them.
  StartCoroutine(TempoComecar());
  Tempo = engine::GameObject::Find("TempoTexto");
  Gold = engine::GameObject::Find("GoldTexto");
  Inventario = GetComponent<CharacterInventory>();
  Rescue();
  TempoVivo = 0;
}

// A character fallen through the world is put back above the ground where it fell.
void GoldSystem::Rescue() {
  engine::Vector3 p = transform()->position();
  // At y -41 the character returns to y 1 with x and z kept; exactly -40 is left alone.
  if (p.y < -40) transform()->SetPosition(engine::Vector3(p.x, 1, p.z));
}

void GoldSystem::Update() {
  Rescue();
  if (!comecou) return;
  // A restart asked for before comecou stays pending, since the return above comes first.
  if (zerar) {
    TempoVivo = 0;
    zerar = false;
  } else {
    TempoVivo += engine::Time::deltaTime();
    SetText(Tempo.get(), ": " + WholeNumber(TempoVivo));
  }
  SetText(Gold.get(), std::to_string(engine::Prefs::GetInt("Gold", 0)));
}

engine::Routine GoldSystem::TempoComecar() {
  co_await engine::WaitForSeconds(1);
  if (engine::Prefs::HasKey("GUN"))
    if (CharacterInventory* inventory = Inventario.get()) {
      const int gun = engine::Prefs::GetInt("GUN", 0);
      // One is removed before one is added, so a gun already carried is not doubled.
      inventory->RemoveItemByIndex(gun, 1);
      inventory->AddItemByIndex(gun, 1, -1);
    }
  comecou = true;
  SwitchOn(Tempo.get());
  SwitchOn(Gold.get());
}
