/*
 * Counts frame time and instantiates a note at SpawnTransform when due.
 */
#include "party/hub/NoteSpawner.h"

#include "engine/core/Clock.h"

void NoteSpawner::Update() {
  Timer += engine::Time::deltaTime();
  // Timer keeps growing while either reference is empty.
  if (Timer < 0.35f || !Note || !SpawnTransform) return;
  engine::GameObject::Instantiate(Note.get(), SpawnTransform->position(), SpawnTransform->rotation());
  Timer = 0;
}
