#pragma once
// Base of the inventory screens' tooltips: hidden when it starts and while the pointer is
// locked, shown at a point for a slot, optionally on one of its own inner pages.
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class PanelsManager;
struct ItemCollector;

class TooltipInstance : public engine::Behaviour {
 public:
  engine::Ref<PanelsManager> panelsManager;  // its inner pages, on its own object
  ItemCollector* Item = nullptr;             // the slot shown
  bool hover = false;

  // Shown at pos for the slot, only while the pointer is free.
  virtual void ShowTooltip(ItemCollector* itemCol, const engine::Vector3& pos);
  // Shown at pos for the slot with its inner page named type opened.
  virtual void ShowTooltip(ItemCollector* itemCol, const engine::Vector3& pos, const std::string& type);
  void HideTooltip();
  bool Shown() const;

  void Awake() override;
  void Start() override;
  void Update() override;
};
