/*
 * Keeps a list of callbacks by event kind and runs the matching ones: the pointer handlers all
 * pass their kind to Fire, while AddPersistent and Get fill the list.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

EventTrigger::TriggerEvent& EventTrigger::AddPersistent(EventTriggerType type, Ref<GameObject> target,
                                                        std::string method, std::any argument) {
  // Always appends, even when the kind already has an entry. The returned reference outlives
  // growth of the list, since the callback is held by a shared_ptr that moves with its entry.
  triggers.emplace_back(type);
  TriggerEvent& event = *triggers.back().callback;
  event.AddPersistent(std::move(target), std::move(method), std::move(argument));
  return event;
}

EventTrigger::TriggerEvent& EventTrigger::Get(EventTriggerType type) {
  for (Entry& e : triggers)
    if (e.eventID == type) return *e.callback;
  triggers.emplace_back(type);
  return *triggers.back().callback;
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& eventData) {
  // A callback may change the list: run the entries that were there when the event came.
  std::vector<std::shared_ptr<TriggerEvent>> due;
  for (const Entry& e : triggers)
    if (e.eventID == type && e.callback) due.push_back(e.callback);
  for (const auto& event : due) event->Invoke(&eventData);
}

void EventTrigger::OnPointerEnter(PointerEventData& d) { Fire(EventTriggerType::PointerEnter, d); }
void EventTrigger::OnPointerExit(PointerEventData& d) { Fire(EventTriggerType::PointerExit, d); }
void EventTrigger::OnPointerDown(PointerEventData& d) { Fire(EventTriggerType::PointerDown, d); }
void EventTrigger::OnPointerUp(PointerEventData& d) { Fire(EventTriggerType::PointerUp, d); }
void EventTrigger::OnPointerClick(PointerEventData& d) { Fire(EventTriggerType::PointerClick, d); }

}  // namespace engine
