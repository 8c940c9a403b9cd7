#pragma once
// The expanded recipe: its progress while it is being crafted, and the craft button while the
// player holds every ingredient.
#include "engine/ui/Button.h"
#include "survival/world/GUICraft.h"
#include "survival/world/ValueBar.h"

class GUICrafting : public GUICraft {
  ENGINE_MESSAGES(GUICrafting, GUICraft, {"ConfirmCraft", &GUICrafting::ConfirmCraft},
                  {"CancelCraft", &GUICrafting::CancelCraft})

 public:
  engine::Ref<ValueBar> Process;
  engine::Ref<engine::Button> CraftButton;

  void ConfirmCraft();
  void CancelCraft();
  // Whether the crafting manager is making this entry's recipe.
  bool IsCrafted() const;

  void Start() override;
  void Update() override;
};
