/*
 * Pickup remembers a character, and Update then calls OnStay or OnExit by its distance. The
 * caption is independent of that: GetInfo raises ShowInfo and FixedUpdate lowers it, so it has to
 * be requested again and again to stay visible.
 */
#include "survival/world/ObjectTrigger.h"

#include "engine/core/Rect.h"
#include "engine/gui/GUI.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "survival/world/CharacterSystem.h"

void ObjectTrigger::Pickup(CharacterSystem* character) { characterTemp = character; }

void ObjectTrigger::OnExit() {
  characterTemp = nullptr;
  ShowInfo = false;
}

void ObjectTrigger::Update() {
  CharacterSystem* character = characterTemp.get();
  if (!character) return;
  const float distance =
      (transform()->position() - (character->transform()->position() + Offset)).magnitude();
  // A character exactly at the limit still counts as staying.
  if (distance > DistanceLimit)
    OnExit();
  else
    OnStay();
}

void ObjectTrigger::OnGUI() {
  if (!ShowInfo) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 point = camera->WorldToScreenPoint(transform()->position() + Offset);
  engine::GUIStyle style(engine::GUI::skin().label);
  style.alignment = engine::TextAnchor::MiddleCenter;
  // Screen points count y from the bottom and the GUI from the top: at height 1080, a y of 300 is
  // drawn at 780.
  engine::GUI::Label(engine::Rect(point.x, static_cast<float>(engine::Screen::height()) - point.y, 200, 60),
                     engine::GUIContent(ActiveText), style);
}
