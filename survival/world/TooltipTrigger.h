#pragma once
// On a slot view: resting the pointer on it starts the details tooltip; a click uses the item,
// plays the click sound and closes the inventory page; a press held still for LongPress seconds
// opens the use tooltip at the pointer instead.
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEventData.h"

class PlayerHUDCanvas;
struct ItemCollector;

class TooltipTrigger : public engine::Behaviour,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerClickHandler {
 public:
  static constexpr float LongPress = 0.5f;  // real seconds

  engine::Ref<PlayerHUDCanvas> phud;
  ItemCollector* Item = nullptr;
  std::string Type = "inventory";
  engine::Ref<engine::AudioSource> SourceAudio;  // the click sound's source
  std::shared_ptr<engine::AudioClip> ButtonAudio;

  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  void Start() override;

 private:
  float pressedAt_ = -1;  // real time of the press under way, -1 without one
};
