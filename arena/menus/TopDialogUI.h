#pragma once
// The hub's "short on money" dialog on a sprite screen of its own above the hub's (layer 9,
// depth 3, no clearing), on the scene object "TopDialogUI". Hidden until ShowDialog.
#include <functional>
#include <memory>
#include <utility>

#include "arena/menus/IAPDialog.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "uikit/UIDialogEventHandler.h"
#include "uikit/UIManager.h"

class TopDialogUI : public engine::Behaviour, public UIHandler, public UIDialogEventHandler {
 public:
  // The component of the object "TopDialogUI", or null.
  static TopDialogUI* GetInstance();

  // What a yes leads to: the hub registers the way from its avatar panel to its cash shop.
  static void SetShopRoute(std::function<void()> route) { shopRoute = std::move(route); }

  void ShowDialog();
  void HideDialog();
  IAPDialog* Dialog() const { return iapDialog.get(); }

  void HandleEvent(UIControl*, int, float, float) override {}
  void Yes() override;
  void No() override;

  void Start() override;
  void Update() override;

 private:
  static inline std::function<void()> shopRoute;
  engine::Ref<UIManager> m_UIManager;
  std::unique_ptr<IAPDialog> iapDialog;
};
