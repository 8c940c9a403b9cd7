#pragma once
// A maker splash: one full-screen picture ("Ostrel"), and 3 seconds after it started the arena
// start screen "StartMenuUI", whatever the UI type.
#include <memory>

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "uikit/UIImage.h"
#include "uikit/UIManager.h"

struct OstrelUIPosition {
  engine::Rect Background{0, 0, 960, 640};
};

class OstrelUIScript : public engine::Behaviour {
 public:
  OstrelUIScript();
  ~OstrelUIScript() override;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<UIManager> m_UIManager;
  std::unique_ptr<UIImage> background;
  OstrelUIPosition uiPos;
  float startTime = 0;
};
