#pragma once
// Press feedback of a canvas button: it shrinks to 0.9 on enter, down and click, and is back
// to full size on exit and up, following the last pointer event.
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

class ButtonKongzhi : public engine::Behaviour,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
 public:
  static constexpr float kPressedScale = 0.9f;

  void OnPointerEnter(engine::PointerEventData&) override { SetScale(kPressedScale); }
  void OnPointerExit(engine::PointerEventData&) override { SetScale(1); }
  void OnPointerDown(engine::PointerEventData&) override { SetScale(kPressedScale); }
  void OnPointerUp(engine::PointerEventData&) override { SetScale(1); }
  void OnPointerClick(engine::PointerEventData&) override { SetScale(kPressedScale); }

 private:
  void SetScale(float s);
};
