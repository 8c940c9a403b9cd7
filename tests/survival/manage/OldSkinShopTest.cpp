// The older skin shop's buttons and the three character looks.
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "survival/manage/ShopUp_Qel.h"
#include "survival/manage/Shop_Qel.h"
#include "survival/manage/TextureControl.h"

namespace {

using engine::GameObject;
using engine::Prefs;

// Drives the older shop through its visible results: the material's texture, the label and price
// texts, the button tint and the stored gold. The first test wires one button with its panel,
// price and error objects by hand, then presses it when gold is short, when gold is exact and
// again once the look is owned. Its steps depend on each other, since each press starts from the
// gold, ownership and texture left by the one before. The second test needs no button: it stores a
// key first, loads the scene and checks which texture each of three materials ends up with.
TEST(OldSkinShop, AButtonBuysItsLookWhenGoldAllowsAndThenWearsOrTakesItOff) {
  engine::testing::Sim sim;
  auto material = std::make_shared<engine::Material>();
  // Two separate textures, so comparing pointers tells the worn look from the plain one.
  auto plain = std::make_shared<engine::Texture>(), look = std::make_shared<engine::Texture>();
  material->mainTexture = plain;
  engine::Ref<Shop_Qel> button;
  engine::Ref<engine::Text> label, price, error;
  sim.LoadScene("Shop", [&] {
    GameObject* holder = GameObject::Create("Shop");
    auto* panel = holder->AddComponent<ShopUp_Qel>();
    GameObject* go = GameObject::Create("Medic", holder->transform());
    go->AddComponent<engine::Button>();
    label = GameObject::Create("Label", go->transform())->AddComponent<engine::Text>();
    button = go->AddComponent<Shop_Qel>();
    button->SkinName = "Medic";
    button->Value = 300;
    button->SkinTexture = look;
    button->SkinTexture0 = plain;
    button->SkinMaterial = material;
    button->ShopPanel = panel;
    button->Valor = GameObject::Create("Price", go->transform());
    // Tag comes before Text under the price object, and Title before Text under Box, so keep this
    // child order when changing the layout.
    GameObject::Create("Tag", button->Valor->transform());
    price = GameObject::Create("Text", button->Valor->transform())->AddComponent<engine::Text>();
    button->Error = GameObject::Create("Error");
    GameObject* box = GameObject::Create("Box", button->Error->transform());
    GameObject::Create("Title", box->transform());
    error = GameObject::Create("Text", box->transform())->AddComponent<engine::Text>();
    // Hidden at the start, so finding it active later proves that the refused purchase showed it.
    button->Error->SetActive(false);
  });
  sim.Frames(1);
  EXPECT_EQ(label->text, "BUY");
  EXPECT_EQ(price->text, "300");
  EXPECT_TRUE(button->Valor->activeSelf());

  // One short of the price of 300, the closest amount that must still be refused. The refusal
  // leaves all 299 in place and shows the price in the error text.
  Prefs::SetInt("Gold", 299);
  button->Action();
  EXPECT_EQ(material->mainTexture, plain);  // an unpaid look is not worn
  EXPECT_TRUE(button->Error->activeSelf());
  EXPECT_EQ(error->text, "300");
  EXPECT_EQ(Prefs::GetInt("Gold", 0), 299);
  EXPECT_EQ(label->text, "BUY");

  Prefs::SetInt("Gold", 300);
  button->Action();  // buys and wears it
  // 300 - 300 leaves 0. The fallback of -1 keeps a missing key from passing as an empty purse.
  EXPECT_EQ(Prefs::GetInt("Gold", -1), 0);
  // Ownership is stored apart from the gold, under the skin name with a B added.
  EXPECT_EQ(Prefs::GetInt("MedicB", 0), 1);
  EXPECT_EQ(material->mainTexture, look);
  EXPECT_EQ(label->text, "Enabled");
  EXPECT_FALSE(button->Valor->activeSelf());
  EXPECT_EQ(button->GetComponent<engine::Button>()->colors.normalColor, button->Enable);
  button->Action();  // owned: a press takes the look off
  EXPECT_EQ(material->mainTexture, plain);
  EXPECT_EQ(label->text, "Disabled");
  EXPECT_EQ(button->GetComponent<engine::Button>()->colors.normalColor, button->Disable);
}

TEST(OldSkinShop, TheThreeLooksFollowTheirKeys) {
  engine::testing::Sim sim;
  // Stored before the scene loads, so the value is already there when the component first runs.
  // The other two looks get no key and must fall back to their plain textures.
  Prefs::SetInt("Medic", 1);
  engine::Ref<TextureControl> control;
  sim.LoadScene("Looks", [&] {
    control = GameObject::Create("Looks")->AddComponent<TextureControl>();
    control->FarmMaterial = std::make_shared<engine::Material>();
    control->MedMaterial = std::make_shared<engine::Material>();
    control->SoldMaterial = std::make_shared<engine::Material>();
    // Fills all six slots with distinct textures, so a mix-up between characters, or between a
    // look and its plain version, fails the comparison.
    for (auto* t : {&control->SkinFarm, &control->SkinMed, &control->SkinSold, &control->SkinFarm0, &control->SkinMed0,
                    &control->SkinSold0})
      *t = std::make_shared<engine::Texture>();
  });
  sim.Frames(1);
  EXPECT_EQ(control->FarmMaterial->mainTexture, control->SkinFarm0);
  EXPECT_EQ(control->MedMaterial->mainTexture, control->SkinMed);
  EXPECT_EQ(control->SoldMaterial->mainTexture, control->SkinSold0);
}

}  // namespace
