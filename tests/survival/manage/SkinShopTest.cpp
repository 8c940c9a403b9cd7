// The skin shop: the first opening's free skin and combat values, the carousel's "in use" mark
// by the look worn, buying by gold or the gold video, and the confirmation panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObjectCore.h"
#include "engine/testing/Sim.h"
#include "services/GlobalValue.h"
#include "services/Service_Zombie.h"
#include "survival/manage/ConfirmPanel.h"
#include "survival/manage/NewShop_Qel.h"
#include "tests/survival/SurvivalKit.h"

namespace {

using engine::GameObject;
using engine::Prefs;

// Opens a shop of three skins and follows what each choice leaves in the prefs, which hold the
// gold, the owned skins, the skin worn and its combat values. Open() builds the scene with the
// shop closed and then activates it, and that activation runs the opening logic; prefs that the
// opening should find must be written before it. The carousel moves with Esquerda and Direita, and
// a purchase goes through the shop or through the confirmation panel, which works on the same shop
// and shows the same error object.
class SkinShop : public ::testing::Test {
 protected:
  engine::testing::Sim sim;
  engine::Ref<NewShop_Qel> shop;
  engine::Ref<ConfirmPanel> panel;
  std::shared_ptr<engine::Material> skinMaterial = std::make_shared<engine::Material>();

  void Open() {
    sim.LoadScene("Menu", [this] {
      survival_kit::MainCamera()->AddComponent<Service_Zombie>();
      GameObject* go = GameObject::Create("SkinShop");
      // Closed until the scene is complete, because opening the shop already uses its skins, texts
      // and icons.
      go->SetActive(false);
      shop = go->AddComponent<NewShop_Qel>();
      struct Def {
        const char* name;
        int value, dano, vida;
        float speed;
      };
      // The fields are name, price, damage, health and speed. A free skin comes first, and the
      // medic's damage of 3 is low enough to give a negative stored value.
      for (const Def& d : {Def{"Farmer", 0, 10, 100, 5}, Def{"Medic", 300, 3, 150, 6}, Def{"Soldier", 500, 30, 200, 4}}) {
        Skins skin;
        skin.SkinName = d.name;
        skin.Texture = std::make_shared<engine::Texture>();
        skin.Value = d.value;
        skin.Dano = d.dano;
        skin.Vida = d.vida;
        skin.Velocidade = d.speed;
        shop->ListaSkin.push_back(skin);
      }
      shop->SkinMaterial = skinMaterial;
      shop->Demo = GameObject::Create("Demo");
      shop->Person = GameObject::Create("Person");
      shop->Gold = GameObject::Create("PriceTag");
      shop->UsingIcon = GameObject::Create("InUse");
      shop->ActionObject = GameObject::Create("Action");
      shop->ActionText = GameObject::Create("ActionText")->AddComponent<engine::Text>();
      shop->GoldText = GameObject::Create("Price")->AddComponent<engine::Text>();
      shop->Error = GameObject::Create("Error");
      shop->Error->SetActive(false);
      GameObject* confirm = GameObject::Create("Confirm");
      confirm->SetActive(false);
      panel = confirm->AddComponent<ConfirmPanel>();
      panel->Shop = shop;
      panel->Error = shop->Error;
    });
    shop->gameObject()->SetActive(true);
  }
  // Counts from the start of the simulation, so a check of 0 covers the whole test so far.
  int VideoCalls() { return sim.host().Count("show_Inter_Video_Ad"); }
};

TEST_F(SkinShop, TheFirstOpeningOwnsAndChoosesTheFreeSkin) {
  Open();
  EXPECT_EQ(Prefs::GetString("SKIN"), "Farmer");
  EXPECT_EQ(Prefs::GetInt("Farmer", 0), 1);
  // The pref holds the damage less 5: the farmer's 10 is stored as 5.
  EXPECT_EQ(Prefs::GetInt("Damage", 0), 5);
  EXPECT_EQ(Prefs::GetInt("Vida", 0), 100);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Velocidade", 0), 5);
  EXPECT_EQ(Prefs::GetInt("GUN", -1), 0);
  EXPECT_EQ(Prefs::GetString("GUNNAME"), "冲锋枪");
  // The look is changed through the shared material, so the test compares the texture object
  // itself.
  EXPECT_EQ(skinMaterial->mainTexture, shop->ListaSkin[0].Texture);
  EXPECT_TRUE(shop->Demo->activeSelf());
  EXPECT_FALSE(shop->Person->activeSelf());
  EXPECT_TRUE(shop->UsingIcon->activeSelf());
  // Closing swaps the demo figure and the person back again.
  shop->gameObject()->SetActive(false);
  EXPECT_FALSE(shop->Demo->activeSelf());
  EXPECT_TRUE(shop->Person->activeSelf());
}

TEST_F(SkinShop, BuyingWithExactGoldChoosesTheSkinAndClosesTheShop) {
  Open();
  shop->Esquerda();  // from the first to the last
  EXPECT_EQ(shop->IDSkin, 2);
  // From the last skin the carousel wraps to the first, index 2 to 0, and the next step reaches 1.
  shop->Direita();
  shop->Direita();  // the medic, 300
  EXPECT_EQ(shop->GoldText->text, "300");
  EXPECT_EQ(shop->ActionText->text, "获取");
  EXPECT_FALSE(shop->UsingIcon->activeSelf());
  // One gold short. With the video switched on, Action asks for a video and leaves the gold alone;
  // with it off, Buy shows the error.
  Prefs::SetInt("Gold", 299);
  GlobalValue::SetVideoAppear(1);
  shop->Action();
  EXPECT_EQ(VideoCalls(), 1);
  EXPECT_EQ(Prefs::GetInt("Gold", 0), 299);
  GlobalValue::SetVideoAppear(0);
  shop->Buy();
  EXPECT_TRUE(shop->Error->activeSelf());
  // Exactly the price is enough and leaves 0.
  Prefs::SetInt("Gold", 300);
  shop->Buy();
  EXPECT_EQ(Prefs::GetInt("Gold", -1), 0);
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  EXPECT_EQ(Prefs::GetString("SKIN"), "Medic");
  EXPECT_EQ(Prefs::GetInt("Damage", 0), -2);  // a damage of 3
  EXPECT_EQ(Prefs::GetInt("Vida", 0), 150);
  // Opening again goes to the skin worn and must not put the free skin's values back, so the
  // health stays 150.
  shop->gameObject()->SetActive(true);
  EXPECT_EQ(shop->IDSkin, 1);
  EXPECT_TRUE(shop->UsingIcon->activeSelf());
  EXPECT_EQ(Prefs::GetInt("Vida", 0), 150);
  // The mark follows the look worn: the free skin is owned but not worn.
  shop->Esquerda();
  EXPECT_EQ(shop->ActionText->text, "使用");
  EXPECT_FALSE(shop->UsingIcon->activeSelf());
  // On an owned skin the same button wears it instead of buying it.
  shop->Action();
  EXPECT_EQ(Prefs::GetString("SKIN"), "Farmer");
  EXPECT_TRUE(shop->UsingIcon->activeSelf());
}

TEST_F(SkinShop, TheConfirmationPanelBuysOrShowsItsErrorWithoutAVideo) {
  Open();
  shop->Esquerda();  // the soldier, 500
  // Switched on so that the count of 0 videos means something: the panel shows its error even when
  // a video could be offered.
  GlobalValue::SetVideoAppear(1);
  Prefs::SetInt("Gold", 400);
  // The label is set before the panel is activated, since showing the panel writes the skin's name
  // into it.
  panel->Nome = GameObject::Create("Name")->AddComponent<engine::Text>();
  panel->gameObject()->SetActive(true);
  EXPECT_EQ(panel->Nome->text, "Soldier");
  panel->Buy();
  EXPECT_TRUE(shop->Error->activeSelf());
  EXPECT_EQ(VideoCalls(), 0);
  Prefs::SetInt("Gold", 600);
  panel->Buy();
  // 600 less the price of 500.
  EXPECT_EQ(Prefs::GetInt("Gold", 0), 100);
  EXPECT_EQ(Prefs::GetString("SKIN"), "Soldier");
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_TRUE(shop->gameObject()->activeSelf());  // the panel closes instead of the shop
  // The switch is set by a static call and is not part of the fixture, so the test puts it back.
  GlobalValue::SetVideoAppear(0);
}

// An owned skin bought again, from the carousel or the panel, is chosen and costs nothing.
TEST_F(SkinShop, BuyingAnOwnedSkinAgainTakesNoGoldAndChoosesIt) {
  // Written before Open() so that the skin is already owned at the first opening. Owning it does
  // not make it worn: the carousel still starts at the farmer, one step left of which is the
  // soldier.
  Prefs::SetInt("Soldier", 1);
  Prefs::SetInt("Gold", 400);
  Open();
  shop->Esquerda();  // the soldier, 500, owned
  panel->gameObject()->SetActive(true);
  panel->Buy();
  // The gold of 400 is below the price of 500, so a purchase that overlooked the ownership would
  // end in the error and not in a choice.
  EXPECT_EQ(Prefs::GetInt("Gold", 0), 400);
  EXPECT_EQ(Prefs::GetString("SKIN"), "Soldier");
  EXPECT_EQ(Prefs::GetInt("Vida", 0), 200);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(shop->Error->activeSelf());
  shop->Direita();  // the farmer, free and owned
  shop->Buy();
  EXPECT_EQ(Prefs::GetInt("Gold", 0), 400);
  EXPECT_EQ(Prefs::GetString("SKIN"), "Farmer");
  EXPECT_EQ(VideoCalls(), 0);
}

// Until a gun is chosen the shop writes the free gun it is told of.
TEST_F(SkinShop, TheFirstOpeningChoosesTheFreeGunItIsGiven) {
  Open();
  shop->gameObject()->SetActive(false);
  // Makes the next opening find no gun chosen; the one in Open() has already written 0.
  Prefs::DeleteKey("GUN");
  shop->FirstGun = 17;
  shop->FirstGunName = "SMG";
  shop->gameObject()->SetActive(true);
  EXPECT_EQ(Prefs::GetInt("GUN", -1), 17);
  EXPECT_EQ(Prefs::GetString("GUNNAME"), "SMG");
  // With a gun chosen, opening the shop again must keep it and not write FirstGun over it.
  Prefs::SetInt("GUN", 4);
  shop->gameObject()->SetActive(false);
  shop->gameObject()->SetActive(true);
  EXPECT_EQ(Prefs::GetInt("GUN", -1), 4);
}

}  // namespace
