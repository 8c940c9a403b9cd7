#pragma once
// Pointer events of any canvas element as bindings: an EventTrigger on the element holds a list
// of entries, each an event kind and a callback. When the element gets that pointer event, every
// entry of that kind runs in list order: its persistent bindings (a target object and a method
// name, sent with GameObject::SendMessage through the target's method tables) and then the
// listeners added in code. A copy of the element (a template instance) keeps the persistent
// bindings, their targets remapped with the copy, and drops the code listeners.
//
// The trigger takes enter, exit, down, up and click, so downs and clicks below it bubble up to
// it and stop there, as they would at a button. Only an active, enabled trigger runs.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick };

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  // Dynamic bindings and listeners get the event's data, valid for the call only.
  using TriggerEvent = UIEventT<PointerEventData*>;
  // Copying an entry copies its callback (so a copied trigger has its own); a callback that
  // runs keeps living while the list changes under it.
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    std::shared_ptr<TriggerEvent> callback = std::make_shared<TriggerEvent>();

    Entry() = default;
    explicit Entry(EventTriggerType type) : eventID(type) {}
    Entry(const Entry& other)
        : eventID(other.eventID), callback(std::make_shared<TriggerEvent>(*other.callback)) {}
    Entry& operator=(const Entry& other) {
      if (this != &other) {
        eventID = other.eventID;
        callback = std::make_shared<TriggerEvent>(*other.callback);
      }
      return *this;
    }
    Entry(Entry&&) = default;
    Entry& operator=(Entry&&) = default;
  };

  EventTrigger() = default;
  EventTrigger(const EventTrigger&) = default;

  std::vector<Entry> triggers;

  // Appends an entry of that kind bound to `target->SendMessage(method, argument)`; an empty
  // argument sends none. Returns the entry's callback for further bindings.
  TriggerEvent& AddPersistent(EventTriggerType type, Ref<GameObject> target, std::string method,
                              std::any argument = {});
  // The first entry of that kind, appended when there is none.
  TriggerEvent& Get(EventTriggerType type);

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;

 private:
  void Fire(EventTriggerType type, PointerEventData& eventData);
};

}  // namespace engine
