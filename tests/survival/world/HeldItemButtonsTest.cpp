// What the item taken into the hands sets on the touch controls: the weapon button panel's state
// (fire, axe, grenade or use) and the automatic-fire ray's reach.
#include "survival/manage/Botoes.h"
#include "survival/manage/DetectarObjetos_Qel.h"
#include "survival/world/FPSWeaponEquipment.h"
#include "tests/survival/world/SupplyKit.h"

namespace {

using namespace supply_kit;

class HeldItemButtonsTest : public SupplyGame {
 protected:
  // Filled in by SetUp; the scene objects stay reachable through these plain pointers for the
  // whole test.
  Botoes* panel = nullptr;
  DetectarObjetos_Qel* mira = nullptr;
  // Shown() walks this array, so its order is also the order of the names in the text it returns.
  GameObject* buttons[4] = {};  // Use, Fire, Axe, Granade

  void SetUp() override {
    SupplyGame::SetUp();
    for (const char* name : {"Gun", "Hatchet"})
      sim.rt().DefineTemplate(name, [name] {
        GameObject* go = UsedFromTheHands(name);
        auto* weapon = GameObject::Create(std::string(name) + "FPS")->AddComponent<FPSWeaponEquipment>();
        // Both flags are set for the Hatchet and neither for the Gun; apart from the name, nothing
        // else differs between the two weapons here.
        weapon->Axe = weapon->CurtaDistancia = std::string(name) == "Hatchet";
        weapon->InfinityAmmo = true;
        go->GetComponent<ItemData>()->ItemFPS = weapon;
      });
    catalogue->ItemsList.emplace_back(Supply("Gun"));
    catalogue->ItemsList.emplace_back(Supply("Hatchet"));
    // Awake hands out the ids by place in the list, so it has to run again now that two templates
    // were appended.
    catalogue->Awake();
    sim.Author([&] {
      mira = GameObject::Create("FPSItemView", hero->transform())->AddComponent<DetectarObjetos_Qel>();
      panel = GameObject::Create("Botoes")->AddComponent<Botoes>();
      const char* names[4] = {"Use", "Fire", "Axe", "Granade"};
      for (int i = 0; i < 4; ++i) buttons[i] = GameObject::Create(names[i], panel->transform());
      panel->UseButton = buttons[0];
      panel->FireButton = buttons[1];
      panel->Axe = buttons[2];
      panel->Granade = buttons[3];
    });
    sim.Frames(1);
  }
  // Names the active buttons, each followed by a space. Comparing the whole text therefore also
  // proves that the other buttons are off.
  std::string Shown() const {
    std::string shown;
    for (GameObject* b : buttons)
      if (b->activeSelf()) shown += b->name + " ";
    return shown;
  }
};

TEST_F(HeldItemButtonsTest, TheItemInTheHandsSwitchesTheButtonsAndTheAutomaticFireReach) {
  // The cases share one panel and one ray, so each starts from what the item before it left. The
  // Gun comes back last to show the reach returning from 2.5 to 100.
  struct Case {
    const char* item;
    const char* shown;
    float reach;  // of the automatic-fire ray after the item is taken
  } cases[] = {{"Gun", "Fire ", 100}, {"Grenade", "Granade ", 100}, {"Hatchet", "Axe ", 2.5f},
               {"FuelCan", "Use ", 2.5f}, {"Gun", "Fire ", 100}};
  for (const Case& c : cases) {
    Hold(Supply(c.item), 1);
    EXPECT_EQ(Shown(), c.shown) << c.item;
    EXPECT_EQ(mira->rangetiro, c.reach) << c.item;
    EXPECT_EQ(mira->itemuse, std::string(c.shown) == "Use " || std::string(c.shown) == "Granade ") << c.item;
  }
}

}  // namespace
