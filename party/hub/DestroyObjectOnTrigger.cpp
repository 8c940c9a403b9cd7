/*
 * Destroys any object that enters the trigger, immediately and without a filter.
 */
#include "party/hub/DestroyObjectOnTrigger.h"

#include "engine/scene/Runtime.h"

void DestroyObjectOnTrigger::OnTriggerEnter(engine::Collider& other) { engine::DestroyImmediate(other.gameObject()); }
