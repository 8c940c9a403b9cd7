#pragma once
// The panel the map screen and the hub show while they start. Its two texts are never added
// to it, so it draws nothing and takes no touches.
#include "uikit/UIPanel.h"
#include "uikit/UIText.h"

class LoadingPanel : public UIPanel {
 public:
  static constexpr const char* kStory =
      "YOUR TOWN HAS BEEN INFECTED...\n\nALL YOUR FAMILY, FRIENDS, AND CO-WORKERS HAVE TURNED INTO "
      "ZOMBIES.\n\nFIGHT FOR YOUR LIFE.\n\nFIGHT FOR AS LONG AS YOU CAN...";

  // "LOADING..." and, for a first game outside the hub, the story; else a random tip.
  LoadingPanel();

  void Show() override;
  void Hide() override;

  const UIText& LoadingText() const { return m_LoadingText; }
  const UIText& Desc() const { return m_desc; }

 private:
  UIText m_LoadingText;
  UIText m_desc;
};
