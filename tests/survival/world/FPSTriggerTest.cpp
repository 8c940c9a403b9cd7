// The first-person triggers reach the item in the hands while the cursor is locked.
#include "engine/input/TouchInput.h"
#include "survival/world/FPSInputController.h"
#include "survival/world/FPSItemEquipment.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using namespace survival_kit;

// Counts reloads in place of performing them; the OnFire1 and OnFire2 flags the test reads are
// inherited.
class Held : public FPSItemEquipment {
 public:
  int reloads = 0;
  void Reload() override { ++reloads; }
};

class FPSTriggerTest : public SurvivalGame {};

TEST_F(FPSTriggerTest, FireButtonsHoldAndReleaseTheHeldItemsTriggersOnlyWithTheCursorLocked) {
  CharacterSystem* hero = Play();
  ASSERT_NE(hero, nullptr);
  hero->gameObject()->AddComponent<FPSInputController>();
  auto* held = GameObject::Create("Hands", hero->transform())->AddComponent<Held>();
  // The triggers reach whatever item the inventory names here.
  hero->inventory->FPSEquipment = held;
  TouchInput::LockCursor(true);
  sim.Frames(1);
  const int f = sim.frame();
  // The whole timeline is scripted ahead, relative to f, and RunTo then stops between events.
  ASSERT_TRUE(sim.Script(std::vector<std::string>{
      sim.At(f + 1) + "button Fire1 down", sim.At(f + 3) + "button Fire1 up", sim.At(f + 4) + "button Fire2 down",
      sim.At(f + 6) + "button Fire2 up", sim.At(f + 7) + "key R down", sim.At(f + 8) + "key R up",
      sim.At(f + 9) + "button Fire1 down"}));
  sim.RunTo(f + 2);
  EXPECT_TRUE(held->OnFire1);
  sim.RunTo(f + 3);
  EXPECT_FALSE(held->OnFire1);
  // Fire2 goes down here and up only at f + 6, yet OnFire2 lasts a single frame, whereas OnFire1
  // stayed set while held.
  sim.RunTo(f + 4);
  EXPECT_TRUE(held->OnFire2);  // pressed this frame
  sim.RunTo(f + 5);
  EXPECT_FALSE(held->OnFire2);  // held on: released again
  sim.RunTo(f + 8);
  EXPECT_EQ(held->reloads, 1);
  // Unlocked before the press scripted for f + 9, which is still held at f + 10.
  TouchInput::LockCursor(false);
  sim.RunTo(f + 10);
  EXPECT_FALSE(held->OnFire1);  // a free cursor fires nothing
}

}  // namespace
